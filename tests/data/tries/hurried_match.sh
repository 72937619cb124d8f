#!/bin/sh
# Enter pressed on every frame through a match's pages and clock, as a
# player in a hurry presses it, and then the player's first turn: the
# command menu waits. Repeatable as one command:
#
#   tests/data/tries/hurried_match.sh [<build folder>] [<output folder>]
#
# The career and the road of tests/data/tries/fellow_breeder_try.sh (seed
# 11), whose preparation it runs: Cressida challenges on the world map,
# YES, the kibbix fielded. From about the match's first frame (960) Enter is
# pressed on every frame until about frame 1272, near the end of the clock
# before Thistlewaite's first turn: the arena, Cressida's report pages and
# the clock all get Enter after Enter. The command menu first shows on
# frame 1273 (as a run pressing Enter on every frame to the end shows) and
# then gets no key: three seconds later it is still the screen
# (<output>/run/command_menu_waiting.png) and the window is closed. The
# screens shown, with their frames, go to <output>/run/screens.txt; the try
# fails unless the command menu is the last of them, that is unless the
# menu waited (an Enter reaching it would confirm THRASH ABOUT at once and
# the match would go on).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/hurried_match}
rm -rf "$out" && mkdir -p "$out"
first=951
last=1253

# fellow_breeder.txt as far as the fielding, then Enter on every frame.
# The Enters are written for earlier frames than they reach the game on:
# each menu before them, seen before it is given its key, holds the lines
# after that key back by its unseen frames.
input="$out/hurried_match.txt"
sed -n '1,/shot fielding.png/p' "$repo/tests/data/tries/fellow_breeder.txt" > "$input"
echo "after frame +1: key 13" >> "$input"
echo "hurry on" >> "$input"
i=$first
while [ $i -le $last ]; do
  echo "after frame $i: key 13" >> "$input"
  i=$((i + 1))
done
{
  echo "wait 3000 ms"
  echo "after frame +1: shot command_menu_waiting.png"
  echo "after frame +1: quit"
} >> "$input"

KV_TRY_INPUT="$input" sh "$repo/tests/data/tries/fellow_breeder_try.sh" "$build" "$out/run" \
  > "$out/run.txt" 2>&1 || { cat "$out/run.txt"; exit 1; }
grep -n "command menu\|target selection" "$out/run/screens.txt" > "$out/menu_waited.txt" || true
shown=$(grep -v '^$' "$out/run/screens.txt" | tail -1)
case "$shown" in
  *"command menu"*) echo "the command menu waited: $shown" | tee -a "$out/menu_waited.txt" ;;
  *)
    echo "the command menu did not wait; the last screen: $shown"
    exit 1
    ;;
esac
