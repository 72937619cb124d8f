#!/bin/sh
# A try of the venues beside the story, repeatable as one command:
#
#   tests/data/tries/venues.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 5) by the real program, as
# docs/scripts/new_career_slot_2.txt plays it. kibbix-inspect run-script
# then visits, on that career: Hettie Rime in Hoarby's inn, who refuses a
# breeder who has not beaten Ossie Crumb; Ossie Crumb's table of two in
# Jasper's inn, played for the player by the computer's policy
# (--card-play keys) until the player goes out first; Hettie again, who now
# deals (the ante answered NO); Hesk Vallow's "Buy a vavudod" (Scurry, 100
# Coins) and "Claim a prize" after a best score of 27 (two rungs: 140
# Coins, three treats and a kib-nip pouch); Sorrel Dapple's rings before
# and after the Silver tourney; Rudd Kessing's harbour pit in Ochreby.
# Each run's transcript goes to <output>/<n>.txt and its frames (PNG) to
# <output>/<n>/; the try stops with an error when a visit does not show
# what it should.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/venues}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"

(cd "$out" && KV_HEADLESS=1 KV_SEED=5 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
careers="$out/Career.dat"
cp "$install/gmdat/sdf/Career.dat" "$careers"

inspect="$build/tools/kibbix-inspect/kibbix-inspect"
step=0
frames=yes
play() {
  step=$((step + 1))
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" "$@" \
    ${frames:+--frames "$out/$step"} --save "$careers.next" > "$out/$step.txt" 2>&1 ||
    { cat "$out/$step.txt"; exit 1; }
  mv "$careers.next" "$careers"
  echo "$step: $*"
}
shows() {
  grep -q "$1" "$out/$step.txt" || { echo "step $step does not show: $1"; exit 1; }
}
flags() { "$inspect" career "$careers" | grep -m1 "Flags:"; }

play --answers yes --line "ADDCASH 900"
# Hettie Rime deals only to a breeder who has beaten Ossie Crumb.
play --map HoarbyInn --at 22,22 --talk 21,22 --answers no
shows "SPEECH Hettie Rime: My table is for players who have beaten Ossie Crumb or Runa Kestle first"
# Ossie Crumb's table of two: "Deal me in", YES to the ante of 50 Coins,
# the game played by the policy; again on the next seed until a win. Only
# the first game's frames are kept (a game writes some 750).
for seed in 1 2 3 4 5 6 7 8; do
  play --map JasperInn --at 21,22 --talk 20,22 --answers yes --card-play keys --seed "$seed"
  shows "SIGN Ante 50 Coins on a game of Shithead?"
  frames=
  if flags | grep -q "SHITHEAD_BEAT_460"; then break; fi
done
frames=yes
flags | grep -q "SHITHEAD_BEAT_460" || { echo "Ossie Crumb was never beaten"; exit 1; }
shows "SPEECH Ossie Crumb: Well played!"
play --map HoarbyInn --at 22,22 --talk 21,22 --answers no
shows "SIGN Ante 25 Coins on a game of Shithead?"
# Hesk Vallow: the fourth entry sells Scurry, the third pays the rungs.
play --map Hoarby --at 28,34 --talk 28,33 --answers yes --keys None,Enter,Enter,None,Down,Down,Down,Enter
shows "SPEECH Hesk Vallow: Keep her away from the fences."
play --answers yes --line "FLAG Dash_Score=27"
play --map Hoarby --at 28,34 --talk 28,33 --answers yes --keys None,Enter,Enter,None,Down,Down,Enter
shows "SPEECH Hesk Vallow: Twenty-five in a train!"
shows "SPEECH Hesk Vallow: Ten in a train!"
# Sorrel Dapple's rings: two, then three after the Silver tourney (the
# details answered NO).
play --map CoppermeadBarn --at 25,18 --talk 25,17 --answers no
shows "MENU CHOOSE: Little ring (Prowess 15) | Open ring (Prowess 30) | Not today"
play --answers yes --line "FLAG Won_Silver"
play --map CoppermeadBarn --at 25,18 --talk 25,17 --answers no --keys None,Enter,Enter,None,Enter,None,Enter,Enter,None,None,Down,Down,Enter
shows "Big ring (Prowess 50)"
shows "The maximum prowess level for this match is {BOLD:TRUE}50"
# Rudd Kessing's harbour pit: level 40 before the Gold tourney.
play --map Ochreby --at 27,23 --talk 27,22 --answers no
shows "The maximum prowess level for this match is {BOLD:TRUE}40"
"$inspect" career "$careers" | grep -E "Coins|Flags|Inventory" | head -4
echo "every visit showed what it should; transcripts and frames in $out"
