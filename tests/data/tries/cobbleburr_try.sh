#!/bin/sh
# A try of the town loop's test map Cobbleburr, repeatable as one command:
#
#   tests/data/tries/cobbleburr_try.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 7, docs/scripts/new_career_slot_2.txt)
# in an installation of its own; kibbix-inspect run-script takes it from
# Jasper to Cobbleburr ("TOWN Cobbleburr" puts it on the START cell) and the
# saved copy of Jasper is removed, so the game resumes on Cobbleburr's own
# map. Then the game continues slot 2 with docs/scripts/cobbleburr_walk.txt:
# the lane's sign, the signpost, the dark yard, the torch, the lamp-keeper's
# talk and the town menu's Quit. The shots go to <output>; the career as
# kibbix-inspect prints it to <output>/career_*.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/cobbleburr_try}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"

mkdir -p "$out/new_career"
(cd "$out/new_career" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map Jasper \
  --line "TOWN Cobbleburr" --save "$careers.next" > "$out/to_cobbleburr.txt" 2>&1 ||
  { cat "$out/to_cobbleburr.txt"; exit 1; }
mv "$careers.next" "$careers"
rm -f "$install/gmdat/sdf/Map/2.dat"
"$inspect" career "$careers" > "$out/career_before.txt"

(cd "$out" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/cobbleburr_walk.txt" "$install/kibbix-viduzir") ||
  { echo "the run failed: exit $?"; exit 1; }
"$inspect" career "$careers" > "$out/career_after.txt"
grep -n "MapName\|MapLevel\|WorldX\|WorldY\|TownX\|TownY\|PlayTime" "$out/career_after.txt" | head -20
echo "shots in $out"
