#!/bin/sh
# An item sign shown by the real game, repeatable as one command:
#
#   tests/data/tries/item_sign.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 7) in slot 2 of an installation of its
# own; kibbix-inspect run-script stands it in the Jasper Kennel Club beside
# the lost-property box (SETPOS, the room saved as its town copy); then the
# real game continues it with tests/data/tries/item_sign.txt: it turns to
# the box and looks in, and the sign shows the kibbix treat's picture.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/item_sign}
new_career_seed=7
. "$repo/tests/data/tries/new_career.sh"
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map JasperKennelClub \
  --line "SETPOS 16,25" --save "$install/gmdat/sdf/Career.dat" > "$out/setpos.txt" 2>&1 ||
  { cat "$out/setpos.txt"; exit 1; }
careers="$install/gmdat/sdf/Career.dat"
(cd "$out" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/item_sign.txt" "$install/kibbix-viduzir")
"$inspect" career "$careers" > "$out/career.txt"
grep -q "KIBBIXTREAT|KIBBIXTREAT" "$out/career.txt" || { echo "no treats taken"; exit 1; }
echo "shots and career in $out"
