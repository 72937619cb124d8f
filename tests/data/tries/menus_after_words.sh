#!/bin/sh
# A menu that opens straight after words takes no key a hurried player
# pressed for the words, in the real program, repeatable as one command:
#
#   tests/data/tries/menus_after_words.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin, opens the Bronze chapter and leaves 100 Coins;
# give-kibbix puts Tansy, a young lupi, in hand 2. The real program
# continues it at seed 4 three times, each run's shots and screens in
# <output>/<run>/, each with a second Enter three frames after the Enter
# that closes the words before a menu:
# - cider (menus_after_words_cider.txt): Fen Oddny's offer of a pear cider
#   for 3 Coins, her answers (menu.png) kept with nothing bought, then
#   "Nothing, thanks" chosen (answered.png);
# - kip (menus_after_words_kip.txt): YES to Kip Thackett's match details,
#   the fielding menu (menu.png) kept with nobody fielded, then declined;
# - marshal (menus_after_words_marshal.txt): Marshal Tamsin Hebble's words
#   on the Bronze tourney, the fielding menu (menu.png) kept with nobody
#   entered, then declined.
# The try fails unless in every run the menu's shot was taken, no match
# began, and the saved career (<output>/<run>/career_after.txt) holds the
# Coins, Bravado, victories and defeats it had: the menu took none of the
# hurried Enters, and then took the player's own answer.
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

# run <name> <map> <x>,<y>: the prepared career stood on that cell, below
# what it talks to, and played with menus_after_words_<name>.txt.
run() {
  cp "$out/Career.prepared" "$careers"
  prepare --map "$2" --at "$3" --line "SETPOS $3"
  "$inspect" career "$careers" > "$out/$1.before.txt"
  play_visit "$repo/tests/data/tries/menus_after_words_$1.txt"
  rm -rf "${out:?}/$1" && mv "$out/run" "$out/$1"
  "$inspect" career "$careers" > "$out/$1/career_after.txt"
  [ -f "$out/$1/menu.png" ] || { echo "$1: the menu's shot is missing"; exit 1; }
  echo "$1:"
  no_match_played "$out/$1" "$out/$1.before.txt" "$out/$1/career_after.txt"
}
run cider CoppermeadInn 22,20
run kip CoppermeadBarn 29,25
run marshal CoppermeadBarn 19,18
echo "shots in $out/cider, $out/kip and $out/marshal"
