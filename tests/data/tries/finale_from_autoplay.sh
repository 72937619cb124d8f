#!/bin/sh
# The finale from a career the autoplayer brought there, played on in the
# real program as a player would, repeatable as one command (about a
# minute):
#
#   tests/data/tries/finale_from_autoplay.sh [<build folder>] [<output folder>]
#
# kibbix-autoplay plays a new career (seed KV_SEED, 10) from the main menu
# along the route to the gate RIVAL_442 (the Kestles beaten on Sallowen)
# and quits there, the game saving the career in slot 1. The real program
# then takes the career up from the main menu; each meeting is a run of it
# (headless, seed 3, tests/data/tries/arc_meeting.sh: the breeder set down
# below the one met, a shot after every key under <output>/<meeting>/):
#   bed/        the Gull's Rest (19, 21): Hal Harrow's bed for the night;
#   maren/      the same counter: his sister Maren dresses the pair's wounds;
#   celandine/  the champion on Sallowen (24, 19): her talk, the match
#               details answered yes, both kibbix fielded, the first turns
#               by Enter (each own command the first the menu offers).
# Then the autoplayer takes the career up from the main menu and plays the
# finale to its end: the match through its screens, the epilogue
# (finale/autoplay.txt, finale/run-<seed>/gate_STAR_VIDUZIR.png). Leaves
# the first run's report and its frame at each gate (autoplay.txt,
# run-<seed>/gate_<NAME>.png), the breeder after each meeting (career.txt)
# and the whole careers file at the end (career_end.txt). Fails when the
# program fails or the finale is not played to its end.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/finale_from_autoplay}
seed=${KV_SEED:-10}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/autoplayed_career.sh"
autoplayed_career RIVAL_442
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
slot=1
. "$repo/tests/data/tries/slot_3_runs.sh"
. "$repo/tests/data/tries/slot_3_visit.sh"
. "$repo/tests/data/tries/arc_meeting.sh"
show autoplayed

# Hal Harrow's menu: the bed first, then Maren's dressing, two rows down,
# for each kibbix in turn (her price asked with its answers: Left picks
# YES), the list then closed.
meeting bed SallowenInn 19,21 "E2 W2 E2"
meeting maren SallowenInn 19,21 "E D2 E3 L E W E W D E L E W E X"
# The champion's three speeches, the match details (Left to YES), the
# fielding menu's third row (both kibbix), then the first turns of the
# match by Enter. Enter alone cannot play a match through (a kibbix
# knocked down must be told to RECOVER), so the meeting ends on the idle
# guard, unsaved, and the autoplayer takes the career on from where the
# meeting began: the finale fought through its screens by its policy, the
# epilogue, the gate STAR_VIDUZIR (finale/autoplay.txt and its frames).
may_idle=celandine
meeting celandine Sallowen 24,20 "E3 W L E D2 E E40"
mkdir -p "$out/finale"
status=0
"$build/tools/kibbix-autoplay/kibbix-autoplay" --career "$careers" --slot 1 --from RIVAL_442 \
  --seed "$seed" --shots --out "$out/finale" > "$out/finale/autoplay.txt" || status=$?
head -4 "$out/finale/autoplay.txt"
"$inspect" career "$out/finale/run-$seed/gmdat/sdf/Career.dat" > "$out/career_end.txt"
echo "report, shots and careers in $out"
exit $status
