#!/bin/sh
# The inventory in the real game as a new player meets it, repeatable as one
# command:
#
#   tests/data/tries/inventory.sh [<build folder>] [<output folder>]
#
# In an installation of its own the real program plays, headless and seeded,
# with its shots in a folder of <output> each:
#   opening/  tests/data/tries/jasper_opening.txt (seed 1): Marigold in slot
#             3, Pipkin bought and the map got, out onto the world map;
#   jasper/   tests/data/tries/inventory_jasper.txt (seed 2, which meets no
#             wild kibbix on the way): a step down the road and back into
#             Jasper, quit there;
#   (kibbix-inspect run-script stands her in the Kennel Club beside the
#   lost-property box: SETPOS, the room saved as her town copy)
#   club/     tests/data/tries/inventory.txt (seed 7): the box's two treats
#             (their group in front), 8, TAB and back, SHIFT and Right, a drag
#             back, a treat given to Pipkin, the map examined (its document),
#             the map's discard refused, the net discarded, 8 to close;
#   (run-script LEAVETOWN puts her on the world map)
#   world/    tests/data/tries/inventory_world.txt (seed 7): F8 on the world
#             map and Escape, 4 and 8 from the profile.
# kibbix-inspect career prints the career after them to career.txt, and
# kibbix-inspect items the inventory's groups to items.txt. About 25 s.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/inventory}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"

# game <folder> <seed> <input script>
game() {
  mkdir -p "$out/$1"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=$2 KV_IDLE_SECONDS=20 \
    KV_INPUT_SCRIPT="$repo/tests/data/tries/$3" "$install/kibbix-viduzir") || true
}
# run <name> <what...>: one run-script on slot 3, saved.
run() {
  name=$1
  shift
  "$inspect" run-script "$careers" --slot 3 --data "$install/gmdat" "$@" \
    --save "$careers" > "$out/$name.txt" 2>&1 || { cat "$out/$name.txt"; exit 1; }
}
expect() {
  "$inspect" career "$careers" > "$out/career.txt"
  grep -q "$1" "$out/career.txt" || { echo "after $2: no $1"; exit 1; }
}

game opening 1 jasper_opening.txt
expect 'InventoryList: "|WORLDMAP1|' "Jasper's opening"
game jasper 2 inventory_jasper.txt
expect 'MapName: "JASPER"' "the walk into Jasper"
run setpos --map JasperKennelClub --line "SETPOS 16,25"
game club 7 inventory.txt
expect 'InventoryList: "|KIBBIXTREAT|WORLDMAP1|CAMPINGEQUIPMENT|"' "the inventory"
run leavetown --line LEAVETOWN
game world 7 inventory_world.txt
expect 'MapName: "World"' "the world"
"$inspect" items "$careers" --slot 3 --data "$install/gmdat" > "$out/items.txt"
echo "shots and career in $out"
