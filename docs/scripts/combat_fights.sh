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
