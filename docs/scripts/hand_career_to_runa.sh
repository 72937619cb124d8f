#!/bin/sh
# A new career played by keys as a new player would, repeatable as one
# command. Each chunk is an input script (hand_career_to_runa_<n>.txt) for
# the real program, headless and seeded (KV_SEED=11): chunk 0 makes the
# career in slot 1 from the main menu; every later chunk continues it from
# the main menu's Career, plays on, and leaves by the game menu's Quit, which
# saves. The run uses an installation of its own (the program and the data
# folders linked from the build, a careers folder of its own), never the
# build's gmdat. At the end it prints where the career stands and the game
# time (PlayTime, seconds) after each chunk.
#
# So far the play goes from the main menu through Jasper (the Kennel Club,
# Nettle the weabel, Brisk Ottley, Maud Wicket's map, the mayor's letter),
# east over the Kell to Coppermead (the reeve, Rollo Oakby's training, the
# surgeon, the kennel club's rehomed kibbix) and loses three matches to Kip
# Thackett at the Match Barn: Nettle alone at Prowess 7 and 8, then Bramble
# (5) and Tansy (3) together. With 2 Coins left (Sorrel Dapple's Little
# ring asks 10), the pair walks itself rested and meets Kip again, each
# kibbix using its second move (RAM, POUNCE): lost (23). Sister Marrit's
# free care mends both (24); rested on the road, the pair loses to Kip a
# fifth time (25). In the tall grass south of the barn, with four nets,
# the first wild kibbix met is a weabel of Prowess 19, over Kip's cap, let
# go (26); mended and rested again, the pair loses to Kip a sixth time
# (27), but one of Kip's kibbix died in it and he lets the pair past: the
# barn's purse of 2,400 Coins and the task for Hoarby (28). Lorrie Maddock
# sells the maps north one by one (100, 250, 500 Coins) (29). Coppermead's
# north road ends at the trees, so the walk leaves by the west gate and
# crosses the foothills and the tundra coast on the world map to Hoarby,
# saying no to the wild kibbix and a fellow breeder met there (30). Tova
# Frostwick's snow runs (150 Coins, Training 400 each) grow Bramble from 5
# to 13 and Tansy from 3 to 12 (31), and the pair beats Runa Kestle's
# Plumb (11) and Quire (10) for 15 Coins under her cap of 25: her 1,000
# Coins and the task for Ochreby (32). It ends there, in Hoarby, with
# Bramble at 13 and Tansy at 13. The matches of 23, 25, 27 and 32 answer
# each command menu at the frame it came up on, as a player watching the
# screen would.
#
#   docs/scripts/hand_career_to_runa.sh [<build folder>] [<output folder>]
#
# The shots of each chunk go to <output>/<n>/.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/hand_career_to_runa}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"

n=0
while [ -f "$repo/docs/scripts/hand_career_to_runa_$n.txt" ]; do
  mkdir -p "$out/$n"
  code=0
  (cd "$out/$n" && KV_HEADLESS=1 KV_SEED=11 KV_IDLE_SECONDS=20 \
    KV_INPUT_SCRIPT="$repo/docs/scripts/hand_career_to_runa_$n.txt" \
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
