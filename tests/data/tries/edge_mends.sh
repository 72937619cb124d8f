#!/bin/sh
# Two faults at the edges of a saved career, in the real game, repeatable as
# one command:
#
#   tests/data/tries/edge_mends.sh [<build folder>] [<output folder>]
#
# Jasper's opening is played first (seed 1), as tests/data/tries/
# jasper_opening.sh plays it: Marigold in slot 3 on Jasper's cell of the
# world map. Then, each in a folder of <output> (default <build>/
# test-output/tries/edge_mends) with its shots:
#   list/   (kibbix-inspect set-career writes her inventory without its
#           leading bar, "NET_REGULAR|KIBBIXTREAT|") edge_mends_list.txt:
#           the inventory opened (inventory.png); the career is saved with
#           the list in its sound form;
#   (run-script stands her in Jasper, no longer a Kennel Club member, and
#   her town copy is removed: the town's own map and its load script, which
#   gives her a task, are read at the next start; set-career gives Pipkin a
#   Strength of 9999 and a base Endurance of 20000)
#   closed/ edge_mends_closed.txt: the message of the mended values is the
#           first thing shown, over an empty screen (told_first.png), and
#           the window is closed on it: every saved file stays as read (her
#           values as read, no task, no town copy);
#   told/   edge_mends_told.txt: the message shows first again (told.png);
#           dismissed, the career is saved mended, then the load script
#           gives her the task, "New Task!" shows (new_task.png) and the
#           window is closed there: the career is saved mended, with its
#           task;
#   again/  edge_mends_again.txt: no message, the town (town.png); the game
#           menu's Quit saves the career, mended and with its task.
# The try fails on an error report, or unless each saved career is as said.
# The careers after each run are in <output>/<run>/career.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/edge_mends}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"

# play <run> <seed> <input script> <expected exit>
play() {
  mkdir -p "$out/$1"
  code=0
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=$2 KV_IDLE_SECONDS=20 KV_MAX_SECONDS=600 \
    KV_INPUT_SCRIPT="$repo/tests/data/tries/$3" "$install/kibbix-viduzir" \
    2> "$out/$1/stderr.txt") || code=$?
  echo "$1: exit $code"
  "$inspect" career "$careers" > "$out/$1/career.txt"
  [ "$code" = "$4" ] || { cat "$out/$1/stderr.txt"; exit 1; }
}
# expect <run> <text>: the career after the run holds the text.
expect() {
  grep -qF -- "$2" "$out/$1/career.txt" || { echo "$1: the career holds no $2"; exit 1; }
}

play opening 1 jasper_opening.txt 0

"$inspect" set-career "$careers" --slot 3 --set "InventoryList=NET_REGULAR|KIBBIXTREAT|" \
  --save "$careers" > /dev/null
play list 3 edge_mends_list.txt 0
expect list 'InventoryList: "|NET_REGULAR|KIBBIXTREAT|"'

"$inspect" run-script "$careers" --slot 3 --data "$install/gmdat" --map Jasper --at 26,46 \
  --line "UNFLAG KENNEL_MEMBER" --save "$careers" > "$out/jasper_place.txt" 2>&1 ||
  { cat "$out/jasper_place.txt"; exit 1; }
rm -f "$install/gmdat/sdf/Map/3.dat"
"$inspect" set-career "$careers" --slot 3 --set Kibbix1.Strength=9999 \
  --set Kibbix1.EnduranceBase=20000 --save "$careers" > /dev/null
# expect_not <run> <text>: the career after the run does not hold the text.
expect_not() {
  ! grep -qF -- "$2" "$out/$1/career.txt" || { echo "$1: the career holds $2"; exit 1; }
}
# A window closed exits with 0 as after a Quit.
play closed 3 edge_mends_closed.txt 0
expect closed "Strength: 9999"
expect closed "EnduranceBase: 20000"
expect_not closed "JOIN_KENNEL_CLUB"
[ ! -f "$install/gmdat/sdf/Map/3.dat" ] || { echo "closed: a town copy was saved"; exit 1; }
play told 3 edge_mends_told.txt 0
expect told "Strength: 5000"
expect told "JOIN_KENNEL_CLUB"
play again 3 edge_mends_again.txt 0
expect again "Strength: 5000"
expect again "JOIN_KENNEL_CLUB"
grep -h "Strength\|EnduranceBase\|InventoryList" "$out"/*/career.txt | sort | uniq -c
echo "shots in $out/{list,closed,told,again}"
