#!/bin/sh
# Enter pressed on every frame as the speed bars fill and the command menu
# opens, as a player in a hurry presses it: the menu shows before any move
# is chosen. Repeatable as one command:
#
#   tests/data/tries/menu_unseen_keys.sh [<build folder>] [<output folder>]
#
# The career of tests/data/tries/kip_rematch_at_once.sh (a new breeder with
# Pipkin, standing below Kip Thackett in his barn), continued by the real
# program at seed 4: Kip's greeting and boast, YES to his match, Pipkin
# fielded, then Enter on every frame from the match's first (@FIRST@ below)
# through the clock's bars filling, the turn screen and the command menu's
# opening, until @LAST@; then no key for three seconds, and the window is
# closed. The menu first shows on frame @MENU@ (<output>/run/screens.txt,
# every screen shown with its frame). Its first frames, those a player
# could not have seen yet (kUnseenMenuFrames in src/ui/unseen_menu_input.h),
# take none of the Enters; the first Enter after them chooses Pipkin's
# first move, and the target list follows. Shots in <output>/run/:
# bars_filling.png (the clock a few frames before the menu),
# menu_first_frame.png, menu_last_unseen_frame.png (the menu, its
# highlight on the first move, no move chosen and no message over it),
# move_chosen.png (the frame after the Enter the menu took). The try fails
# unless the menu stays the screen for at least kUnseenMenuFrames frames
# before the next screen (<output>/menu_shown.txt); an Enter that answered
# the menu as it opened would bring the next screen on the frame after its
# first.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/menu_unseen_keys}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
prepare --map CoppermeadBarn --at 29,25 --line "SETPOS 29,25"

unseen=$(sed -n 's/^inline constexpr int kUnseenMenuFrames = \([0-9]*\);$/\1/p' \
  "$repo/src/ui/unseen_menu_input.h")
[ -n "$unseen" ] || { echo "kUnseenMenuFrames not found"; exit 1; }
first=1214
menu=${KV_TRY_MENU:-1372}
last=$((menu + unseen + 20))

# kip_rematch_at_once.txt as far as the fielding, then the Enters, with the
# shots before the Enter of their frame.
mkdir -p "$out/run"
keys="$out/run/keys.txt"
sed -n '1,/shot fielding.png/p' "$repo/tests/data/tries/kip_rematch_at_once.txt" > "$keys"
echo "after frame +1: key 13" >> "$keys"
echo "hurry on" >> "$keys"
awk -v first="$first" -v last="$last" -v menu="$menu" -v unseen="$unseen" 'BEGIN {
    shot[menu - 5] = "bars_filling.png"
    shot[menu] = "menu_first_frame.png"
    shot[menu + unseen - 1] = "menu_last_unseen_frame.png"
    shot[menu + unseen + 1] = "move_chosen.png"
    for (f = first; f <= last; f++) {
      if (f in shot) print "after frame " f ": shot " shot[f]
      print "after frame " f ": key 13"
    }
    print "wait 3000 ms"
    print "after frame +1: shot after.png"
    print "after frame +1: quit"
  }' >> "$keys"
play_visit "$keys"

# The command menu's first frame and the frame of the screen after it.
awk -v unseen="$unseen" '
  / frame [0-9]+ .*: / {
    frame = $3 + 0
    if (opened) { print "the next screen on frame " frame substr($0, index($0, ")") + 1); exit }
    if ($0 ~ /: command menu$/) { opened = frame; print "the command menu on frame " frame }
  }' "$out/run/screens.txt" > "$out/menu_shown.txt"
cat "$out/menu_shown.txt"
opened=$(sed -n 's/^the command menu on frame \([0-9]*\)$/\1/p' "$out/menu_shown.txt")
next=$(sed -n 's/^the next screen on frame \([0-9]*\):.*/\1/p' "$out/menu_shown.txt")
[ -n "$opened" ] && [ -n "$next" ] || { echo "no command menu, or nothing after it"; exit 1; }
[ "$opened" = "$menu" ] ||
  { echo "the command menu first showed on frame $opened, not $menu: the shots missed it"; exit 1; }
[ $((next - opened)) -ge "$unseen" ] ||
  { echo "the command menu was answered $((next - opened)) frames after it opened"; exit 1; }
echo "the command menu showed for $((next - opened)) frames before its move was chosen"
echo "shots in $out/run"
