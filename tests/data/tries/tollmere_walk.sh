#!/bin/sh
# Tollmere by walking, in the real game, repeatable as one command:
#
#   tests/data/tries/tollmere_walk.sh [<build folder>] [<output folder>]
#
# An installation of its own gets the careers that
# tests/script/tollmere_talks_test.cpp builds (written into <output>/starts
# by try_starts.sh): Ada in slot 2 on Tollmere's market path. Part 1
# (tollmere_walk_1.txt) walks to the healer, the armourer and the merchant:
# Bruise's body treated, Nib fitted with barding, two nets sold; the game
# menu's Quit saves. Part 2 (tollmere_walk_2.txt) goes on from that save to
# the dealer: Nib sold, Pip bought and sold back. After each part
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
for part in 1 2; do
  mkdir -p "$out/$part"
  (cd "$out/$part" && KV_HEADLESS=1 KV_SEED=5 \
    KV_INPUT_SCRIPT="$repo/tests/data/tries/tollmere_walk_$part.txt" "$install/kibbix-viduzir")
  "$build/tools/kibbix-inspect/kibbix-inspect" career "$install/gmdat/sdf/Career.dat" \
    > "$out/career-$part.txt"
  echo "part $part: exit 0; shots in $out/$part, career in $out/career-$part.txt"
done
