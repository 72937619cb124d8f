#!/bin/sh
# A try of the items as a new player meets them: a fresh installation, a new
# career in slot 2 made by the real program (headless, seeded), then the use
# scripts of a few items run for that career in Jasper, as the inventory's
# "Examine / Use" runs them, each with its frames saved: the camping kit
# (refused in town), the first map (its document, two pages), the torch lit
# and snuffed, the kib-nip pendant put on and the lookout's ring put on, an
# elixir and a treat (refused and declined: no kibbix yet), and a stimulant
# pill (no kibbix either).
#
#   docs/scripts/items_try.sh <build folder> <output folder>
#
# The same files give the same run every time.
set -eu
build=$(cd "$1" && pwd)
out=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)
inspect=$build/tools/kibbix-inspect/kibbix-inspect

rm -rf "$out"
mkdir -p "$out/install/gmdat/sdf/Map"
cp "$build/kibbix-viduzir" "$out/install/"
for part in "$build"/gmdat/*; do
  [ "$(basename "$part")" = sdf ] || ln -s "$part" "$out/install/gmdat/"
done

# A new career in slot 2, as the worked example plays it.
(cd "$out/install" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" ./kibbix-viduzir)
careers="$out/install/gmdat/sdf/Career.dat"

use() {
  item=$1
  shift
  mkdir -p "$out/$item"
  echo "== $item"
  "$inspect" run-script "$careers" --slot 2 --data "$out/install/gmdat" --map Jasper \
    --script "itm\\$item" --frames "$out/$item" --save "$out/$item.dat" "$@"
}

use CAMPINGEQUIPMENT
use WORLDMAP1
use TORCHLIGHT
careers="$out/TORCHLIGHT.dat"
use TORCHLIGHT
use KIBNIPPENDANT
careers="$out/KIBNIPPENDANT.dat"
use THEONERING
use ELIXIR_STRENGTH
use KIBBIXTREAT --answers yes
use PILL_STAMINA
