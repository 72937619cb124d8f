#!/bin/sh
# A development start of the autoplayer, repeatable as one command:
#
#   tests/data/tries/development_start.sh [<build folder>] [<output folder>]
#
# tools/kibbix-autoplay/prepare_career.sh makes a career ready at the gate
# MAP_5 (the autoplayer plays a new career to ARC_BRONZE; run-script gives it
# the Bronze, Kip's Beat_ flag, the purse, Renown and Maddock and Daughter's
# maps 3 to 5) in <output>/career; then kibbix-autoplay takes it up from
# the main menu's Career (slot 1) and follows the route from the step after
# MAP_5 to the gate HOARBY: out of Coppermead and north over the world map
# into Hoarby, where it quits. Leaves the report (autoplay.txt), the frame
# at the gate (run-1/gate_HOARBY.png) and the career after it (career.txt)
# in <output> (default <build>/test-output/tries/development_start).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/development_start}
rm -rf "$out" && mkdir -p "$out"
sh "$repo/tools/kibbix-autoplay/prepare_career.sh" "$build" "$out/career" MAP_5 > "$out/prepare.txt"
"$build/tools/kibbix-autoplay/kibbix-autoplay" --career "$out/career/sdf/Career.dat" --slot 1 \
  --from MAP_5 --stop-at HOARBY --shots --out "$out" > "$out/autoplay.txt"
"$build/tools/kibbix-inspect/kibbix-inspect" career "$out/run-1/gmdat/sdf/Career.dat" \
  > "$out/career.txt"
echo "report, frame and career in $out"
