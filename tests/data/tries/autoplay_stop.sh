#!/bin/sh
# The autoplayer plays a new career from the main menu to a gate of the
# route (data/story/route.txt) and quits there; a player then takes the
# career up in the real program from the careers file the game saved:
#
#   tests/data/tries/autoplay_stop.sh [<build folder>] [<output folder>] [<gate>]
#
# The gate is FIRST_MAP by default (the resumed session's input script
# quits wherever the career stands); KV_SEED gives the seed (1). Leaves in <output> (default <build>/test-output/tries/
# autoplay_stop) the autoplayer's report and its frame at each gate
# (run-<seed>/gate_<NAME>.png), the career it left (career.txt), the
# shots of the player's session (career_slots.png, resumed.png) and the
# career after it (career_after.txt).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/autoplay_stop}
seed=${KV_SEED:-1}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/autoplayed_career.sh"
autoplayed_career "${3:-FIRST_MAP}"
"$build/tools/kibbix-inspect/kibbix-inspect" career "$install/gmdat/sdf/Career.dat" \
  > "$out/career.txt"
(cd "$out" && KV_HEADLESS=1 KV_SEED="$seed" KV_IDLE_SECONDS=${KV_IDLE_SECONDS:-20} \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/autoplay_resume.txt" "$install/kibbix-viduzir")
"$build/tools/kibbix-inspect/kibbix-inspect" career "$install/gmdat/sdf/Career.dat" \
  > "$out/career_after.txt"
echo "report, shots and careers in $out"
