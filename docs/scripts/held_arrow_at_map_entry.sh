#!/bin/sh
# Where the first step comes when an arrow is already held as a map opens,
# headless and seeded like the hand-played career (hand_career_to_runa.sh,
# whose chunks make and move the career):
#   town:  the career made by chunk 0 is continued from the main menu with
#          Right held from the Enter that picks it, into Jasper;
#   world: after chunks 1 to 8, chunk 9's walk east out of Jasper holds Down
#          beside Right, so that on the world map (where Right is blocked at
#          the town's cell) Down steps.
# Each runs three times: once to learn the frame the map appears at
# (KV_TRACE_SCREENS), then with a shot of each frame around it, with and
# without the arrow that steps. The first frame whose two pictures differ
# is the first that shows a step. Prints, for each map, both frame numbers.
#
#   docs/scripts/held_arrow_at_map_entry.sh [<build folder>] [<output folder>]
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/held_arrow_at_map_entry}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
chunk() { echo "$repo/docs/scripts/hand_career_to_runa_$1.txt"; }

play() { # <folder> <script> [trace]
  mkdir -p "$1"
  (cd "$1" && KV_HEADLESS=1 KV_SEED=11 KV_IDLE_SECONDS=20 KV_TRACE_SCREENS=${3:-0} \
    KV_INPUT_SCRIPT="$2" "$install/kibbix-viduzir") > "$1/log.txt" 2>&1 || true
}

# Runs <keys> (the keys up to the map, the last line the stepping arrow)
# from the careers in $out/sdf, with and without that line.
shots() { # <folder> <keys> <map frame>
  { cat "$2"
    f=$(($3 - 1))
    while [ $f -le $(($3 + 12)) ]; do echo "after frame $f: shot $f.png"; f=$((f + 1)); done
    echo "after frame +1: quit"; } > "$1.txt"
  rm -rf "$install/gmdat/sdf" && cp -r "$out/sdf" "$install/gmdat/sdf"
  play "$1" "$1.txt"
}
measure() { # <name> <keys> <screen name>
  { cat "$2"; echo "after frame +600: quit"; } > "$out/$1.txt"
  rm -rf "$install/gmdat/sdf" && cp -r "$out/sdf" "$install/gmdat/sdf"
  play "$out/$1/trace" "$out/$1.txt" 1
  map=$(grep -m1 "): $3\$" "$out/$1/trace/log.txt" | sed 's/.*frame \([0-9]*\) .*/\1/')
  shots "$out/$1/held" "$2" "$map"
  sed '$d' "$2" > "$out/$1/without.keys"
  shots "$out/$1/still" "$out/$1/without.keys" "$map"
  f=$((map - 1)) step=none
  while [ $f -le $((map + 12)) ]; do
    if ! cmp -s "$out/$1/held/$f.png" "$out/$1/still/$f.png"; then step=$f && break; fi
    f=$((f + 1))
  done
  echo "$1: the map's first frame $map, the first frame that shows a step $step"
}

play "$out/chunk0" "$(chunk 0)"
cp -r "$install/gmdat/sdf" "$out/sdf"
head -n 6 "$(chunk 1)" > "$out/continue.txt"
echo "after frame +1: hold 39" >> "$out/continue.txt"
measure town "$out/continue.txt" town

rm -rf "$install/gmdat/sdf" && cp -r "$out/sdf" "$install/gmdat/sdf"
for n in 1 2 3 4 5 6 7 8; do play "$out/chunk$n" "$(chunk $n)"; done
rm -rf "$out/sdf" && cp -r "$install/gmdat/sdf" "$out/sdf"
# Chunk 9 up to its walk off the town's east edge, with Down held as well.
sed -n '1,/^after frame +2: hold 39$/p' "$(chunk 9)" > "$out/leave.txt"
echo "after frame +0: hold 40" >> "$out/leave.txt"
measure world "$out/leave.txt" world
