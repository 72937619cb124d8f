#!/bin/sh
# The chapters after the Bronze played from careers made ready, seed after
# seed, as one command:
#
#   tools/kibbix-autoplay/chapter_sweep.sh [<build folder>] [<output folder>] [<seeds>]
#                                          [<gates>]
#
# For each of the gates RIVAL_431, MAP_5, RIVAL_441, RIVAL_451 and
# RIVAL_442 (or those listed, space-separated, in <gates>),
# prepare_career.sh makes a career ready there (<output>/<gate>/career; its
# pair generated at the gate's levels, or at KV_PAIR_LEVELS="<level>
# <level>" for every gate) and kibbix-autoplay plays the route on from it
# for the seeds (1..10 by default) into <output>/<gate> (runs.csv,
# gates.csv, curve.png). The summary of each, the gates reached with the
# Prowess sum against each gate's cap and the share of matches won, goes
# to <output>/summary.txt. Two gates are played at a time.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/autoplay-chapters}
seeds=${3:-1..10}
gates=${4:-RIVAL_431 MAP_5 RIVAL_441 RIVAL_451 RIVAL_442}
mkdir -p "$out"
chapter() {
  gate=$1
  sh "$repo/tools/kibbix-autoplay/prepare_career.sh" "$build" "$out/$gate/career" "$gate" \
    > "$out/$gate.prepare.txt"
  "$build/tools/kibbix-autoplay/kibbix-autoplay" --career "$out/$gate/career/sdf/Career.dat" \
    --slot 1 --from "$gate" --seeds "$seeds" --must-finish 0 --out "$out/$gate" \
    > "$out/$gate.txt" 2>&1
}
# shellcheck disable=SC2086
set -- $gates
while [ $# -gt 0 ]; do
  chapter "$1" &
  first=$!
  if [ $# -gt 1 ]; then
    chapter "$2" &
    wait $!
    shift
  fi
  wait "$first"
  shift
done
for gate in $gates; do
  echo "== from $gate"
  grep -E "^seed|^  gate |runs finished" "$out/$gate.txt" | grep -v "reached in 0 of"
done > "$out/summary.txt"
cat "$out/summary.txt"
