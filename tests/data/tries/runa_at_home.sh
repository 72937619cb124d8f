#!/bin/sh
# Where Hettie Rime says Runa Kestle stands, followed in the real program,
# repeatable as one command:
#
#   tests/data/tries/runa_at_home.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script opens
# the Silver chapter (Kip beaten) and stands the breeder in Hoarby's inn,
# the Frozen Kettle, east of Hettie Rime. The real program continues it
# (seed 4, runa_at_home.txt, shots in <output>/run/): Hettie's words, then
# the walk they give, out of the inn and to the bench in the north-east of
# town, facing Runa (runa_spot.png). The try fails unless Hettie's words
# (run-script, hettie.txt) say so, the walk ends on the cell below Runa's,
# and a talk from there (run-script, runa.txt) is Runa's greeting.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/runa_at_home}
. "$repo/tests/data/tries/new_career.sh"
for line in "FLAG LETTER_ANSWERED" "FLAG BEAT_431" "FLAG ARC_SILVER"; do
  prepare --map HoarbyInn --line "$line"
done
prepare --map HoarbyInn --at 22,22 --line "SETPOS 22,22"
# What Hettie says, as run-script shows it.
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --seed 3 --map HoarbyInn \
  --at 22,22 --talk 21,22 > "$out/hettie.txt" 2>&1 || { cat "$out/hettie.txt"; exit 1; }
grep -q "SPEECH Hettie Rime: Runa, when she is home, stands by the bench in the north-east of town" \
  "$out/hettie.txt" || { echo "Hettie does not say where Runa stands"; cat "$out/hettie.txt"; exit 1; }

mkdir -p "$out/run"
cp "$careers" "$install/gmdat/sdf/Career.dat"
cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat"
(cd "$out/run" && KV_HEADLESS=1 KV_SEED=4 KV_TRACE_SCREENS=1 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/runa_at_home.txt" "$install/kibbix-viduzir" \
  2> "$out/run/screens.txt") ||
  { echo "the run failed: exit $?"; tail -3 "$out/run/screens.txt"; exit 1; }
cp "$install/gmdat/sdf/Career.dat" "$careers"
"$inspect" career "$careers" | sed -n '/slot 2/,/slot 3/p' > "$out/career_after.txt"
for shot in inn hettie1 hettie2 outside east runa_spot; do
  [ -f "$out/run/$shot.png" ] || { echo "no $shot.png"; exit 1; }
done
field() { sed -n "s/^ *$1: //p" "$out/career_after.txt" | head -1; }
where="$(field MapName) $(field TownX),$(field TownY)"
echo "the walk ended at $where"
[ "$where" = '"HOARBY" 41,19' ] || { echo "not below Runa's cell (41, 18)"; exit 1; }
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --seed 3 --map Hoarby \
  --at 41,19 --talk 41,18 --answers no > "$out/runa.txt" 2>&1 || { cat "$out/runa.txt"; exit 1; }
grep -q "SPEECH Runa Kestle: You came north." "$out/runa.txt" ||
  { echo "Runa does not stand there"; cat "$out/runa.txt"; exit 1; }
echo "shots in $out/run"
