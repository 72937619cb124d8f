#!/bin/sh
# A try of the script verbs in the Lantern Inn, repeatable as one command:
#
#   tests/data/tries/lantern_inn.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3) in an installation of its own, by
# docs/scripts/new_career_slot_2.txt, with shots of the main menu's sign
# "Start a new career in this slot?" and of its question. Then
# kibbix-inspect run-script plays the cells of the inn and its back room on
# that career, one after another, each run going on from the career and the
# town copy the last one saved, each running the text the map holds for
# that cell (--cell) as the town loop would: the breeder is put beside the
# inn's east door (SETPOS), opens it (DOOR), takes the stairs to the back
# room (STEPS), finds the lamplighter's task (FLAG, NewTaskNotice raised),
# lifts the cellar hatch (CHANGE and REDRAW), takes the stairs back to the
# inn, pulls the lever (TOGGLE), and, put beside each in turn, reads the
# notice (READ), talks to the innkeeper Bram (TALK; placed by the inn's load
# script) and looks at the counter (VOICE, SHOWITEMSIGN). Each run's
# transcript and changes go to <output>/<n>.txt, its frames to <output>/<n>/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/lantern_inn}
. "$repo/tests/data/tries/new_career.sh"
step=0
# run <run-script options>: one run on the career and town in play.
run() {
  step=$((step + 1))
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" \
    --frames "$out/$step" --save "$careers.next" "$@" > "$out/$step.txt" 2>&1 ||
    { cat "$out/$step.txt"; exit 1; }
  mv "$careers.next" "$careers"
  echo "$step: $(sed -n 's/^cell ([0-9, ]*): //p' "$out/$step.txt")"
}
run --map Inn --line "SETPOS 31,23"
# The door's, the hatch's and the lever's REDRAW show the map and wait for
# no key.
run --cell 32,23 --keys None
run --cell 33,23
run --cell 26,25
run --cell 24,24 --keys Enter,None
run --cell 20,23
run --cell 30,23 --keys None
run --line "SETPOS 29,21"
run --cell 29,20
run --line "SETPOS 27,22"
run --cell 27,21
run --line "SETPOS 22,21"
run --cell 22,20
run --cell 23,20
echo "shots and transcripts in $out"
