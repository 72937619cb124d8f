#!/bin/sh
# A new career through Jasper's opening and on through every town,
# repeatable as one command:
#
#   tests/data/tries/every_town.sh [<build folder>] [<output folder>]
#
# In an installation of its own, the real program plays (headless, seeded):
#   opening/   tests/data/tries/jasper_opening.txt (seed 1): a new career,
#              Marigold in slot 3, through the intro and Jasper's opening:
#              the Kennel Club's desk (a talk at a counter), the first
#              kibbix, the first match, the map table's sign and the map, the
#              inn's bar, and out of the south gate onto the world map;
#   road/      tests/data/tries/to_coppermead.txt (seed 2): the walk over the
#              world map from Jasper into Coppermead's west gate;
#   <town>/    tests/data/tries/town_walk.txt (seed 3) for Coppermead,
#              Hoarby, Ochreby and Sallowen: the gate, the signpost, the street;
#   mine_dark/, mine_torch/: tests/data/tries/town_walk.txt inside Hoarby's
#              kib-nip mine, unlit and then by torchlight;
#   shops/     Jasper's screens run from their callers by kibbix-inspect
#              run-script with their frames (the shop, the kennel club, the
#              documents), the careers and kennel read back after them;
#   keys/      tests/data/tries/every_town_keys.txt (seed 3) back in the
#              club: 6 for the controls (scrolled), 7 for the task list.
# Between them kibbix-inspect run-script prepares the career where a player
# would talk or travel for longer than the try cares for (each step is
# echoed): the mayor's letter and map, leaving a town for the world cell west
# of the next gate, the map levels to the cold and hot towns, the mine
# captain's key and torch, the mine gate, lighting the torch (its item sign
# is a frame under torch_frames/), coins for the ferry, and the ferry to
# Sallowen, whose sea chart is bought first.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/every_town}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"

# game <folder> <seed> <input script>: the real program, shots in <out>/<folder>.
game() {
  mkdir -p "$out/$1"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=$2 KV_IDLE_SECONDS=20 KV_INPUT_SCRIPT="$3" \
    "$install/kibbix-viduzir")
  echo "played $1"
}
. "$repo/tests/data/tries/slot_3_runs.sh"
# walk <folder> <with a step from the world: yes or no>
walk() {
  if [ "$2" = yes ]; then
    step_line='wait 3500 ms\nafter frame +1: hold 39\nafter frame +5: release 39\nwait 2500 ms'
  else
    step_line='wait 1500 ms'
  fi
  mkdir -p "$out/$1"
  awk -v s="$step_line" '$0 == "@STEP@" { if (s != "") print s; next } { print }' \
    "$repo/tests/data/tries/town_walk.txt" | sed 's/\\n/\n/g' > "$out/$1/input.txt"
  game "$1" 3 "$out/$1/input.txt"
}

game opening 1 "$repo/tests/data/tries/jasper_opening.txt"
run --map Jasper --at 44,14 --talk 44,13 --answers yes,yes
# Jasper's screens from their callers, frames under shops/<what>/: Wenna
# Tumble's TRADE (a strong net bought), READ of the first map (both pages)
# and of the mayor's letter; at the end, Corvin Dell's KENNELS (Pipkin
# deposited, then the kennel club's list).
escapes=$(printf ',Escape%.0s' 1 2 3 4 5 6 7 8 9 10)
screen() {
  name=$1
  shift
  run "$@" --frames "$out/shops/$name"
  cp "$out/step_$step.txt" "$out/shops/$name.txt"
}
mkdir -p "$out/shops"
run --map JasperStore --at 25,20 --line "ADDCASH 100"
screen wenna --map JasperStore --at 25,20 --talk 25,19 --answers yes,yes,yes \
  --keys "Enter,Enter,Enter,Right,Enter,Enter,Escape,Down,Enter,Right,Right,Enter,Enter,Escape,Down,Down,Enter$escapes"
screen read_map --map Jasper --at 44,14 --line "READ WorldMap1" --keys "Down,Down,Up,Escape"
screen read_letter --map Jasper --at 44,14 --line "READ MayorsLetter" --keys "Down,Escape"
run --map Jasper --line LEAVETOWN
game road 2 "$repo/tests/data/tries/to_coppermead.txt"
walk coppermead no
run --map Coppermead --line LEAVETOWN
for level in 3 4 5; do run --line CARTOGRAPHY; done
run --line "SETWORLDPOS 366,128"
walk hoarby yes
# The mine: the captain's key and torch, through the gate into the dark.
run --map Hoarby --at 27,12 --talk 27,11 --answers yes,yes,yes
run --map Hoarby --at 25,10 --line "SCRIPT HoarbyMineGate" --answers yes
walk mine_dark no
run --map HoarbyMine --at 30,10 --script 'itm\TORCHLIGHT' --frames "$out/torch_frames"
walk mine_torch no
run --map HoarbyMine --at 25,47 --line "STEPS Hoarby,25,10"
run --map Hoarby --line LEAVETOWN
run --line "SETWORLDPOS 130,368"
walk ochreby yes
# The ferry: a sea chart first, then the crossing.
run --line "ADDCASH 200"
run --map Ochreby --at 46,15 --talk 46,14 --answers yes
run --map Ochreby --at 46,15 --talk 46,14 --answers yes
walk sallowen no
# Back at Jasper's Kennel Club (Pipkin stays with the breeder until here:
# the walks above meet wild kibbix).
screen corvin_deposit --map JasperKennelClub --at 25,20 --talk 25,19 --answers yes \
  --keys "Enter,Enter,Enter,Enter,Enter$escapes"
"$inspect" kennel "$install/gmdat/sdf/Kennel.dat" > "$out/shops/kennel.txt"
screen corvin_view --map JasperKennelClub --at 25,20 --talk 25,19 \
  --keys "Enter,Enter,Enter,Enter,Enter,Enter$escapes"
# The real program again, in the club: 6 (the controls, scrolled) and 7
# (the task list).
game keys 3 "$repo/tests/data/tries/every_town_keys.txt"
"$inspect" career "$careers" | sed -n '/slot 3/,/slot 4/p' |
  grep -E '^  (MapLevel|MapName|WorldX|WorldY|Coins|Flags|InventoryList):|^    Name:' > "$out/career.txt"
cat "$out/career.txt"
echo "shots in $out"
