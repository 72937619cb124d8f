#!/bin/sh
# Runa Kestle's friendly match refused while the breeder's kibbix is still
# recovering, in the real program, repeatable as one command:
#
#   tests/data/tries/runa_refused.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin, opens the Bronze chapter and talks to Runa in
# Coppermead (41,21): the match, played by the computer on both sides, is
# lost and Pipkin knocked out (lost.txt: her three lines after it). The
# real program continues the career below her (seed 4,
# runa_refused.txt, shots in <output>/run/): the breeder turns up and asks
# her again at once: her greeting (look.png) and offer (offer.png), the
# game's refusal of Pipkin, still recovering, in place of the fielding
# menu (refused.png), and the talk goes on: "Noted. I write
# everything down ..." (noted.png), the fifth map at Maddock and Daughter
# (passes.png) and Hoarby for the Silver (hoarby.png); then the town
# (after.png). The try fails unless the lost match's talk gave the way
# north, the program fought no match, Runa stands unbeaten and Pipkin is
# still out cold in the saved career (<output>/career_after.txt);
# run-script's talk from the same career (refused.txt) must hold the
# refusal and the way north after it.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/runa_refused}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
prepare --map Coppermead --at 41,22 --talk 41,21
sed -n '/MATCH WINNER/,$p' "$out/prepare.txt" > "$out/lost.txt"
prepare --map Coppermead --at 41,22 --line "SETPOS 41,22"

# The way north, as Runa gives it after a match not won.
north() {
  grep -q "SPEECH Runa Kestle: If you come north, the fifth map at Maddock and Daughter" "$1" &&
    grep -q "SPEECH Runa Kestle: I will be in Hoarby for the Silver. Bring two kibbix." "$1"
}
grep -q "MATCH WINNER Runa Kestle" "$out/lost.txt" || { echo "Runa's first match was not lost"; exit 1; }
north "$out/lost.txt" || { echo "no way north after the lost match"; exit 1; }
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --seed 3 --map Coppermead \
  --at 41,22 --talk 41,21 > "$out/refused.txt" 2>&1 || { cat "$out/refused.txt"; exit 1; }
grep -q "^  MESSAGE Pipkin " "$out/refused.txt" && ! grep -q "MATCH WINNER" "$out/refused.txt" ||
  { echo "the talk from the saved career was not refused"; exit 1; }
sed -n '/^  MESSAGE Pipkin /,$p' "$out/refused.txt" > "$out/after_refusal.txt"
north "$out/after_refusal.txt" || { echo "no way north after the refusal"; exit 1; }

play_visit "$repo/tests/data/tries/runa_refused.txt"
"$inspect" career "$careers" | sed -n '/slot 2/,/slot 3/p' > "$out/career_after.txt"
for shot in look offer refused noted passes hoarby after; do
  [ -f "$out/run/$shot.png" ] || { echo "no $shot.png"; exit 1; }
done
! grep -q ': match$' "$out/run/screens.txt" || { echo "a match was fought"; exit 1; }
! grep -q '^  Flags:.*|BEAT_440|' "$out/career_after.txt" || { echo "Runa was beaten"; exit 1; }
endurance=$(awk '/^  Kibbix 1:/ { k = 1 } k && /^    Endurance:/ { print $2; exit }' \
  "$out/career_after.txt")
[ "$endurance" = 1 ] || { echo "Pipkin's Endurance is $endurance, not 1: out cold"; exit 1; }
echo "shots in $out/run"
