#!/bin/sh
# A kibbix left off the fielding menu is named in a message of its own, and
# the Enter that closes it fields nobody, in the real program, repeatable as
# one command:
#
#   tests/data/tries/note_before_chooser.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin and opens the Bronze chapter, give-kibbix puts
# Tansy, a young lupi, in hand 2, set-career leaves Pipkin at Endurance 2
# (still recovering from a match), and the breeder stands in Kip Thackett's
# barn below him (29,25). The real program continues it at seed 4
# (note_before_chooser.txt, shots in <output>/run/): Kip's greeting and
# boast, the match details (details.png), YES to his match, and the game
# names Pipkin, still recovering, and what brings her back, in a message
# (note.png). One Enter, as a new player closes a message: the menu opens,
# "Field Tansy" and "Decline Match", with no box under it (menu.png), where
# that Enter once fielded Tansy. Escape declines (declined.png). The try
# fails unless the note came before the menu, no match began, and the
# saved career (<output>/career_after.txt) holds both kibbix, no victory
# nor defeat, and the Coins and Bravado it had.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/note_before_chooser}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
"$inspect" give-kibbix "$careers" --slot 2 --hand 2 --breed lupi --level 1 --name Tansy \
  --save "$careers" > "$out/tansy.txt"
"$inspect" set-career "$careers" --slot 2 --set Kibbix1.Endurance=2 --save "$careers" > /dev/null
prepare --map CoppermeadBarn --at 29,25 --line "SETPOS 29,25"
"$inspect" career "$careers" > "$out/career_before.txt"

play_visit "$repo/tests/data/tries/note_before_chooser.txt"
"$inspect" career "$careers" > "$out/career_after.txt"

# Both kibbix in hand, Pipkin still recovering, Tansy fit under Kip's cap.
grep -A2 '^  Kibbix 1:' "$out/career_before.txt" | grep -q 'Name: "Pipkin"' ||
  { echo "Pipkin is not in hand 1"; exit 1; }
grep -A2 '^  Kibbix 2:' "$out/career_before.txt" | grep -q 'Name: "Tansy"' ||
  { echo "Tansy is not in hand 2"; exit 1; }
[ -f "$out/run/note.png" ] && [ -f "$out/run/menu.png" ] || { echo "a shot is missing"; exit 1; }
matches=$(grep -c ': match$' "$out/run/screens.txt" || true)
echo "matches begun: $matches"
[ "$matches" = 0 ] || { echo "a match began"; exit 1; }
for field in Coins Bravado Victories Defeats; do
  before=$(grep -m1 "^  $field:" "$out/career_before.txt")
  after=$(grep -m1 "^  $field:" "$out/career_after.txt")
  echo "$after"
  [ "$before" = "$after" ] || { echo "$field changed: $before -> $after"; exit 1; }
done
grep -A2 '^  Kibbix 2:' "$out/career_after.txt" | grep -q 'Name: "Tansy"' ||
  { echo "Tansy is gone from hand 2"; exit 1; }
echo "shots in $out/run"
