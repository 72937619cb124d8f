#!/bin/sh
# A fellow breeder met on the world map and beaten, repeatable as one
# command:
#
#   tests/data/tries/fellow_breeder_try.sh [<build folder>] [<output folder>]
#
# As tests/data/tries/leave_jasper.sh: a new career (seed 7,
# docs/scripts/new_career_slot_2.txt) in an installation of its own,
# kibbix-inspect run-script giving it its first map. Then it hatches a
# kibbix egg in the Jasper Kennel Club (as creature_screens.sh does), a
# training script of the try's own (try_scripts.sh) raises the hatchling,
# a RAMBAR, nineteen levels, and
# the career is stood on Jasper's START cell. The game (seed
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

# The training script: nineteen levels, one a line.
. "$repo/tests/data/tries/try_scripts.sh"
set --
i=0
while [ $i -lt 19 ]; do set -- "$@" "ENHANCE KIBBIX PROWESS"; i=$((i + 1)); done
try_script TryTraining "$@"

mkdir -p "$out/new_career"
(cd "$out/new_career" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
step() {
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" "$@" \
    --save "$careers.next" >> "$out/prepare.txt" 2>&1 || { cat "$out/prepare.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
step --line "CARTOGRAPHY"
step --map JasperKennelClub --line "SETPOS 16,25"
step --line "ADDITEM KIBBIXEGG"
step --script 'itm\KIBBIXEGG' --keys "Enter,Enter,1" --seed 1
step --script TryTraining --seed 1
step --map Jasper --line "SETPOS 0,0"
"$inspect" career "$careers" > "$out/career_before.txt"

(cd "$out" && KV_HEADLESS=1 KV_SEED=$seed KV_TRACE_SCREENS=1 \
  KV_INPUT_SCRIPT="${KV_TRY_INPUT:-$repo/tests/data/tries/fellow_breeder.txt}" \
  "$install/kibbix-viduzir" 2> "$out/screens.txt") ||
  { echo "the run failed: exit $?"; cat "$out/screens.txt"; exit 1; }
"$inspect" career "$careers" > "$out/career_after.txt"
grep -n "Coins\|MapName\|Flags\|WorldX\|WorldY" "$out/career_after.txt" | head -20
sed -n '/Kibbix 1/,/Prowess/p' "$out/career_after.txt"
echo "shots in $out"
