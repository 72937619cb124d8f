#!/bin/sh
# Jasper's opening as a new player plays it, repeatable as one command:
#
#   tests/data/tries/jasper_opening.sh [<build folder>] [<output folder>]
#
# Runs tests/data/tries/jasper_opening.txt headless (seed 1, with which the player wins the match) in an
# installation of its own, so that slot 3 is free, and leaves the shots
# and the saved career in <output> (default <build>/test-output/tries/
# jasper_opening), with the career printed by kibbix-inspect to career.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/jasper_opening}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
(cd "$out" && KV_HEADLESS=1 KV_SEED=${KV_SEED:-1} KV_IDLE_SECONDS=${KV_IDLE_SECONDS:-20} \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir") || true
cp "$install/gmdat/sdf/Career.dat" "$out/Career.dat"
"$build/tools/kibbix-inspect/kibbix-inspect" career "$out/Career.dat" > "$out/career.txt"
echo "shots and career in $out"
