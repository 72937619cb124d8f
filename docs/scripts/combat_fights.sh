#!/usr/bin/env bash
# Single-target actions of real breeds through the whole combat engine, as
# kibbix-inspect resolves them (the match screen does not reach the engine
# yet). Run from the repository with a built tree:
#
#   docs/scripts/combat_fights.sh [build-folder]
#
# Each fight prints both fighters, the five report pages, the hit list, the
# changed fields and the dice drawn; add --dice-trace to see every draw.
set -euo pipefail
build=${1:-build}
fight() { "$build/tools/kibbix-inspect/kibbix-inspect" fight "$@"; echo; }
cd "$build"
build=.
fight 10 20 1 10 --move "COMBO SCRATCH" --seed 1                      # four strikes land
fight 10 20 4 10 --move "COMBO SCRATCH" --target barding=1 --seed 1   # claws recoil from barding
fight 7 40 1 2 --move BITE --seed 10                                   # a kill through the neck
fight 7 30 31 10 --move BITE --target flying --seed 11                 # out of the sky
fight 1 30 1 10 --move BODYSLAM --target greased,slobbery --seed 1     # a greased knock-down
fight 19 20 1 10 --move IGNITE --target slobbery --seed 4              # a damp target alight
fight 7 20 1 10 --move BITE --aim neck --talents "|CARNAGE:100|" --seed 109
fight 6 20 29 10 --move BITE --target starshield=100,flameshield=100,power=60 --seed 1
fight 51 10 1 10 --move "SWALLOW WHOLE" --attacker charge=30 --seed 5
fight 1 10 1 10 --move CRUSH --seed 32                                 # a pin takes hold
# A dodge, then the parry test all the same; and a parry that takes the bite
# on the claw. The stances defend with the proficiency of their slot's move.
fight 7 10 1 10 --move BITE --target dodge,parry --target-slot 4=DODGE:90 \
  --target-slot 5=PARRY:90 --seed 1
fight 7 10 1 10 --move BITE --target dodge,parry --target-slot 4=DODGE:90 \
  --target-slot 5=PARRY:90 --seed 14
# The barding takes the first bite; CHINK finds a gap for the second.
fight 7 20 4 10 --move GNASH --talents "|CHINK:100|" --target-barding 1 --seed 152
# Swallowing a spiked, venomous TORMITE: spikes inside and every venomous
# part at once (the spike roll forced to 9, the mean of its outer parts).
fight 51 10 133 10 --move "SWALLOW WHOLE" --target unconscious --seed 1 \
  --force 13,100,1782,2307,1,1282,504,1663,245,24,10,40,191,39,35,67,18
