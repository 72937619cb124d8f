#!/bin/sh
# The rivals where a player meets them, repeatable as one command:
#
#   tests/data/tries/rival_meetings.sh [<build folder>] [<output folder>]
#
# A new career (seed 3, slot 2) hatches an egg for a kibbix; then, for each
# meeting, kibbix-inspect run-script gives the breeder the flags of that
# point of the story and stands her below the rival's cell, and the real
# program (headless, seeded) continues the career there: the town as its
# load script placed it (arrive.png), the breeder turns up and talks
# (speaks.png), and the talk goes on to its match (match.png: the match
# details panel, or the fielding menu of a friendly match). The talk is also
# run by run-script (talk.txt) and must show the rival's speech.
#   kip_jasper/            Kip Thackett in Jasper after the first victory
#   runa_coppermead/       Runa Kestle's friendly match while the Bronze is open
#   celandine_sallowen/    the champion's finale after the Platinum
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/rival_meetings}
. "$repo/tests/data/tries/new_career.sh"
. "$repo/tests/data/tries/try_scripts.sh"

prepare() {
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" "$@" \
    --save "$careers.next" > "$out/prepare.txt" 2>&1 || { cat "$out/prepare.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
prepare --map Jasper --at 26,22 --line "ADDITEM KIBBIXEGG" --seed 1
prepare --map Jasper --at 26,22 --script 'itm\KIBBIXEGG' --keys "Enter,Enter,1" --seed 1
prepare --map Jasper --at 26,22 --line "ADDCASH 200"

# meet <folder> <town> <rival's cell> <where the breeder stands> <rival's name>
#      <Enter presses to the match> <flags>...
meet() {
  folder=$1 town=$2 rival=$3 stand=$4 name=$5 presses=$6
  shift 6
  mkdir -p "$out/$folder"
  for flag in "$@"; do prepare --map "$town" --at "$stand" --line "FLAG $flag"; done
  prepare --map "$town" --at "$stand" --line "SETPOS $stand"
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map "$town" \
    --at "$stand" --talk "$rival" --answers no --seed 3 > "$out/$folder/talk.txt" 2>&1 ||
    { cat "$out/$folder/talk.txt"; exit 1; }
  grep -q "SPEECH $name:" "$out/$folder/talk.txt" ||
    { echo "$folder: $name does not speak at $town ($rival)"; exit 1; }
  {
    printf 'after frame 370: key 13\nwait 3000 ms\nafter frame +1: key 13\nwait 1000 ms\n'
    printf 'after frame +1: key 40\nwait 1000 ms\nafter frame +1: key 13\nwait 1500 ms\n'
    printf 'after frame +1: shot arrive.png\nwait 3500 ms\n'
    printf 'after frame +1: hold 38\nafter frame +3: release 38\nwait 600 ms\n'
    printf 'after frame +1: key 13\nwait 2500 ms\nafter frame +1: shot speaks.png\n'
    i=0
    while [ "$i" -lt "$presses" ]; do
      printf 'after frame +1: key 13\nwait 1500 ms\n'
      i=$((i + 1))
    done
    printf 'wait 1000 ms\nafter frame +1: shot match.png\n'
  } > "$out/$folder/input.txt"
  cp "$careers" "$install/gmdat/sdf/Career.dat"
  rm -f "$install"/gmdat/sdf/Map/*
  (cd "$out/$folder" && KV_HEADLESS=1 KV_SEED=3 KV_IDLE_SECONDS=3 \
    KV_INPUT_SCRIPT="$out/$folder/input.txt" "$install/kibbix-viduzir") || true
  for shot in arrive speaks match; do
    [ -f "$out/$folder/$shot.png" ] || { echo "$folder: no $shot.png"; exit 1; }
  done
  for flag in "$@"; do prepare --map "$town" --at "$stand" --line "UNFLAG $flag"; done
  echo "met $name: $folder"
}

meet kip_jasper Jasper 18,23 18,24 "Kip Thackett" 3 BEAT_206
meet runa_coppermead Coppermead 41,21 41,22 "Runa Kestle" 2 ARC_BRONZE
meet celandine_sallowen Sallowen 24,19 24,20 "Celandine Verrow" 4 BEAT_442 ARC_FINALE
