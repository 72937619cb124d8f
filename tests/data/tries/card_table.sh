#!/bin/sh
# A try of the card table in The Match Barn of Coppermead, repeatable as one
# command:
#
#   tests/data/tries/card_table.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 5) by the real program, as
# docs/scripts/new_career_slot_2.txt plays it. kibbix-inspect run-script
# then puts the breeder beside Nib Cotter with coins enough and talks to
# him twice: "The usual rules", played with the keyboard, and "House rules"
# with To The Bitter End, The Gambling Rule and No Special Cards, played
# with the mouse; both games are played for the player by the computer's
# policy (--card-play). kibbix-inspect career shows the coins and the
# Shithead_Beat_ flags after. Each run's transcript goes to
# <output>/<n>.txt and its frames (PNG) to <output>/<n>/. It takes about
# three minutes, so CI does not run it.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/card_table}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"

(cd "$out" && KV_HEADLESS=1 KV_SEED=5 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
careers="$out/Career.dat"
cp "$install/gmdat/sdf/Career.dat" "$careers"

inspect="$build/tools/kibbix-inspect/kibbix-inspect"
step=0
seed=5
play() {
  step=$((step + 1))
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map CoppermeadBarn \
    --at 18,24 --seed "$seed" "$@" --frames "$out/$step" --save "$careers.next" \
    > "$out/$step.txt" 2>&1 || { cat "$out/$step.txt"; exit 1; }
  mv "$careers.next" "$careers"
  echo "$step: $*"
}
play --answers yes --line "SETPOS 18,24"
play --answers yes --line "ADDCASH 400"
# Nib's greeting, then "The usual rules"; YES to the ante. Seed 1 is one
# in which the player goes out first, so the Shithead_Beat_ flags are
# raised.
seed=1
play --answers yes --keys None,Enter,Enter --card-play keys --talk 18,23
# "House rules". A key answers each presented frame: None and Enter for
# Nib's greeting (its text, then the wait), Down and Enter to dismiss it,
# None for the redraw; Down and Enter for "House rules"; None, None for the
# redraw and the black frame before the menu. The menu starts on Play!:
# Down to To The Bitter End and Enter, Down to The Gambling Rule and Enter,
# seven Downs to Special Card Rules and Enter; the card options start on
# Back: Up, Up to No Special Cards! and Enter, Down, Down to Back and
# Enter; Down to Play! and Enter. YES to the ante. (Enter answers every
# frame after the list, so a list one key short toggles a house rule for
# ever.)
seed=5
play --answers yes --card-play mouse --talk 18,23 --keys \
  None,Enter,Down,Enter,None,Down,Enter,None,None,Down,Enter,Down,Enter,Down,Down,Down,Down,Down,Down,Down,Enter,Up,Up,Enter,Down,Down,Enter,Down,Enter
grep -h "MESSAGE You \|MESSAGE .* out!\|MESSAGE .* wins!\|MENU HOUSE RULES\|MENU CARD OPTIONS" \
  "$out/3.txt" "$out/4.txt" || true
"$inspect" career "$careers" | grep -i "coins\|flags" | head -5
echo "transcripts and frames in $out"
