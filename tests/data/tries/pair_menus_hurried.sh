#!/bin/sh
# Both kibbix fielded and Enter pressed on every frame of the match, as a
# player in a hurry presses it through every page, wait and clock: no
# command menu takes a key in its first frames, the second kibbix's menu
# after the first's move no more than any. Repeatable as one command:
#
#   tests/data/tries/pair_menus_hurried.sh [<build folder>] [<output folder>]
#
# The career of tests/data/tries/menu_unseen_keys.sh (a new breeder with
# Pipkin, below Kip Thackett in his barn), with Tansy, a young lupi, given
# in hand 2, continued by the real program at seed 4: Kip's greeting and
# boast, YES to his match, "Field Both Kibbix" (fielding.png shows the
# menu), then Enter on every frame for @FRAMES@ frames, and the window is
# closed. Each Enter that a command menu takes chooses its first move and
# the first target. The screens shown, with their frames, go to
# <output>/run/screens.txt; <output>/menus_shown.txt lists every command
# menu with the frames it stayed the screen. The try fails unless there
# were command menus for both kibbix (at least four) and every one stayed
# for at least kUnseenMenuFrames frames (src/ui/unseen_menu_input.h): a
# menu answered as it opened gives way to the next screen sooner.
# Shots in <output>/run/: fielding.png, match_over.png (the frame after the
# last Enter).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/pair_menus_hurried}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
give_tansy
prepare --map CoppermeadBarn --at 29,25 --line "SETPOS 29,25"

unseen=$(sed -n 's/^inline constexpr int kUnseenMenuFrames = \([0-9]*\);$/\1/p' \
  "$repo/src/ui/unseen_menu_input.h")
[ -n "$unseen" ] || { echo "kUnseenMenuFrames not found"; exit 1; }
frames=${KV_TRY_FRAMES:-5000}

# kip_rematch_at_once.txt as far as the fielding menu, "Field Both Kibbix"
# (the third entry), then the Enters.
mkdir -p "$out/run"
keys="$out/run/keys.txt"
sed -n '1,/shot fielding.png/p' "$repo/tests/data/tries/kip_rematch_at_once.txt" > "$keys"
{
  echo "after frame +1: key 40"
  echo "after frame +2: key 40"
  echo "after frame +2: key 13"
  echo "hurry on"
  i=0
  while [ $i -lt "$frames" ]; do
    echo "after frame +1: key 13"
    i=$((i + 1))
  done
  echo "after frame +1: shot match_over.png"
  echo "after frame +1: quit"
} >> "$keys"
play_visit "$keys"

# Every command menu: the frame it opened on and the frames it stayed.
awk '
  / frame [0-9]+ .*: / {
    frame = $3 + 0
    if (opened) { print "a command menu on frame " opened " stayed " (frame - opened) " frames"; opened = 0 }
    if ($0 ~ /: command menu$/) opened = frame
  }' "$out/run/screens.txt" > "$out/menus_shown.txt"
cat "$out/menus_shown.txt"
menus=$(grep -c 'a command menu' "$out/menus_shown.txt" || true)
early=$(awk -v unseen="$unseen" '$8 + 0 < unseen' "$out/menus_shown.txt" | wc -l)
echo "command menus: $menus, answered within their first $unseen frames: $early"
[ "$menus" -ge 4 ] || { echo "too few command menus: was the pair fielded?"; exit 1; }
[ "$early" = 0 ] || { echo "a command menu took a key before it could be seen"; exit 1; }
echo "shots in $out/run"
