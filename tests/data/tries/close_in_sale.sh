#!/bin/sh
# The window closed during Tobin's sale, then the opening finished, as one
# repeatable command:
#
#   tests/data/tries/close_in_sale.sh [<build folder>] [<output folder>]
#
# Run 1 (KV_HEADLESS=1 KV_SEED=7) plays Jasper's opening as
# tests/data/tries/jasper_opening.txt does, up to the message "You bought
# Pipkin the ...!" of the first kibbix, and closes the window there ("quit"). The
# careers file must then hold the career as last saved before the sale: 100
# Coins, no kibbix and no BOUGHT_FIRST_KIBBIX. Run 2 (KV_SEED=1, the seed the
# opening's keys are written for: the match's pages depend on it) continues slot 3 where
# that save left it (at the Kennel Club's desk) and plays the rest of the
# opening: the sale again, Brisk's match, Maud's map, the inn, and out of
# Jasper's south gate onto the world map. The careers as saved after each
# run are printed by kibbix-inspect to <output>/career_after_close.txt and
# career_after_continue.txt; the shots of each run go to <output>/close and
# <output>/continue.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/close_in_sale}
rm -rf "$out" && mkdir -p "$out/close" "$out/continue"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"
opening="$repo/tests/data/tries/jasper_opening.txt"

# Run 1: the opening up to the sale's message, then the window closes.
sed -n '1,/shot bought.png/p' "$opening" > "$out/close.txt"
echo "after frame +1: quit" >> "$out/close.txt"
(cd "$out/close" && KV_HEADLESS=1 KV_SEED=7 KV_INPUT_SCRIPT="$out/close.txt" \
  "$install/kibbix-viduzir") || { echo "run 1 failed: exit $?"; exit 1; }
"$inspect" career "$careers" > "$out/career_after_close.txt"

# Run 2: the title, Career, slot 3 (continued), then the opening from
# Tobin's pens on.
sed -n '1,/shot career_slots.png/p' "$opening" > "$out/continue.txt"
cat >> "$out/continue.txt" <<'SCRIPT'
after frame +1: key 13
# The Kennel Club as last saved, its banner shown.
wait 5000 ms
after frame +1: shot resumed.png
SCRIPT
sed -n '/# Tobin Hollin by the pens/,$p' "$opening" >> "$out/continue.txt"
(cd "$out/continue" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$out/continue.txt" "$install/kibbix-viduzir") ||
  { echo "run 2 failed: exit $?"; exit 1; }
"$inspect" career "$careers" > "$out/career_after_continue.txt"

for run in close continue; do
  echo "after $run:"
  grep -n "Name\b\|MapName\|MapLevel\|Coins\|Flags" "$out/career_after_$run.txt" | head -40
done
echo "shots in $out"
