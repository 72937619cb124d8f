#!/bin/sh
# A fellow breeder met on the world map and beaten, repeatable as one
# command:
#
#   tests/data/tries/fellow_breeder_try.sh [<build folder>] [<output folder>]
#
# The career of tests/data/tries/fellow_breeder_career.sh (a RAMBAR raised
# nineteen levels in hand) stands on Jasper's START cell. The game (seed
# ${KV_TRY_SEED:-11}) continues slot 2 with tests/data/tries/fellow_breeder.txt:
# out by the south road, south on the world until a fellow breeder
# challenges, the challenge taken, the match played through the command
# menu and the target list to the victory screen, the ante won, back on
# the world map, the world menu's Quit. The shots go to <output>; the
# career as saved before and after, as kibbix-inspect prints it, to
# <output>/career_*.txt (the autosave after the match holds the injuries,
# the match's flags and the ante).
set -e
seed=${KV_TRY_SEED:-11}
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/fellow_breeder}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"

. "$repo/tests/data/tries/fellow_breeder_career.sh"

(cd "$out" && KV_HEADLESS=1 KV_SEED=$seed KV_TRACE_SCREENS=1 \
  KV_INPUT_SCRIPT="${KV_TRY_INPUT:-$repo/tests/data/tries/fellow_breeder.txt}" \
  "$install/kibbix-viduzir" 2> "$out/screens.txt") ||
  { echo "the run failed: exit $?"; cat "$out/screens.txt"; exit 1; }
"$inspect" career "$careers" > "$out/career_after.txt"
grep -n "Coins\|MapName\|Flags\|WorldX\|WorldY" "$out/career_after.txt" | head -20
sed -n '/Kibbix 1/,/Prowess/p' "$out/career_after.txt"
echo "shots in $out"
