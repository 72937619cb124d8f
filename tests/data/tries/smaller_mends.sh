#!/bin/sh
# The smaller mends a new player meets, in the real game, repeatable as one
# command:
#
#   tests/data/tries/smaller_mends.sh [<build folder>] [<output folder>]
#
# Jasper's opening is played first (seed 1), as tests/data/tries/
# jasper_opening.sh plays it: Marigold in slot 3 with Pipkin on Jasper's
# cell of the world map. Then:
#   world/ (smaller_mends_world.txt, seed 3): the task list and a task's
#     notes page, empty and with a note typed; the profile (4) over the map,
#     one sheet; the game menu; the inventory's nets;
#   match/: kibbix-inspect run-script sets her before the Marrables in
#     Coppermead and talks to Dunn Marrable: the match of four breeders is
#     taken and lost by the Enter keys; its frames (numbered), the lost
#     match's result screen in the frames just before the last wipe to
#     black, then the coins lost.
# The shots are in <output> (default <build>/test-output/tries/
# smaller_mends), the match's transcript in match.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/smaller_mends}
rm -rf "$out" && mkdir -p "$out/opening" "$out/world"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
(cd "$out/opening" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir") || true
(cd "$out/world" && KV_HEADLESS=1 KV_SEED=3 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/smaller_mends_world.txt" "$install/kibbix-viduzir") \
  > "$out/world.txt" 2>&1 || true
"$inspect" run-script "$careers" --slot 3 --data "$install/gmdat" --seed 3 --map Coppermead \
  --at 29,34 --talk 29,33 --answers yes --frames "$out/match" > "$out/match.txt" 2>&1 ||
  { cat "$out/match.txt"; exit 1; }
grep "MATCH FOUGHT\|You lost\|You won" "$out/match.txt"
echo "shots in $out"
