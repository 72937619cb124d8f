#!/bin/sh
# Tollmere by walking, in the real game, repeatable as one command:
#
#   tests/data/tries/tollmere_walk.sh [<build folder>] [<output folder>]
#
# An installation of its own gets the careers that
# tests/script/tollmere_talks_test.cpp builds (written into <output>/starts
# by try_starts.sh): Ada in slot 2 on Tollmere's market path. The first run
# (tollmere_walk_1.txt) walks to the healer, the armourer and the merchant:
# Bruise's body treated, Nib fitted with barding, two nets sold; the game
# menu's Quit saves. The second run (tollmere_walk_2.txt) goes on from that
# save to the dealer: Nib sold, Pip bought and sold back. After each run
# kibbix-inspect prints the career (<output>/career-<n>.txt); the shots are
# in <output>/<n>/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/tollmere_walk}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
. "$repo/tests/data/tries/try_starts.sh"
try_start script/test_script TollmereTalks
cp "$out/starts/tollmere-start.dat" "$install/gmdat/sdf/Career.dat"
for run in 1 2; do
  mkdir -p "$out/$run"
  (cd "$out/$run" && KV_HEADLESS=1 KV_SEED=5 \
    KV_INPUT_SCRIPT="$repo/tests/data/tries/tollmere_walk_$run.txt" "$install/kibbix-viduzir")
  "$build/tools/kibbix-inspect/kibbix-inspect" career "$install/gmdat/sdf/Career.dat" \
    > "$out/career-$run.txt"
  echo "run $run: exit 0; shots in $out/$run, career in $out/career-$run.txt"
done
