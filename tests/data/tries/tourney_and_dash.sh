#!/bin/sh
# The Platinum and Pitfield's tourneys and Ruderav Edur from the real
# content, repeatable as one command:
#
#   tests/data/tries/tourney_and_dash.sh [<build folder>] [<output folder>]
#
# First the real program plays tests/data/tries/platinum_tourney.txt in an
# installation of its own, from the careers that
# tests/games/tourney_playthrough_test.cpp builds (written into
# <output>/starts by try_starts.sh): from the main menu, Ada talks
# to Marshal Merrin Foy, fields both kibbix, opens MATCH DETAILS and
# fights her first match by keys; its shots go to <output>/platinum, the
# career after to <output>/platinum-career.txt. Hesk Vallow's course
# follows (below).
# Then kibbix-inspect run-script starts from the careers that
# tests/games/tourney_try_test.cpp builds (<output>/starts too): Ada in slot 1 facing the tourney
# keeper with two kibbix within Prowess 40, Bo in slot 2 on the course cell
# with a vavudod. The tourney is entered with both kibbix, MATCH DETAILS
# opened once, the first other match watched and the rest skipped; then Bo
# runs the course three times (the first shows the rules), steering right
# at the top once. Frames go to <output>/tourney and <output>/dash-<n>, the
# careers after to <output>/career.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/tourney_and_dash}
rm -rf "$out" && mkdir -p "$out"
I="$build/tools/kibbix-inspect/kibbix-inspect"
. "$repo/tests/data/tries/installation.sh"
. "$repo/tests/data/tries/try_starts.sh"
try_start games/test_games TourneyPlaythrough
try_start games/test_games DashPlaythrough
try_start games/test_games TourneyTryStarts
cp "$out/starts/platinum_tourney-start.dat" "$install/gmdat/sdf/Career.dat"
mkdir -p "$out/platinum"
(cd "$out/platinum" && KV_HEADLESS=1 KV_SEED=3 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/platinum_tourney.txt" "$install/kibbix-viduzir")
"$I" career "$install/gmdat/sdf/Career.dat" > "$out/platinum-career.txt"
grep -E "Bravado|Defeats" "$out/platinum-career.txt" | head -2
# The Platinum tourney won: tests/data/tries/platinum_tourney_won.txt
# with seed 1 from the careers tests/games/tourney_playthrough_test.cpp
# builds (that test plays it too and checks the career): Pip fielded alone, each command given once the
# command menu shows, round 1-2 watched, the other matches skipped, the
# final won on Esme's surrender; shots to
# <output>/won, the career after to <output>/won-career.txt.
rm -rf "$install/gmdat/sdf" && mkdir -p "$install/gmdat/sdf/Map"
cp "$out/starts/platinum_tourney_won-start.dat" "$install/gmdat/sdf/Career.dat"
mkdir -p "$out/won"
(cd "$out/won" && KV_HEADLESS=1 KV_SEED=1 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/platinum_tourney_won.txt" "$install/kibbix-viduzir")
"$I" career "$install/gmdat/sdf/Career.dat" > "$out/won-career.txt"
grep -E "Victories|Defeats|Bravado" "$out/won-career.txt" | head -3
# Hesk Vallow's course in Hoarby, played from the main menu by
# tests/data/tries/hoarby_course.txt from the careers
# tests/games/dash_playthrough_test.cpp builds: three runs steered by held arrow keys, the last ending in
# the runner's own train of five, then "My best time";
# shots to <output>/course, the career after to <output>/course-career.txt.
# A fresh sdf: the town copies saved by the run before belong to its career.
rm -rf "$install/gmdat/sdf" && mkdir -p "$install/gmdat/sdf/Map"
cp "$out/starts/hoarby_course-start.dat" "$install/gmdat/sdf/Career.dat"
mkdir -p "$out/course"
(cd "$out/course" && KV_HEADLESS=1 KV_SEED=4 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/hoarby_course.txt" "$install/kibbix-viduzir")
"$I" career "$install/gmdat/sdf/Career.dat" > "$out/course-career.txt"
grep -E "^  Flags" "$out/course-career.txt"
careers="$out/Career.dat"
cp "$out/starts/tourney_try-start.dat" "$careers"
run() { "$I" run-script "$careers" --data "$install/gmdat" --save "$careers" "$@"; }
# The sign, the fielding menu (both), the loading; Space for MATCH DETAILS
# and Enter to close it, then Enter for every match, every question and
# every message (NO to watching, as the question starts on NO).
run --slot 1 --map Pitfield --talk 18,24 --at 18,25 --seed 11 --frames "$out/tourney" \
    --keys "Enter,Enter,Enter,Space,Enter" > "$out/tourney.txt"
grep -E "SIGN You|MESSAGE|MATCH" "$out/tourney.txt" | head -40
for game in 1 2 3; do
  run --slot 2 --map Pitfield --cell 16,27 --seed $((20 + game)) --frames "$out/dash-$game" \
      > "$out/dash-$game.txt"
  grep -E "MESSAGE" "$out/dash-$game.txt"
done
"$I" career "$careers" > "$out/career.txt"
grep -E "Bravado|Flags" "$out/career.txt"
echo "frames in $out/tourney and $out/dash-<n>; careers in $out/career.txt"
