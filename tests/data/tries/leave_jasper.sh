#!/bin/sh
# A try of leaving Jasper onto the world map, repeatable as one command:
#
#   tests/data/tries/leave_jasper.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 7, docs/scripts/new_career_slot_2.txt)
# in an installation of its own; kibbix-inspect run-script gives it its
# first map ("CARTOGRAPHY") and stands it on Jasper's START cell
# ("SETPOS 0,0": the town loop places a breeder outside the town there). Then the game
# continues slot 2 with docs/scripts/leave_jasper.txt: down Jasper's south
# road, off the edge, a walk on the world and the world menu's Quit. The
# shots go to <output>; the career as saved before and after, as
# kibbix-inspect prints it, to <output>/career_*.txt.
# tests/data/tries/world_catch_try.sh runs it with another walk and seed
# (KV_TRY_WALK, KV_TRY_SEED, KV_TRY_NAME).
set -e
walk=${KV_TRY_WALK:-leave_jasper}
seed=${KV_TRY_SEED:-7}
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/${KV_TRY_NAME:-leave_jasper}}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"

mkdir -p "$out/new_career"
(cd "$out/new_career" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --line "CARTOGRAPHY" \
  --save "$careers.next" > "$out/cartography.txt" 2>&1 || { cat "$out/cartography.txt"; exit 1; }
mv "$careers.next" "$careers"
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --line "SETPOS 0,0" \
  --save "$careers.next" > "$out/setpos.txt" 2>&1 || { cat "$out/setpos.txt"; exit 1; }
mv "$careers.next" "$careers"
"$inspect" career "$careers" > "$out/career_before.txt"

(cd "$out" && KV_HEADLESS=1 KV_SEED=$seed \
  KV_INPUT_SCRIPT="$repo/docs/scripts/$walk.txt" "$install/kibbix-viduzir") ||
  { echo "the run failed: exit $?"; exit 1; }
"$inspect" career "$careers" > "$out/career_after.txt"
grep -n "MapName\|MapLevel\|WorldX\|WorldY\|TownX\|TownY\|PlayTime" "$out/career_after.txt" | head -20
sed -n '/Kibbix 1/,/Prowess/p' "$out/career_after.txt"
echo "shots in $out"
