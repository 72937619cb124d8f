#!/bin/sh
# Ochreby and Sallowen as a player meets them, repeatable as one command:
#
#   tests/data/tries/sea_towns.sh [<build folder>] [<output folder>]
#
# In an installation of its own: a new career made in the real game (slot
# 2), given map level 5 and 1100 Coins and set down on the desert coast
# south of Ochreby by kibbix-inspect run-script (the long road from Jasper
# belongs to the land towns); then tests/data/tries/sea_towns.txt plays it
# headless: Ochreby's gate and signpost, a cider across the Red Lantern's
# counter, the sea chart and the ferry to
# Sallowen, Sallowen's signpost and the ferry back, a ship bought, brought
# round to the quay, boarded and docked. After it, run-script shows a storm
# at sea and the shipwright mending the damage, and
# tests/data/tries/sea_towns_ship.txt sails the ship onto Sallowen's quay
# and walks into the village; there run-script buys the cottage and opens
# its door, shakes a bush and finds the sea's bottle. Shots, frames and the career end up in <output>
# (default <build>/test-output/tries/sea_towns).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/sea_towns}
rm -rf "$out" && mkdir -p "$out/shots" "$out/frames"
. "$repo/tests/data/tries/installation.sh"
cd "$install"
KV_HEADLESS=1 KV_SEED=7 KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" \
  ./kibbix-viduzir > /dev/null
I="$build/tools/kibbix-inspect/kibbix-inspect"
run() { "$I" run-script gmdat/sdf/Career.dat --slot 2 --data gmdat --save gmdat/sdf/Career.dat "$@"; }
run --map Jasper --line LEAVETOWN > /dev/null
for level in 1 2 3 4 5; do run --line CARTOGRAPHY > /dev/null; done
run --line "ADDCASH 1000" > /dev/null
run --line "SETWORLDPOS 131,370" > /dev/null
(cd "$out/shots" && KV_HEADLESS=1 KV_SEED=7 KV_IDLE_SECONDS=${KV_IDLE_SECONDS:-20} \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/sea_towns.txt" "$install/kibbix-viduzir") || true
"$I" career gmdat/sdf/Career.dat > "$out/career_after_play.txt"
# Aboard, a storm at sea drives the ship off; the breeder docks where she
# lands, and the shipwright mends her.
run --line BOARDSHIP --keys "Enter,Enter" > "$out/board.txt"
run --line "SCRIPT SeaStorm" --frames "$out/frames/storm" > "$out/storm.txt"
run --line DOCK > /dev/null
run --map Ochreby --at 45,34 --talk 46,34 --keys "Enter,Enter,Enter,Enter,Enter,Enter" \
  --frames "$out/frames/mend" > "$out/mend.txt"
# By own ship: aboard again and set down one cell west of Sallowen's quay,
# then tests/data/tries/sea_towns_ship.txt docks there and walks in.
run --map Ochreby --line LEAVETOWN > /dev/null
run --line BOARDSHIP --keys "Enter,Enter" > /dev/null
run --line "SETPOS 389,362" > /dev/null
run --line "SETWORLDPOS 389,362" > /dev/null
(cd "$out/shots" && KV_HEADLESS=1 KV_SEED=7 KV_IDLE_SECONDS=${KV_IDLE_SECONDS:-20} \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/sea_towns_ship.txt" "$install/kibbix-viduzir") || true
# On Sallowen: Lettice Gorm sells Sea Pink Cottage, whose door then opens;
# a bush on the green is shaken; the bottle of the southern sea is found.
run --map Sallowen --at 33,42 --talk 34,42 --keys "Enter,Enter,Enter,Enter,Enter,Enter" \
  --frames "$out/frames/cottage" > "$out/cottage.txt"
run --map Sallowen --at 33,40 --line "SCRIPT SallowenCottageDoor" --frames "$out/frames/door" \
  > "$out/door.txt"
run --map Sallowen --at 14,15 --line "SCRIPT SHAKEBUSH" --seed 3 > "$out/bush.txt"
run --map Sallowen --line "SCRIPT SeaBottle" > "$out/bottle.txt"
cp gmdat/sdf/Career.dat "$out/Career.dat"
"$I" career "$out/Career.dat" > "$out/career.txt"
echo "shots, frames and career in $out"
