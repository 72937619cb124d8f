#!/bin/sh
# The creature and breeder screens in the real game, as a new player meets
# them, repeatable as one command:
#
#   tests/data/tries/creature_screens.sh [<build folder>] [<output folder>]
#
# Jasper's opening is played first, as tests/data/tries/jasper_opening.sh
# plays it (seed 1): Marigold in slot 3 with Pipkin, a heesquee with POUNCE
# and HEADBUTT and one point of Experience from the friendly match, on
# Jasper's cell of the world map. The real game then continues her three
# times (seed 3), each run from the main menu and saved by the game menu's
# Quit, kibbix-inspect run-script setting her on the next cell in between,
# as tests/data/tries/land_towns.sh visits places:
#   world/ (creature_screens_world.txt): key 1, the options, Transfer
#     Experience, Enhance Skills: POUNCE practised; R renames Pipkin to
#     Pippa; 5 her breed's page; the game menu's Character and Breeds; 4, 5;
#   rollo/ (creature_screens_rollo.txt): Rollo Oakby in Coppermead, "Teach
#     RAM" through the real chooser into slot 3;
#   then an egg is given and hatched by run-script (hatch/: the hatchling's
#     status screen, left by the key of its hand, 2);
#   orla/ (creature_screens_orla.txt): Orla Quarrie across the Guild Hall's
#     counter identifies the hatchling (IDENTIFY's breed page, then REDRAW);
#     5 lists the known breeds and Enter opens one; 1 then F5 opens Pippa's.
# The shots are in <output> (default <build>/test-output/tries/
# creature_screens) under those folders, the career at the end in
# career.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/creature_screens}
rm -rf "$out" && mkdir -p "$out/opening" "$out/world" "$out/rollo" "$out/orla"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
(cd "$out/opening" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir") || true
# continue <folder> <input script>: the real game from the main menu.
continue_in() {
  echo "$1:" >> "$out/runs.txt"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=3 KV_IDLE_SECONDS=20 \
    KV_INPUT_SCRIPT="$repo/tests/data/tries/$2" "$install/kibbix-viduzir") >> "$out/runs.txt" 2>&1 || true
}
# step <what...>: one run-script run on slot 3, saving the career.
step() {
  "$inspect" run-script "$careers" --slot 3 --data "$install/gmdat" --seed 3 "$@" \
    --save "$careers.next" >> "$out/steps.txt" 2>&1 || { cat "$out/steps.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
continue_in world creature_screens_world.txt
step --map Coppermead --at 16,21 --line "SETPOS 16,21"
continue_in rollo creature_screens_rollo.txt
step --line "ADDITEM KIBBIXEGG"
step --script 'itm\KIBBIXEGG' --keys "Enter,Enter,2" --frames "$out/hatch"
step --map CoppermeadHall --at 29,20 --line "SETPOS 29,20"
continue_in orla creature_screens_orla.txt
"$inspect" career "$careers" > "$out/career.txt"
echo "shots and career in $out"
