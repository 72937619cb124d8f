#!/bin/sh
# A kibbix left off the fielding menu is named in a message of its own, and
# neither the Enter that closes it nor a second one hurried after it fields
# anybody, in the real program, repeatable as one command:
#
#   tests/data/tries/note_before_chooser.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin and opens the Bronze chapter, give-kibbix puts
# Tansy, a young lupi, in hand 2, set-career leaves Pipkin at Endurance 2
# (still recovering from a match), and the breeder stands in Kip Thackett's
# barn below him (29,25). The real program continues it at seed 4 three
# times from that career, each run's shots and screens in
# <output>/<run>/:
# - one_enter (note_before_chooser.txt): Kip's greeting and boast, the
#   match details (details.png), YES to his match, and the game names
#   Pipkin, still recovering, and what brings her back, in a message
#   (note.png). One Enter, as a new player closes a message: the menu
#   opens, "Field Tansy" and "Decline Match", with no box under it
#   (menu.png), where that Enter once fielded Tansy. Escape declines
#   (declined.png).
# - second_enter: the same, with a second Enter three frames after the one
#   that closes the note, which reaches the menu as it opens.
# - three_enters: Enter on each of the three frames after the YES, through
#   the note and into the menu.
# The try fails unless in every run the note came before the menu, no
# match began, and the saved career (<output>/<run>/career_after.txt)
# holds both kibbix, no victory nor defeat, and the Coins and Bravado it
# had: the menu took none of the hurried Enters, and then took Escape.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/note_before_chooser}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
give_tansy
"$inspect" set-career "$careers" --slot 2 --set Kibbix1.Endurance=2 --save "$careers" > /dev/null
prepare --map CoppermeadBarn --at 29,25 --line "SETPOS 29,25"
"$inspect" career "$careers" > "$out/career_before.txt"

cp "$careers" "$out/Career.prepared"

# The keys of note_before_chooser.txt with the storm in place of the one
# Enter that closes the note (second_enter), or of the YES and that Enter
# (three_enters).
storm() {
  awk -v storm="$1" '
    /^after frame \+1: key 37$/ && storm == "three_enters" {
      print; getline; print; print "hurry on"
      print "after frame +1: key 13"; print "after frame +1: key 13"; print "after frame +1: key 13"
      print "hurry off"
      getline; print; getline; getline; next
    }
    /shot note.png/ && storm == "second_enter" {
      print; getline; print; print "hurry on"; print "after frame +3: key 13"; print "hurry off"; next
    }
    { print }' "$repo/tests/data/tries/note_before_chooser.txt"
}

for run in one_enter second_enter three_enters; do
  cp "$out/Career.prepared" "$careers"
  storm "$run" > "$out/$run.txt"
  play_visit "$out/$run.txt"
  rm -rf "${out:?}/$run" && mv "$out/run" "$out/$run"
  "$inspect" career "$careers" > "$out/$run/career_after.txt"
  [ -f "$out/$run/menu.png" ] || { echo "$run: the menu's shot is missing"; exit 1; }
  echo "$run:"
  no_match_played "$out/$run" "$out/career_before.txt" "$out/$run/career_after.txt"
  grep -A2 '^  Kibbix 2:' "$out/$run/career_after.txt" | grep -q 'Name: "Tansy"' ||
    { echo "$run: Tansy is gone from hand 2"; exit 1; }
done
[ -f "$out/one_enter/note.png" ] || { echo "the note's shot is missing"; exit 1; }
echo "shots in $out/one_enter, $out/second_enter and $out/three_enters"
