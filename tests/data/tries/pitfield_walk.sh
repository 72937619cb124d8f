#!/bin/sh
# Pitfield by walking, in the real game, repeatable as one command:
#
#   tests/data/tries/pitfield_walk.sh [<build folder>] [<output folder>]
#
# An installation of its own gets the careers that
# tests/script/pitfield_round_test.cpp builds (written into <output>/starts
# by try_starts.sh): Ada in slot 2 on Pitfield's path. pitfield_walk.txt takes Rook
# Varga's challenge and wins it through the command menu (seed 7; the test
# PitfieldWalk.* plays it too), bets on a pit match, opens a bank account, deposits Pip
# at the kennel club, sleeps at the inn and fishes from the shore; the game
# menu's Quit saves. Then kibbix-inspect prints the career and the kennel
# (<output>/career.txt, <output>/kennel.txt); the shots are in <output>/shots/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/pitfield_walk}
rm -rf "$out" && mkdir -p "$out/shots"
. "$repo/tests/data/tries/installation.sh"
. "$repo/tests/data/tries/try_starts.sh"
try_start script/test_script PitfieldWalk
cp "$out/starts/pitfield-start.dat" "$install/gmdat/sdf/Career.dat"
(cd "$out/shots" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/pitfield_walk.txt" "$install/kibbix-viduzir")
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
"$inspect" career "$install/gmdat/sdf/Career.dat" > "$out/career.txt"
"$inspect" kennel "$install/gmdat/sdf/Kennel.dat" > "$out/kennel.txt"
echo "exit 0; shots in $out/shots, career and kennel in $out"
