#!/bin/sh
# The inventory in the real game, repeatable as one command:
#
#   tests/data/tries/inventory.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 7) in slot 2 of an installation of its
# own; kibbix-inspect run-script stands it in the Jasper Kennel Club beside
# the lost-property box; then the real game continues it with
# tests/data/tries/inventory.txt: it takes the two treats from the box, opens
# the inventory with 8 (the treats in front), switches to the list and back,
# moves the treats with SHIFT and Right and drags them back, examines a treat
# (its sign and question, answered NO: this career has no kibbix), discards
# the catching net (it floats to the traders) and closes with 8.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/inventory}
rm -rf "$out" && mkdir -p "$out/new_career"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
(cd "$out/new_career" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
"$build/tools/kibbix-inspect/kibbix-inspect" run-script "$careers" --slot 2 \
  --data "$install/gmdat" --map JasperKennelClub --line "SETPOS 16,25" \
  --save "$careers.next" > "$out/setpos.txt" 2>&1 || { cat "$out/setpos.txt"; exit 1; }
mv "$careers.next" "$careers"
(cd "$out" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/inventory.txt" "$install/kibbix-viduzir")
"$build/tools/kibbix-inspect/kibbix-inspect" career "$careers" > "$out/career.txt"
grep -q "InventoryList: \"|KIBBIXTREAT|CAMPINGEQUIPMENT|KIBBIXTREAT|\"" "$out/career.txt" || { echo "the net was not discarded"; exit 1; }
echo "shots and career in $out"
