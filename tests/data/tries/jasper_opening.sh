#!/bin/sh
# Jasper's opening as a new player plays it, repeatable as one command:
#
#   tests/data/tries/jasper_opening.sh [<build folder>] [<output folder>]
#
# Runs tests/data/tries/jasper_opening.txt headless (seed 1, with which the player wins the match) in an
# installation of its own, so that slot 3 is free, and leaves the shots
# and the saved career in <output> (default <build>/test-output/tries/
# jasper_opening), with the career printed by kibbix-inspect to career.txt.
# Then, the match having left Pipkin's eyes hurt, the career goes on at
# Mother Sedge's counter (kibbix-inspect run-script puts Marigold there) and
# tests/data/tries/jasper_opening_sedge.txt treats the eyes through the
# injuries grid in the real program (seed 1 again; shots in <output>/sedge,
# the career after it in sedge_career.txt). The try fails unless the first
# aid was given (HAD_FIRST_AID:11, 5 Coins paid).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/jasper_opening}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
(cd "$out" && KV_HEADLESS=1 KV_SEED=${KV_SEED:-1} KV_IDLE_SECONDS=${KV_IDLE_SECONDS:-20} \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir") || true
cp "$install/gmdat/sdf/Career.dat" "$out/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
"$inspect" career "$out/Career.dat" > "$out/career.txt"
careers="$install/gmdat/sdf/Career.dat"
"$inspect" run-script "$careers" --slot 3 --data "$install/gmdat" --map JasperApothecary \
  --at 25,21 --line "SETPOS 25,21" --save "$careers" > "$out/sedge_place.txt"
mkdir -p "$out/sedge"
(cd "$out/sedge" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening_sedge.txt" "$install/kibbix-viduzir")
"$inspect" career "$careers" > "$out/sedge_career.txt"
coins() { grep -m1 '^  Coins:' "$1" | tr -dc 0-9; }
grep -q 'HAD_FIRST_AID:11|' "$out/sedge_career.txt" &&
  [ $(($(coins "$out/career.txt") - $(coins "$out/sedge_career.txt"))) -eq 5 ] ||
  { echo "Mother Sedge's first aid was not given"; exit 1; }
echo "Mother Sedge treated Pipkin's eyes for 5 Coins"
echo "shots and career in $out"
