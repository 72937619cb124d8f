#!/bin/sh
# A try of the town pieces that use the rarer script verbs, repeatable as
# one command:
#
#   tests/data/tries/verb_uses.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3) by the real program, as
# docs/scripts/new_career_slot_2.txt plays it. Then kibbix-inspect
# run-script plays that career through the Kennel Club's portrait, supper
# bell, cupboard door and lost property box, Nell Drury's menu, Dob's dare,
# Rollo Oakby rewarding a hatched kibbix, the Match Barn's mat, the ice
# on Hoarby's mine road, the mine's lever and speaking tube, and Tully Rusk
# running off; each run saves the career for the next. Last, the real
# program continues the career in front of the Kennel Club's portrait and
# looks at it (docs/scripts/land_towns_visit.txt, one Enter).
# Each run's transcript and changes go to <output>/<n>.txt, its frames (PNG)
# to <output>/<n>/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/verb_uses}
. "$repo/tests/data/tries/new_career.sh"
step=0
# run <what...>: one run of run-script for the career, saved for the next.
run() {
  step=$((step + 1))
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --seed 3 "$@" \
    --frames "$out/$step" --save "$careers.next" > "$out/$step.txt" 2>&1 ||
    { cat "$out/$step.txt"; exit 1; }
  mv "$careers.next" "$careers"
  echo "$step: $*"
}
# A cell is used from where the breeder stands (the previous run puts her
# there), so that the cell itself is the trigger cell, as in the town loop.
run --map JasperKennelClub --at 28,18 --line "FACE UP"
run --cell 28,17
run --at 32,20 --line "FACE RIGHT"
run --cell 33,20
run --at 18,25 --line "FACE LEFT"
run --cell 17,25
run --at 16,25 --line "FACE LEFT"
run --cell 15,25
run --map JasperInn --at 22,20 --talk 22,19
run --map Jasper --at 35,43 --talk 35,42
run --map Jasper --at 26,22 --line "ADDITEM KIBBIXEGG"
# The hatchling's status screen follows the message: Enter for the
# message, then the hand's digit closes the screen.
run --map Jasper --at 26,22 --line "HATCHEGG" --keys "Enter,1"
run --map Coppermead --at 16,21 --talk 16,20
run --map CoppermeadBarn --at 25,18 --talk 25,17 --answers no
run --map Hoarby --at 25,27 --cell 25,27
run --map Hoarby --at 25,26 --line "FLAG TORCHLIGHT"
run --map HoarbyMine --at 22,22 --line "FACE UP"
run --cell 22,21
run --at 25,45 --line "FACE LEFT"
run --cell 24,45
run --map Ochreby --at 22,31 --talk 22,30

mkdir -p "$out/portrait"
awk '$0 == "@DISMISS@" { print "wait 1500 ms\nafter frame +1: key 13"; next } { print }' \
  "$repo/docs/scripts/land_towns_visit.txt" > "$out/portrait/input.txt"
run --map JasperKennelClub --at 28,18 --line "SETPOS 28,18"
# The game continues in the slot's saved town copy, which run-script keeps
# beside the careers file.
cp "$careers" "$install/gmdat/sdf/Career.dat"
cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat"
(cd "$out/portrait" && KV_HEADLESS=1 KV_SEED=3 KV_INPUT_SCRIPT="$out/portrait/input.txt" \
  "$install/kibbix-viduzir")
echo "shots and transcripts in $out"
