#!/bin/sh
# An ambush on the world map while one kibbix is out cold, in the real
# program, repeatable as one command:
#
#   tests/data/tries/ambush_out_cold.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3, tests/data/tries/new_career.sh);
# kibbix-inspect gives it its first map, puts two young heesquees in hand,
# Pip and Bruise, and a kib-nip pendant round the breeder's neck (the flag
# that draws harmless wild kibbix to attack), and set-career leaves Pip
# with a base Endurance of 1, so that she stays out cold however far the
# breeder walks. The breeder stands on Jasper's START cell. The real
# program (seed ${KV_TRY_SEED:-7}) continues with ambush_out_cold.txt:
# out by the south road and south on the world map until a wild kibbix
# ambushes the breeder (ambushed.png); the panel then says "Pip is out cold
# and cannot defend you!" (out_cold.png). Bruise has come to: set-career
# leaves him at 20 of his 10,000 Endurance, far short of the half a match
# needs (the road gives some back on the way), with the Agility to beat his
# roll, and he leaps to the breeder's defence (defence.png) and takes the
# blow (hit.png, hit_where.png). Back on the world map (after.png), the
# game menu's Quit. The try fails unless Pip, who stayed back, is still in
# hand 1, out cold and unhurt, and Bruise was hit and the breeder not.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/ambush_out_cold}
. "$repo/tests/data/tries/new_career.sh"
prepare --line "CARTOGRAPHY"
prepare --line "FLAG Wearing_KibnipPendant"
give() {
  "$inspect" give-kibbix "$careers" --slot 2 --breed HEESQUEE --level 3 --seed 5 \
    "$@" --save "$careers" >> "$out/prepare.txt" 2>&1 || { cat "$out/prepare.txt"; exit 1; }
}
give --hand 1 --name Pip
give --hand 2 --name Bruise
"$inspect" set-career "$careers" --slot 2 --set Kibbix1.EnduranceBase=1 \
  --set Kibbix1.Endurance=1 --set Kibbix2.EnduranceBase=10000 --set Kibbix2.Endurance=20 \
  --set Kibbix2.Agility=400 --save "$careers" >> "$out/prepare.txt"
prepare --map Jasper --line "SETPOS 0,0"
"$inspect" career "$careers" > "$out/career_before.txt"

mkdir -p "$out/run"
cp "$careers" "$install/gmdat/sdf/Career.dat"
(cd "$out/run" && KV_HEADLESS=1 KV_SEED=${KV_TRY_SEED:-7} KV_TRACE_SCREENS=1 \
  KV_INPUT_SCRIPT="${KV_TRY_INPUT:-$repo/tests/data/tries/ambush_out_cold.txt}" \
  "$install/kibbix-viduzir" 2> "$out/run/screens.txt") ||
  { echo "the run failed: exit $?"; tail -3 "$out/run/screens.txt"; exit 1; }
"$inspect" career "$install/gmdat/sdf/Career.dat" > "$out/career_after.txt"
grep -q '^  Flags: .*|INJURED|' "$out/career_after.txt" &&
  { echo "the breeder was hurt: nobody defended"; exit 1; }
hand() { sed -n "/^  Kibbix $1:/,/^  Kibbix $(($1 + 1)):/p" "$out/career_after.txt"; }
hand 1 | grep -q 'Name: "Pip"' || { echo "Pip is not in hand 1"; exit 1; }
hand 1 | grep -q '^    Endurance: 1$' || { echo "Pip's Endurance changed"; exit 1; }
hand 1 | grep 'BodyTable' | grep -q ' [1-9][0-9]*/[0-9]' && { echo "Pip was hurt"; exit 1; }
hand 2 | grep 'BodyTable' | grep -q ' [1-9][0-9]*/[0-9]' || { echo "Bruise took no blow"; exit 1; }
echo "Pip stayed back out cold; Bruise defended and took the blow. Shots in $out/run"
