#!/bin/sh
# A new breeder takes a kibbix from Ysolde Peck's pens and finds her breed
# known, in the real program, repeatable as one command:
#
#   tests/data/tries/ysolde_rehoming.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin the heesquee from Tobin Hollin and stands the breeder before
# Ysolde Peck's counter in Coppermead's hall with 100 Coins. The real
# program continues it (ysolde_rehoming.txt, shots in <output>/ysolde/):
# "Take in a rehomed kibbix", "Take Tansy the lupi", YES, and Enter at
# every word after it; no kibbix chooser opens, Ysolde names the lupi and
# its page shows; then 2 opens Tansy's status screen, which names her
# breed. The try fails unless the careers file after it
# (<output>/career.txt) holds the lupi (7) among the known breeds: had a
# chooser opened, the Enter after her words would have picked Pipkin, whose
# breed is known, and the lupi would have stayed unknown.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/ysolde_rehoming}
. "$repo/tests/data/tries/new_career.sh"
prepare --map JasperKennelClub --talk 25,19
prepare --map JasperKennelClub --talk 20,23
prepare --map Coppermead --line "TAX 100"
prepare --map Coppermead --line "ADDCASH 100"
prepare --map CoppermeadHall --at 24,20 --line "SETPOS 24,20"
mkdir -p "$out/ysolde"
awk -v keys="$repo/tests/data/tries/ysolde_rehoming.txt" '$0 == "@DISMISS@" {
    while ((getline line < keys) > 0) print line; next } { print }' \
  "$repo/docs/scripts/land_towns_visit.txt" > "$out/ysolde/input.txt"
cp "$careers" "$install/gmdat/sdf/Career.dat"
cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat"
(cd "$out/ysolde" && KV_HEADLESS=1 KV_SEED=3 KV_TRACE_SCREENS=1 \
  KV_INPUT_SCRIPT="$out/ysolde/input.txt" "$install/kibbix-viduzir" 2> "$out/ysolde/screens.txt") ||
  { echo "the visit failed: exit $?"; tail -3 "$out/ysolde/screens.txt"; exit 1; }
"$inspect" career "$install/gmdat/sdf/Career.dat" > "$out/career.txt"
grep -E "KnownBreeds|Kibbix [12]:|  Name|  Breed:" "$out/career.txt" | head -8
grep -q "KnownBreeds: .*|7|" "$out/career.txt" || { echo "the lupi is not known"; exit 1; }
for shot in offer words identified identified_2 breed_page status; do
  [ -f "$out/ysolde/$shot.png" ] || { echo "no shot $shot.png"; exit 1; }
done
echo "shots in $out/ysolde"
