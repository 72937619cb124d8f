#!/bin/sh
# A menu that opens straight after words takes no key a hurried player
# pressed for the words, in the real program, repeatable as one command:
#
#   tests/data/tries/menus_after_words.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin, opens the Bronze chapter and leaves 100 Coins;
# give-kibbix puts Tansy, a young lupi, in hand 2. The real program
# continues it at seed 4 seven times, each run's shots and screens in
# <output>/<run>/. Three runs have a second Enter three frames after the
# Enter that closes the words before a menu:
# - cider (menus_after_words_cider.txt): Fen Oddny's offer of a pear cider
#   for 3 Coins, her answers (menu.png) kept with nothing bought, then
#   "Nothing, thanks" chosen (answered.png);
# - kip (menus_after_words_kip.txt): YES to Kip Thackett's match details,
#   the fielding menu (menu.png) kept with nobody fielded, then declined;
# - marshal (menus_after_words_marshal.txt): Marshal Tamsin Hebble's words
#   on the Bronze tourney, the fielding menu (menu.png) kept with nobody
#   entered, then declined.
# Two runs steer a menu before it can be seen, a key every five frames, as
# a player who knows the answers does; the Enter once it is seen takes the
# entry steered to:
# - saffie_down (menus_after_words_saffie_down.txt): at Saffie Tallow's
#   pier in Ochreby with 1100 Coins, Enter to close her offer of a ship,
#   Down, Enter: "Not today" (menu.png shows it highlighted);
# - kip_up (menus_after_words_kip_up.txt): YES to Kip Thackett, Up, Enter:
#   "Decline Match".
# And one holds a key through the words:
# - saffie_held (menus_after_words_saffie_held.txt): Enter held down from
#   the press that closes Saffie's offer, its repeats coming for a second
#   and a half; her answers (menu.png) stay with nothing bought; let go,
#   Down and Enter say "Not today".
# And one pays for nothing it is not given:
# - hesper (menus_after_words_hesper.txt): Hesper Vane's "Restore endurance
#   (5 Coins)" for Pipkin, rested: "Pipkin already has all her Endurance!"
#   (told.png), and the Coins are kept.
# The try fails unless in every run the menu's shot was taken, no match
# began, and the saved career (<output>/<run>/career_after.txt) holds the
# Coins, Bravado, victories and defeats it had: the menu took none of the
# hurried or held Enters, and then took the player's own answer.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/menus_after_words}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
give_tansy
prepare --map Coppermead --line "TAX 100"
prepare --map Coppermead --line "ADDCASH 100"
cp "$careers" "$out/Career.prepared"

# run <name> <map> <x>,<y> [<arrow key> [<run-script line>]]: the prepared
# career stood on that cell, below what it talks to (or beside it, facing
# it by the arrow key), the line run first when given, and played with
# menus_after_words_<name>.txt.
run() {
  cp "$out/Career.prepared" "$careers"
  [ -z "$5" ] || prepare --map "$2" --line "$5"
  prepare --map "$2" --at "$3" --line "SETPOS $3"
  "$inspect" career "$careers" > "$out/$1.before.txt"
  play_visit "$repo/tests/data/tries/menus_after_words_$1.txt" "$4"
  rm -rf "${out:?}/$1" && mv "$out/run" "$out/$1"
  "$inspect" career "$careers" > "$out/$1/career_after.txt"
  [ -f "$out/$1/menu.png" ] || { echo "$1: the menu's shot is missing"; exit 1; }
  echo "$1:"
  no_match_played "$out/$1" "$out/$1.before.txt" "$out/$1/career_after.txt"
}
run cider CoppermeadInn 22,20
run kip CoppermeadBarn 29,25
run marshal CoppermeadBarn 19,18
run kip_up CoppermeadBarn 29,25
# Saffie stands at the end of the shipyard's pier: the breeder beside her,
# facing east (Right, 39).
run saffie_down Ochreby 45,34 39 "ADDCASH 1000"
run saffie_held Ochreby 45,34 39 "ADDCASH 1000"
run hesper Ochreby 10,20
echo "shots in $out/<run> for cider, kip, marshal, kip_up, saffie_down, saffie_held and hesper"
