#!/bin/sh
# The story's finale and the Ruderav Edur's pen, played in the real program
# from a career made ready for them, repeatable as one command:
#
#   tests/data/tries/arc_finale.sh [<build folder>] [<output folder>]
#
# So that the try takes seconds (CTest runs it), the career is made ready
# by hand (tests/data/tries/finale_from_autoplay.sh plays the finale from
# a career the autoplayer brought there): the real program plays Jasper's
# opening (tests/data/tries/jasper_opening.txt, seed 1: Marigold in slot 3
# with Pipkin), then kibbix-inspect run-script gives what the ladder would
# have given by then (BEAT_442 and ARC_FINALE flagged, Pipkin's Prowess
# raised 45 times, her injuries healed). Each meeting is then a run of the
# real program (tests/data/tries/arc_meeting.sh: headless, seed 3, a shot
# after every key under <output>/<meeting>/ (k001.png ...)):
#   hesk/        Hesk Vallow's pen by Hoarby's burrow field (28, 33): his
#                greeting and his menu (run, best time, prize, vavudod);
#   celandine/   Celandine Verrow, the champion, on Sallowen (24, 19): her
#                talk, the match details (Candour and Largesse, Prowess
#                6 and 2, the cap 10, no ante), the match declined.
# Then the epilogue (the crowd, SHOWKIB, the Crier's sheet) is
# run alone by run-script
# (<output>/epilogue/, its frames and transcript epilogue.txt). The
# breeder's flags after each meeting go to <output>/career.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/arc_finale}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
. "$repo/tests/data/tries/slot_3_runs.sh"
. "$repo/tests/data/tries/slot_3_visit.sh"
. "$repo/tests/data/tries/arc_meeting.sh"
. "$repo/tests/data/tries/try_scripts.sh"

mkdir -p "$out/opening"
(cd "$out/opening" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir")
set -- "FLAG BEAT_442" "FLAG ARC_FINALE"
i=0
while [ "$i" -lt 45 ]; do set -- "$@" "ENHANCE KIBBIX PROWESS"; i=$((i + 1)); done
try_script arc_ready "$@" "HEAL INJURIES" "HEAL ENDURANCE"
run --map Jasper --script 'msc\arc_ready' > /dev/null
show ready

meeting hesk Hoarby 28,34 "E4"
# The match details are read and the match declined: Enter alone cannot
# play it through (a kibbix knocked down must be told to RECOVER), so the
# epilogue is shown by run-script below.
meeting celandine Sallowen 24,20 "E3 W E4"
"$inspect" career "$careers" > "$out/career_end.txt"
if ! sed -n '/slot 3/,/slot 4/p' "$out/career_end.txt" | grep -q "|Star_Viduzir|"; then
  run --map Sallowen --script 'msc\Epilogue' --frames "$out/epilogue" > "$out/epilogue.txt"
  cat "$out/step_$step.txt" >> "$out/epilogue.txt"
fi
echo "shots in $out"
