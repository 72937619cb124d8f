#!/bin/sh
# Jasper's tall grass by walking, in the real game, repeatable as one command:
#
#   tests/data/tries/jasper_grass.sh [<build folder>] [<output folder>]
#
# In an installation of its own a new career is made in slot 2 by
# docs/scripts/new_career_slot_2.txt (seed 7); then jasper_grass.txt (seed 9)
# continues it, walks into the tall grass until a wild kibbix comes and
# catches it with the career's net; the game menu's Quit saves.
# kibbix-inspect prints the career before and after (<output>/career-*.txt,
# the caught kibbix in hand 1); the shots are in <output>/shots/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/jasper_grass}
rm -rf "$out" && mkdir -p "$out/shots" "$out/new"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
(cd "$out/new" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
"$inspect" career "$install/gmdat/sdf/Career.dat" > "$out/career-before.txt"
(cd "$out/shots" && KV_HEADLESS=1 KV_SEED=9 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_grass.txt" "$install/kibbix-viduzir")
"$inspect" career "$install/gmdat/sdf/Career.dat" > "$out/career-after.txt"
echo "exit 0; shots in $out/shots, careers in $out"
