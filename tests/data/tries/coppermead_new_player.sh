#!/bin/sh
# What a new breeder meets in Coppermead before Kip Thackett's barn, in the
# real program, repeatable as one command:
#
#   tests/data/tries/coppermead_new_player.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin, opens the Bronze chapter and stands the breeder
# in Coppermead with 100 Coins. Then the real program continues it (a
# visit each, shots in <output>/<visit>/): Ysolde Peck rehomes Tansy the
# lupi and writes her breed in the breeder's book (no chooser: the new one
# is the one she means); Gammer Pruett tells how matches are won; with the
# purse down to 2 Coins, Bettine Roke gives a night's work for 20; Kip
# Thackett's match details show his pair and the cap. Between the visits
# kibbix-inspect prints the careers file (<output>/<visit>.career.txt); a
# wild encounter of the meadows round Coppermead (zone 10) is met by
# run-script (<output>/meadow/), and the zones round the town's gate are
# printed (<output>/zones.txt: "." no roaming breeders, "f" breeders).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/coppermead_new_player}
. "$repo/tests/data/tries/new_career.sh"
# visit <name> <map> <x>,<y> <keys file>: the real program continues the
# career on that cell, faces up, uses what is there and plays the keys.
visit() {
  prepare --map "$2" --at "$3" --line "SETPOS $3"
  mkdir -p "$out/$1"
  awk -v keys="$repo/tests/data/tries/$4" '$0 == "@DISMISS@" {
      while ((getline line < keys) > 0) print line; next } { print }' \
    "$repo/docs/scripts/land_towns_visit.txt" > "$out/$1/input.txt"
  cp "$careers" "$install/gmdat/sdf/Career.dat"
  cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=3 KV_TRACE_SCREENS=1 \
    KV_INPUT_SCRIPT="$out/$1/input.txt" "$install/kibbix-viduzir" 2> "$out/$1/screens.txt") ||
    { echo "visit $1 failed: exit $?"; tail -3 "$out/$1/screens.txt"; exit 1; }
  cp "$install/gmdat/sdf/Career.dat" "$careers"
  cp "$install/gmdat/sdf/Map/2.dat" "$out/Map/2.dat"
  "$inspect" career "$careers" > "$out/$1.career.txt"
  echo "visit $1: $2 ($3)"
}
prepare_bronze_chapter
prepare --map Coppermead --line "TAX 100"
prepare --map Coppermead --line "ADDCASH 100"
visit ysolde CoppermeadHall 24,20 coppermead_new_player_ysolde.txt
visit gammer Coppermead 40,28 coppermead_new_player_gammer.txt
prepare --map Coppermead --line "TAX 100"
prepare --map Coppermead --line "ADDCASH 2"
visit bettine CoppermeadInn 19,20 coppermead_new_player_bettine.txt
visit kip CoppermeadBarn 29,25 coppermead_new_player_kip.txt
mkdir -p "$out/meadow"
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --encounter 10 --seed 23 \
  --answers no --frames "$out/meadow" > "$out/meadow.txt" 2>&1
"$inspect" world 280 238 300 258 "$install/gmdat/map/world.dat" |
  awk -F'[(), ]+' '/zone/ { z = $7; c = (z ~ /^(1|2|3|4|5|6|12|13|14|15|16|17|18|20|21|22|23|24|25|26|27|32|38|39|40|43|50|59|110|111|112|113|114)$/) ? "f" : "."
      row[$3] = row[$3] c } END { for (y = 238; y <= 258; y++) print y, row[y] }' > "$out/zones.txt"
grep -E "KnownBreeds|Coins|Kibbix [12]:|  Name|  Breed:" "$out/bettine.career.txt" | head -12
cat "$out/zones.txt"
