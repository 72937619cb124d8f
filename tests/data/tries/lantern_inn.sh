#!/bin/sh
# A try of the script verbs in the Lantern Inn, repeatable as one command:
#
#   tests/data/tries/lantern_inn.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3) in an installation of its own,
# with a shot of the main menu's "Start a new career in this slot?" sign.
# Then kibbix-inspect run-script plays the cells of the inn and its back room
# on that career, one after another, each run saving the career for the
# next: to the back room, the lamplighter's task (NewTaskNotice), the cellar
# hatch (CHANGE and REDRAW), back to the inn, the notice (READ), the lever
# (TOGGLE), the door (DOOR), the innkeeper's VOICE and the net's
# SHOWITEMSIGN. Each run's transcript and changes go to <output>/<n>.txt,
# its frames to <output>/<n>/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/lantern_inn}
rm -rf "$out" && mkdir -p "$out"
install=$(mktemp -d)
trap 'rm -rf "$install"' EXIT
ln "$build/kibbix-viduzir" "$install/kibbix-viduzir" 2>/dev/null ||
  cp "$build/kibbix-viduzir" "$install/kibbix-viduzir"
mkdir -p "$install/gmdat/sdf/Map"
for folder in "$build"/gmdat/*/; do
  name=$(basename "$folder")
  [ "$name" = sdf ] || ln -s "$folder" "$install/gmdat/$name"
done

(cd "$out" && KV_HEADLESS=1 KV_SEED=3 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_lantern_inn.txt" "$install/kibbix-viduzir")
careers="$out/Career.dat"
cp "$install/gmdat/sdf/Career.dat" "$careers"

inspect="$build/tools/kibbix-inspect/kibbix-inspect"
step=0
# run <map> <x>,<y> <line>: the line as if used at that cell of that map.
run() {
  step=$((step + 1))
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map "$1" --at "$2" \
    --line "$3" --frames "$out/$step" --save "$careers.next" > "$out/$step.txt" 2>&1 ||
    { cat "$out/$step.txt"; exit 1; }
  mv "$careers.next" "$careers"
  echo "$step: $1 ($2) $3"
}
run Inn 33,23 "STEPS InnBackRoom,21,23"
run InnBackRoom 26,25 "SCRIPT msc\\InnTask"
run InnBackRoom 24,24 "SCRIPT msc\\InnHatch"
run InnBackRoom 20,23 "STEPS Inn,31,23"
run Inn 29,20 "READ InnNotice"
run Inn 30,23 "TOGGLE 30,23:601/602"
run Inn 32,23 "DOOR 600/656"
run Inn 22,20 "VOICE Innkeeper Bram;7:Welcome to the Lantern Inn, &PLAYERNAME&!"
run Inn 23,20 "SHOWITEMSIGN Net_Regular:A fishing net hangs behind the counter."
echo "shots and transcripts in $out"
