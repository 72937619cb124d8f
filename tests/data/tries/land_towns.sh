#!/bin/sh
# A try of the towns over land, repeatable as one command:
#
#   tests/data/tries/land_towns.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3) by the real program in an
# installation of its own, as docs/scripts/new_career_slot_2.txt plays
# it. Then kibbix-inspect run-script plays that career through Jasper's
# mayor, Coppermead and Hoarby, each run saving the career for the next:
# the mayor's letter and map, Coppermead's west gate and signpost, the inn's
# counter, the reeve's answer, the map shop, the arena, Hoarby's gate, the
# mine captain, the mine gate, the dark mine unlit and then with the torch,
# the far seam (its three signs: the nest, the egg taken, the captain), the
# way out into daylight, the captain's pendant, three
# land special encounters; then, with a trained hatchling, Coppermead's
# matches in the real program (Vessa Crane's FIGHT retreated from, Gammer
# Pruett's WATCH on automatic pages, Sorrel Dapple's bet unwatched, then
# shown after Space, the Marrables' match of four breeders, her ring won
# and Rollo Oakby rewarding that win, Sister Marrit treating her injuries,
# one through the injuries grid, Garth Brennick setting her legs and
# transplanting her eyes through it),
# and a word with everyone else in both towns.
# Each run's transcript and changes go to <output>/<n>.txt, its frames (PNG)
# to <output>/<n>/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/land_towns}
. "$repo/tests/data/tries/new_career.sh"
. "$repo/tests/data/tries/try_scripts.sh"
step=0
# play <map> <x>,<y> <answers> <what...>: one run at that cell of that map.
play() {
  step=$((step + 1))
  map=$1 at=$2 answers=$3
  shift 3
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map "$map" --at "$at" \
    --seed 3 --answers "$answers" "$@" --frames "$out/$step" --save "$careers.next" \
    > "$out/$step.txt" 2>&1 || { cat "$out/$step.txt"; exit 1; }
  mv "$careers.next" "$careers"
  echo "$step: $map ($at) $*"
}
# visit <name> <map> <x>,<y> <Enters | keys file> [<seed>]: the real program
# continues the career on that cell, faces up and uses what is there; shots
# in <output>/<name>/, each change of screen in <output>/<name>/screens.txt.
# A number of Enters dismisses what shows; a file of input lines
# (tests/data/tries/land_towns_<name>.txt) plays on from the talk instead.
visit() {
  play "$2" "$3" yes --line "SETPOS $3"
  mkdir -p "$out/$1"
  keys=$4
  case "$keys" in [0-9]*) keys= ;; *) keys="$repo/tests/data/tries/$keys" ;; esac
  [ -z "$keys" ] || [ -f "$keys" ] || { echo "no keys file $keys"; exit 1; }
  awk -v n="$4" -v keys="$keys" '$0 == "@DISMISS@" {
      if (keys != "") { while ((getline line < keys) > 0) print line; next }
      for (i = 0; i < n; i++) print "wait 1500 ms\nafter frame +1: key 13"; next }
    { print }' "$repo/docs/scripts/land_towns_visit.txt" > "$out/$1/input.txt"
  # The town the game continues in is the slot's saved town copy, which
  # run-script keeps beside the careers file: it goes with the career both
  # ways.
  cp "$careers" "$install/gmdat/sdf/Career.dat"
  cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=${5:-3} KV_TRACE_SCREENS=1 \
    KV_INPUT_SCRIPT="$out/$1/input.txt" "$install/kibbix-viduzir" 2> "$out/$1/screens.txt") ||
    { echo "visit $1 failed: exit $?"; tail -3 "$out/$1/screens.txt"; exit 1; }
  cp "$install/gmdat/sdf/Career.dat" "$careers"
  cp "$install/gmdat/sdf/Map/2.dat" "$out/Map/2.dat"
  echo "visit $1: $2 ($3)"
}
# Jasper's opening is tried by jasper_opening.sh; here it is taken as done.
play Jasper 26,22 yes --line "FLAG BOUGHT_FIRST_KIBBIX"
play Jasper 26,22 yes --line "FLAG GOT_MAP_1"
play Jasper 26,22 yes --line "CARTOGRAPHY"
play Jasper 44,14 yes --talk 44,13
visit jasper_mayor Jasper 44,14 1
visit coppermead_gate Coppermead 3,24 1
visit coppermead_counter CoppermeadInn 19,20 3
play Coppermead 27,23 yes --talk 27,22
play CoppermeadMaps 24,20 no --line "TALK 24,18"
play CoppermeadBarn 25,18 no --talk 25,17
play Coppermead 29,29 yes --line "GOFISH"
play Jasper 44,14 yes --talk 44,13
play Jasper 26,22 yes --line "ADDCASH 900"
play CoppermeadMaps 24,20 yes --line "TALK 24,18"
play CoppermeadMaps 24,20 yes --line "TALK 24,18"
play CoppermeadMaps 24,20 yes --line "TALK 24,18"
visit hoarby_gate Hoarby 4,30 1
play Hoarby 26,11 yes --talk 27,11
play Hoarby 25,10 yes --line "SCRIPT HoarbyMineGate"
visit mine_unlit HoarbyMine 30,10 1
play HoarbyMine 30,10 yes --script 'itm\TORCHLIGHT'
visit mine_torch HoarbyMine 30,10 3
play HoarbyMine 25,47 yes --line "STEPS Hoarby,25,10"
play Hoarby 26,11 yes --talk 27,11
play Hoarby 28,34 yes --talk 28,33
play Hoarby 4,30 yes --line "SCRIPT HermitOfTheKell"
play Hoarby 4,30 yes --line "SCRIPT MarshLights"
play Hoarby 4,30 no --line "SCRIPT SpxThinIce"
# The Coppermead matches, in the real program. The career gets a kibbix
# first: an egg hatched (a RAMBAR with seed 1), a training script of the
# try's own raising her nineteen levels, and coins for the antes and bets.
prepare() {
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map Coppermead \
    --at 26,22 "$@" --save "$careers.next" > "$out/prepare.txt" 2>&1 ||
    { cat "$out/prepare.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
set --
i=0
while [ $i -lt 19 ]; do set -- "$@" "ENHANCE KIBBIX PROWESS"; i=$((i + 1)); done
try_script TryTraining "$@"
prepare --line "ADDITEM KIBBIXEGG" --seed 1
prepare --script 'itm\KIBBIXEGG' --keys "Enter,Enter,1" --seed 1
prepare --script TryTraining --seed 1
prepare --line "ADDCASH 500" --seed 1
# Vessa Crane's FIGHT, retreated from at the first command menu: NO to the
# question first, then YES; the surrender notice; the ante lost.
visit coppermead_vessa Coppermead 20,34 land_towns_vessa.txt
# Gammer Pruett's WATCH of Vessa and Dunn, TAB turning the pages over to
# their automatic turning.
visit coppermead_watch Coppermead 40,28 land_towns_watch.txt
# Sorrel Dapple's bet on a match of four breeders, answered NO to "Watch
# the match?", then Space on the please-wait screen: the rest is shown.
visit coppermead_bet CoppermeadBarn 25,18 land_towns_bet.txt
# The Marrables' MATCH of four breeders, fought through the player's turns
# and lost.
visit coppermead_marrables Coppermead 29,34 land_towns_marrables.txt
# Trained up to the ring's cap of 30 and healed (a script of HEAL lines
# answered YES: run as single command lines they do nothing, and she went
# into the ring with no Stamina), she fights in Sorrel Dapple's ring: a
# RANDOMMATCH against two strangers' kibbix, fought through the player's
# turns with the command menu's first move and won (seed 9; seeds 1 to 12
# lost without the healing). Rollo Oakby then rewards that win: her
# Training, read from the careers file before and after, rises.
try_script TryTrainingMore "ENHANCE KIBBIX PROWESS" "ENHANCE KIBBIX PROWESS" \
  "ENHANCE KIBBIX PROWESS" "ENHANCE KIBBIX PROWESS" "ENHANCE KIBBIX PROWESS" \
  "ENHANCE KIBBIX PROWESS" "ENHANCE KIBBIX PROWESS" "ENHANCE KIBBIX PROWESS" \
  "ENHANCE KIBBIX PROWESS"
prepare --script TryTrainingMore --seed 1
try_script TryHeal "HEAL INJURIES" "HEAL ENDURANCE" "HEAL STAMINA" "HEAL BLEEDING" "HEAL POISON"
prepare --script TryHeal --answers yes
visit coppermead_ring CoppermeadBarn 25,18 land_towns_ring.txt ${KV_RING_SEED:-9}
"$inspect" career "$careers" > "$out/ring_won.txt"
visit coppermead_rollo Coppermead 16,21 land_towns_rollo.txt
"$inspect" career "$careers" > "$out/rollo_rewarded.txt"
# The breeder's record and her Training after the ring, then after Rollo.
for file in ring_won rollo_rewarded; do
  echo "$file: $(grep -E '^  (Victories|Defeats):|^    (Training|Flags):' "$out/$file.txt" |
    head -4 | tr -s ' \n' ' ')"
done
grep -q '^  Victories: 1$' "$out/ring_won.txt" || { echo "the ring was not won"; exit 1; }
training() { grep -m1 '^    Training:' "$out/$1.txt" | tr -dc 0-9; }
[ "$(training rollo_rewarded)" -gt "$(training ring_won)" ] ||
  { echo "Rollo did not raise her Training"; exit 1; }
# Sister Marrit mends what the ring left: "Treat one injury" (HEAL INJURY)
# through the injuries grid, then "Treat all injuries" (HEAL INJURIES), the
# rest at once for one price, with no grid.
visit coppermead_marrit CoppermeadSurgery 27,20 land_towns_marrit.txt
"$inspect" career "$careers" > "$out/marrit_treated.txt"
echo "marrit_treated: $(grep -E '^  Coins:|^    Flags:' "$out/marrit_treated.txt" | tr -s ' \n' ' ')"
# Garth Brennick's surgery through the injuries grid: her legs and eyes
# destroyed (run-script's --hurt), "Set a limb" (SETLIMB) picks the legs in
# the grid and sets them; a second talk, "Transplant an organ"
# (TRANSPLANT), picks the eyes and gives her new ones.
prepare --line "ADDCASH 500" --hurt 3,11
"$inspect" career "$careers" > "$out/garth_before.txt"
visit coppermead_garth CoppermeadSurgery 20,20 land_towns_garth.txt
"$inspect" career "$careers" > "$out/garth_after.txt"
parts() { grep -m1 '^    BodyTable' "$out/$1.txt" | grep -oE ' (3 leg|11 eye) [0-9]+/[0-9]+' | tr -d '\n'; }
echo "garth: before$(parts garth_before), after$(parts garth_after)"
# Each part destroyed before (damage = capacity), whole again in part after.
for file in garth_before garth_after; do
  parts "$file" | tr ' ' '\n' | grep / | awk -F/ -v file="$file" '
    (file == "garth_before") != ($1 == $2) { print "wrong " file ": " $0; bad = 1 }
    END { exit bad }' || { echo "Garth Brennick's surgery did not hold"; exit 1; }
done
# Every other character of the two towns, once, answering NO.
talk() { play "$1" "$2" no --talk "$3"; }
talk Coppermead 22,24 22,23
talk Coppermead 47,24 47,23
talk Coppermead 35,38 35,39
talk Coppermead 20,34 20,33
talk Coppermead 29,34 29,33
talk Coppermead 30,34 30,33
talk Coppermead 31,34 31,33
talk Coppermead 16,21 16,20
talk Coppermead 23,29 23,28
talk Coppermead 40,28 40,27
talk CoppermeadInn 22,20 22,18
talk CoppermeadHall 19,20 19,18
talk CoppermeadHall 24,20 24,18
talk CoppermeadHall 29,20 29,18
talk CoppermeadBarn 19,18 19,17
talk CoppermeadBarn 19,23 18,23
talk CoppermeadBarn 17,23 17,24
talk CoppermeadBarn 19,25 18,25
talk CoppermeadBarn 33,21 33,20
talk CoppermeadSurgery 20,20 20,18
talk CoppermeadSurgery 27,20 27,18
talk CoppermeadMaps 22,23 22,22
talk Hoarby 8,21 8,20
talk Hoarby 22,32 22,31
talk HoarbyInn 20,21 20,19
echo "shots and transcripts in $out"
"$inspect" career "$careers" | grep -E "Flags|Inventory|MapLevel|Coins" || true
