#!/bin/sh
# "Not today" to Vessa Crane in Coppermead ends the talk with her farewell
# and starts no match, in the real program, repeatable as one command:
#
#   tests/data/tries/vessa_not_today.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin and opens the Bronze chapter, and the breeder
# stands below Vessa (20,34). The real program continues it at seed 4
# (vessa_not_today.txt, shots in <output>/run/): her greeting (look.png),
# her choice of "A match", "Both of yours against mine" and "Not today"
# (choose.png), "Not today" highlighted (not_today.png) and taken, her
# "Another time, then." (farewell.png), and the town (after.png). The try
# fails unless no match began
# and the saved career (<output>/career_after.txt) holds the Coins,
# Bravado, victories and defeats it had; "Not today" once opened the
# fielding menu, and the next Enter fielded Pipkin.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/vessa_not_today}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
prepare --map Coppermead --at 20,34 --line "SETPOS 20,34"
"$inspect" career "$careers" > "$out/career_before.txt"

play_visit "$repo/tests/data/tries/vessa_not_today.txt"
"$inspect" career "$careers" > "$out/career_after.txt"

for shot in choose not_today farewell after; do
  [ -f "$out/run/$shot.png" ] || { echo "the shot $shot.png is missing"; exit 1; }
done
no_match_played "$out/run" "$out/career_before.txt" "$out/career_after.txt"
echo "shots in $out/run"
