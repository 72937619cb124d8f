#!/bin/sh
# The creature and breeder screens in the real game, repeatable as one
# command:
#
#   tests/data/tries/creature_screens.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 7) in slot 2 of an installation of its
# own; kibbix-inspect run-script stands it in the Jasper Kennel Club, hands
# it a kibbix egg and hatches it (the hatchling's status screen, left by its
# hand's key); then the real game continues it with
# tests/data/tries/creature_screens.txt: key 1 opens the status screen, whose
# options menu and condition view are shown; key 4 the profile; key 5 the
# breed browser (no breed known yet).
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/creature_screens}
rm -rf "$out" && mkdir -p "$out/new_career"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
(cd "$out/new_career" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
step() {
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" "$@" \
    --save "$careers.next" >> "$out/hatch.txt" 2>&1 || { cat "$out/hatch.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
step --map JasperKennelClub --line "SETPOS 16,25"
step --line "ADDITEM KIBBIXEGG"
step --script 'itm\KIBBIXEGG' --keys "Enter,Enter,1"
(cd "$out" && KV_HEADLESS=1 KV_SEED=7 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/creature_screens.txt" "$install/kibbix-viduzir")
"$build/tools/kibbix-inspect/kibbix-inspect" career "$careers" > "$out/career.txt"
echo "shots and career in $out"
