#!/bin/sh
# Damaged careers resumed and played in the real program, repeatable as one
# command:
#
#   tests/data/tries/damaged_career.sh [<build folder>] [<output folder>]
#
# From the careers file tests/games/tourney_playthrough_test.cpp writes (run
# `ctest -R TourneyPlaythrough` once first: Ada in slot 1 on Sallowen with a
# BEASTIE and a HEESQUEE, a net in her chest), kibbix-inspect set-career
# damages one value a written career never holds; for each, in an
# installation of its own, headless:
#   resume/   the career continued: the mended values told once (told.png),
#             the game menu's Quit saves it;
#   tourney/  tests/data/tries/platinum_tourney.txt: the Platinum tourney
#             entered and its first match fought by keys (the keys are
#             written for the sound career: a mended one may play on past
#             them, and the run then ends idle, exit 3);
#   chest/    the career put before the chest of Jasper's inn by
#             kibbix-inspect run-script, its Retrieve Items list opened.
# A run that ends with the error report (exit 1) or past its budget fails
# the try. Each damage's careers after each run go to
# <output>/<damage>/career-<run>.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/damaged_career}
rm -rf "$out" && mkdir -p "$out"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
start="$build/test-output/platinum_tourney-start.dat"
[ -f "$start" ] || { echo "no $start: run ctest -R TourneyPlaythrough first"; exit 1; }

# play <damage> <run> <input script>: the real program, exit 0 or idle (3).
play() {
  mkdir -p "$out/$1/$2"
  code=0
  (cd "$out/$1/$2" && KV_HEADLESS=1 KV_SEED=3 KV_IDLE_SECONDS=20 KV_MAX_SECONDS=900 \
    KV_INPUT_SCRIPT="$3" "$install/kibbix-viduzir" 2> "$out/$1/$2/stderr.txt") || code=$?
  echo "$1 $2: exit $code"
  "$inspect" career "$careers" > "$out/$1/career-$2.txt"
  [ "$code" = 0 ] || [ "$code" = 3 ] || { cat "$out/$1/$2/stderr.txt"; exit 1; }
}
# slot_3_visit.sh's visit, in slot 1 of this installation.
slot=1
. "$repo/tests/data/tries/slot_3_runs.sh"
. "$repo/tests/data/tries/slot_3_visit.sh"
enter=13 escape=27 down=40

for damage in \
  "grip Kibbix1.GripTarget=99" \
  "strength Kibbix1.Strength=32767" \
  "breed Kibbix2.Breed=32767" \
  "chest ChestList=|NET_REGULAR|GLOWING_ORB|"; do
  what=${damage%% *}
  set_field=${damage#* }
  (
    . "$repo/tests/data/tries/installation.sh"
    careers="$install/gmdat/sdf/Career.dat"
    cp "$start" "$careers"
    mkdir -p "$out/$what"
    "$inspect" set-career "$careers" --slot 1 --set "ChestList=|NET_REGULAR|" \
      --set "$set_field" --save "$careers"
    play "$what" resume "$repo/tests/data/tries/damaged_career_resume.txt"
    play "$what" tourney "$repo/tests/data/tries/platinum_tourney.txt"
    out="$out/$what"
    visit chest JasperInn 32,24 <<KEYS
$down
$enter retrieve
$escape
KEYS
    "$inspect" career "$careers" > "$out/career-chest.txt"
  )
done
grep -h "Strength\|GripTarget\|Breed:\|ChestList" "$out"/*/career-resume.txt | sort | uniq -c
echo "shots in $out/<damage>/{resume,tourney,chest}"
