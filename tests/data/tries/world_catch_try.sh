#!/bin/sh
# A try of wild kibbix met by walking the world, repeatable as one command:
#
#   tests/data/tries/world_catch_try.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 7, docs/scripts/new_career_slot_2.txt)
# in an installation of its own; kibbix-inspect run-script gives it its
# first map ("CARTOGRAPHY") and stands it on Jasper's START cell
# ("SETPOS 0,0"). Then the game (seed 9) continues slot 2 with
# docs/scripts/world_catch.txt: out of Jasper by the south road, south on
# the world until a wild HEESQUEE comes, caught and tamed with the Kibbix
# Net, the world menu's Quit. The shots go to <output>; the career as
# kibbix-inspect prints it, hand 1 holding the new kibbix, to
# <output>/career_after.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/world_catch}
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

(cd "$out" && KV_HEADLESS=1 KV_SEED=9 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/world_catch.txt" "$install/kibbix-viduzir") ||
  { echo "the run failed: exit $?"; exit 1; }
"$inspect" career "$careers" > "$out/career_after.txt"
sed -n '/Kibbix 1/,/Prowess/p' "$out/career_after.txt"
echo "shots in $out"
