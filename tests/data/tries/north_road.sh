#!/bin/sh
# The way north from Coppermead in the real program, repeatable as one
# command:
#
#   tests/data/tries/north_road.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3) in an installation of its own;
# kibbix-inspect run-script gives it the first three maps (the hills map
# among them) and the Silver chapter, and stands it in Coppermead below
# the north lane's signpost, the world cell it leaves by Coppermead's.
# Then the real program continues it, three runs with their shots in
# <output>/<run>/ and their changes of screen in <output>/<run>/screens.txt:
#   north/ (tests/data/tries/north_road.txt): the signpost, out by the
#          north lane onto Coppermead's world cell, and Up ten times: over
#          the town's upper house, which does not take her back in, onto
#          the road north and along it;
#   edge/  (north_road_edge.txt): from the road five cells short of where
#          it runs off the hills map, up to its last cell, whose sign says
#          who sells the next map, and Up against the edge, refused;
#   side/  (north_road_side.txt): from one cell east of the town's mill, a
#          step west onto the mill, which takes her into Coppermead.
# The try checks that no run met an encounter or went into a town it did
# not mean to, that the breeder stands on Coppermead's cell after leaving
# it, and in Coppermead after the step onto the mill.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/north_road}
. "$repo/tests/data/tries/new_career.sh"
for line in CARTOGRAPHY CARTOGRAPHY CARTOGRAPHY "FLAG GOT_MAP_1" "FLAG GOT_MAP_2" \
  "FLAG GOT_MAP_3" "FLAG LETTER_ANSWERED" "FLAG ARC_SILVER" "SETWORLDPOS 290,248"; do
  prepare --map Coppermead --line "$line"
done
prepare --map Coppermead --at 27,5 --line "SETPOS 27,5"
# play <run> <input script> <seed>: the real program on the prepared career;
# the screens it showed, in order, are echoed.
play() {
  mkdir -p "$out/$1"
  cp "$careers" "$install/gmdat/sdf/Career.dat"
  [ ! -f "$out/Map/2.dat" ] || cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=$3 KV_TRACE_SCREENS=1 KV_IDLE_SECONDS=20 \
    KV_INPUT_SCRIPT="$repo/tests/data/tries/$2" "$install/kibbix-viduzir" 2> "$out/$1/screens.txt") ||
    { echo "run $1 failed: exit $?"; tail -3 "$out/$1/screens.txt"; exit 1; }
  cp "$install/gmdat/sdf/Career.dat" "$careers"
  "$inspect" career "$careers" > "$out/$1.career.txt"
  echo "played $1:" $(sed -n 's/^.*): //p' "$out/$1/screens.txt" | sed -n '/career slots/,$p' |
    tr '\n' ',')
}
field() { sed -n "s/^ *$2: //p" "$out/$1.career.txt" | head -1; }
check() { [ "$2" = "$3" ] || { echo "wrong $1: $2, not $3"; exit 1; }; }
screens() { sed -n 's/^.*): //p' "$out/$1/screens.txt" | sed -n '/career slots/,$p' | tr '\n' ','; }

play north north_road.txt 2
check "the screens of the walk north" "$(screens north)" \
  "career slots,town,world,game menu,world,career slots,main menu,"
check "ten cells north of Coppermead's cell, in a line" \
  "$(field north WorldX),$(field north WorldY)" "290,238"
prepare --line "SETWORLDPOS 300,181"
play edge north_road_edge.txt 3
check "the screens up to the edge" "$(screens edge)" \
  "career slots,world,game menu,world,career slots,main menu,"
check "the last cell of the hills map" "$(field edge WorldX),$(field edge WorldY)" "300,176"
prepare --line "SETWORLDPOS 292,248"
play side north_road_side.txt 2
check "the screens of the step onto the mill" "$(screens side)" \
  "career slots,world,town,game menu,town,world,career slots,main menu,"
check "the town the step onto the mill enters" "$(field side MapName)" '"COPPERMEAD"'
echo "every run checked; shots in $out"
