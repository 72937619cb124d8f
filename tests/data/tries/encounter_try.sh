#!/bin/sh
# A try of the encounter resolver as a new player meets it: a fresh
# installation, a new career in slot 2 made by the real program (headless,
# seeded), then a wild kibbix met near Jasper, caught with the career's
# regular net and tamed, each step saved as frames; the careers file written
# by the try shows the kibbix in hand 1.
#
#   tests/data/tries/encounter_try.sh <build folder> <output folder>
#
# The same files give the same run every time. The encounter's seed was
# picked so that a wild kibbix comes and the net and the taming succeed.
set -eu
build=$(cd "$1" && pwd)
out=$2
repo=$(cd "$(dirname "$0")/../../.." && pwd)
inspect=$build/tools/kibbix-inspect/kibbix-inspect
encounter_seed=${KV_ENCOUNTER_SEED:-23}

rm -rf "$out"
mkdir -p "$out/install/gmdat/sdf/Map" "$out/frames"
cp "$build/kibbix-viduzir" "$out/install/"
for part in "$build"/gmdat/*; do
  [ "$(basename "$part")" = sdf ] || ln -s "$part" "$out/install/gmdat/"
done

# A new career in slot 2, as the worked example plays it.
(cd "$out/install" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" ./kibbix-viduzir)
"$inspect" career "$out/install/gmdat/sdf/Career.dat" > "$out/career_before.txt"

# The encounter in zone 1, the meadows around Jasper: YES to the offer.
"$inspect" run-script "$out/install/gmdat/sdf/Career.dat" --slot 2 \
  --data "$out/install/gmdat" --encounter 1 --seed "$encounter_seed" \
  --answers yes --frames "$out/frames" --save "$out/Career_after.dat" > "$out/encounter.txt"
"$inspect" career "$out/Career_after.dat" > "$out/career_after.txt"
cat "$out/encounter.txt"
