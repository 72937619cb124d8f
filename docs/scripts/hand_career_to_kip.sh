#!/bin/sh
# A new career played by keys as a new player would, repeatable as one
# command. Each chunk is an input script (hand_career_to_kip_<n>.txt) for
# the real program, headless and seeded (KV_SEED=11): chunk 0 makes the
# career in slot 1 from the main menu; every later chunk continues it from
# the main menu's Career, plays on, and leaves by the game menu's Quit, which
# saves. The run uses an installation of its own (the program and the data
# folders linked from the build, a careers folder of its own), never the
# build's gmdat. At the end it prints where the career stands and the game
# time (PlayTime, seconds) after each chunk.
#
# So far the play goes from the main menu through Jasper (the Kennel Club,
# Nettle the weabel, Brisk Ottley, Kip Thackett's 5 Coins, Maud Wicket's map,
# the mayor's letter, 8), east over the Kell to Coppermead and the reeve (150
# Coins, three nets, 10), who sends the career to Gammer Pruett by the brook
# before the Match Barn: her "How are matches won?" teaches RECOVER, PREPARE
# and two kibbix at one rival (11). Kip Thackett fields Strut (an unknown
# kibbix, Prowess 1) and Bluster the weabel (2), cap 10, no ante: Nettle (2)
# alone takes Strut to 18 of 23 but is knocked out and loses (12). Sister
# Marrit treats Nettle for 5 Coins (which puts her back on her feet), the
# notice board points to the kennel club in the Guild Hall, and Ysolde Peck
# rehomes Bramble the heesquee (3) for 40 Coins, telling her breed as she
# hands her over (13). Each match answers every screen once it has come up,
# as the chunk's comment before it tells. It does not yet play the second
# match with Kip, Nettle and Bramble together, nor reach Hoarby or Runa
# Kestle.
#
#   docs/scripts/hand_career_to_kip.sh [<build folder>] [<output folder>]
#
# The shots of each chunk go to <output>/<n>/.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/hand_career_to_kip}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"

n=0
while [ -f "$repo/docs/scripts/hand_career_to_kip_$n.txt" ]; do
  mkdir -p "$out/$n"
  code=0
  (cd "$out/$n" && KV_HEADLESS=1 KV_SEED=11 KV_IDLE_SECONDS=20 \
    KV_INPUT_SCRIPT="$repo/docs/scripts/hand_career_to_kip_$n.txt" \
    "$install/kibbix-viduzir") || code=$?
  if [ "$code" != 0 ]; then
    echo "chunk $n: the run stopped with exit $code"
    exit 1
  fi
  "$inspect" career "$careers" > "$out/$n/career.txt"
  echo "chunk $n: $(grep -m1 'PlayTime' "$out/$n/career.txt")"
  n=$((n + 1))
done
echo "where it ended:"
grep -m16 '^  Name\|^  Coins\|^  Victories\|^  Defeats\|^    Name\|^    Prowess\|^    Training:\|^  MapName\|^  TownX\|^  TownY' \
  "$out/$((n - 1))/career.txt"
