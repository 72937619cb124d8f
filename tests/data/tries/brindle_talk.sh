#!/bin/sh
# A try of the script interpreter, repeatable as one command:
#
#   tests/data/tries/brindle_talk.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3) in an installation of its own, by
# docs/scripts/new_career_slot_2.txt: shots of the main menu's sign "Start a
# new career in this slot?" (new_career_sign.png) and its question, and of
# the intro story's first page that names the breeder (intro_edward.png).
# Then kibbix-inspect run-script places that career below the hedger of
# Brindle (SETPOS, saved) and talks to him (--talk 25,20): his talk file
# greets the breeder by name, flags the first meeting, offers a CHOOSE menu
# (the hedges: a nested SCRIPT with its own EXIT), and asks a DECIDE
# question (YES). The transcript and changes go to <output>/talk.txt, the
# frames to <output>/talk/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/brindle_talk}
. "$repo/tests/data/tries/new_career.sh"
run() {
  name=$1
  shift
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map Brindle \
    --save "$careers.next" "$@" > "$out/$name.txt" 2>&1 || { cat "$out/$name.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
run place --line "SETPOS 25,21"
# The keys, wait by wait: the hedger turned to the breeder (a redrawn map,
# no key), his greeting, the first-meeting sign, CHOOSE's redraw, "Ask
# about the hedges", the redraw after it, two signs (the second from the
# nested BrindleLore), "Will you come back tomorrow?", then YES (Left,
# Enter); Enter answers the rest.
run talk --talk 25,20 --trace --frames "$out/talk" \
  --keys None,Enter,Enter,None,Enter,None,Enter,Enter,Left,Enter
cat "$out/talk.txt"
echo "shots in $out, frames in $out/talk"
