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
#   world/     tests/data/tries/every_town_world.txt (seed 3) on the world
#              map outside Jasper: 6 (the controls, scrolled), 1 then 6
#              (Pipkin's status and its glossary page), 4 then 6 (the
#              profile and its page), 8 and WORLDMAP1 read, both pages;
#   shops/     Jasper's screens run from their callers by kibbix-inspect
#              run-script with their frames (the shop, the kennel club, the
#              documents), the careers and kennel read back after them;
#   jasper/    tests/data/tries/every_town_jasper.txt (seed 3) in front of
#              the mayor's house: 7, a note written on the letter's task and
#              seen again; 8 and the mayor's letter read;
#   wenna_sale/ a visit (tests/data/tries/slot_3_visit.sh): Wenna Tumble's
#              "Sell Goods", the strong net sold;
#   osric/     a visit: Osric Tarn's "Buy nets", the list view, the first
#              net bought;
#   road/      tests/data/tries/to_coppermead.txt (seed 2): the walk over the
#              world map from Jasper into Coppermead's west gate;
#   <town>/    tests/data/tries/town_walk.txt (seed 3) for Coppermead,
#              Hoarby, Ochreby and Sallowen: the gate, the signpost, the street;
#   ysolde/    a visit to Ysolde Peck's desk in Coppermead's guild hall:
#              Pipkin (deposited there by run-script) taken back from the
#              kennel club's list, her details, the charge paid;
#   mine_dark/, mine_torch/: tests/data/tries/town_walk.txt inside Hoarby's
#              kib-nip mine, unlit and then by torchlight;
#   keys/      tests/data/tries/every_town_keys.txt (seed 3) back in the
#              club: 6 for the controls (scrolled), 7 for the task list.
# After each of its own runs the try appends the breeder's coins, items,
# chest, task notes and hands to <output>/career.txt (kibbix-inspect career;
# the Coppermead kennel before and after in kennel_coppermead.txt) and ends
# by checking each change there, failing on the first that is wrong.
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
. "$repo/tests/data/tries/slot_3_visit.sh"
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

escapes=$(printf ',Escape%.0s' 1 2 3 4 5 6 7 8 9 10)
game opening 1 "$repo/tests/data/tries/jasper_opening.txt"
show opening
# On the world map outside Jasper: 6 (the controls), 1 and 6 (Pipkin's
# status and its glossary page), 4 and 6 (the profile and its page), 8 and
# the first map read, both pages.
game world 3 "$repo/tests/data/tries/every_town_world.txt"
show world
run --map Jasper --at 44,14 --talk 44,13 --answers yes,yes
# Jasper's screens from their callers, frames under shops/<what>/: Wenna
# Tumble's TRADE (a strong net bought), READ of the first map (both pages)
# and of the mayor's letter; at the end, Corvin Dell's KENNELS (Pipkin
# deposited, then the kennel club's list).
screen() {
  name=$1
  shift
  run "$@" --frames "$out/shops/$name"
  cp "$out/step_$step.txt" "$out/shops/$name.txt"
}
mkdir -p "$out/shops"
run --map JasperStore --at 25,20 --line "ADDCASH 100"
screen wenna --map JasperStore --at 25,20 --talk 25,19 --answers yes,yes,yes \
  --keys "Enter,Enter,Enter,Right,Enter,Enter,Escape,Down,Enter,Enter,Escape,Down,Down,Enter$escapes"
screen read_map --map Jasper --at 44,14 --line "READ WorldMap1" --keys "Down,Down,Up,Escape"
screen read_letter --map Jasper --at 44,14 --line "READ MayorsLetter" --keys "Down,Escape"
show shops
# In front of the mayor's house: 7, a note on the letter's task; 8 and the
# letter read.
run --map Jasper --at 44,14 --line "SETPOS 44,14"
game jasper 3 "$repo/tests/data/tries/every_town_jasper.txt"
show jasper
# Wenna Tumble buys the strong net back: one unit, so "Offer this item?"
# first, then her offer (70 x 0.6) and the sale.
visit wenna_sale JasperStore 25,21 <<KEYS
$enter trade
$down
$enter sell
$enter offer_question
$left
$enter offer
$enter sale_question
$left
$enter sold
$enter sell_after
$escape trade_again
$down
$down
$enter bye
$enter
KEYS
# Osric Tarn's nets: the list view (TAB) with the prices, the first bought. A trader's stock lasts until the
# breeder leaves town, so Jasper is left first, or he would sell what Wenna
# Tumble has left.
run --map Jasper --line LEAVETOWN
run --map JasperNets --line "ADDCASH 200"
show coins
visit osric JasperNets 25,21 <<KEYS
$enter speech
$enter buy
9 list_view
$enter question
$left
$enter bought
$enter after
$escape
KEYS
run --map Jasper --line LEAVETOWN
game road 2 "$repo/tests/data/tries/to_coppermead.txt"
walk coppermead no
# Ysolde Peck's desk in the guild hall: Pipkin deposited by run-script,
# then in the real program her menu's "Use the kennels", the kennel club's
# list, Pipkin taken back.
run --map CoppermeadHall --at 24,20 --talk 24,18 --answers yes --keys "Enter,Enter,Enter,Enter$escapes"
"$inspect" kennel "$install/gmdat/sdf/Kennel.dat" > "$out/kennel_coppermead.txt"
show ysolde_deposit
visit ysolde CoppermeadHall 24,20 <<KEYS
$enter speech
$enter menu
$enter club
$enter details
$left
$enter withdrawn
$enter club_after
$escape
KEYS
"$inspect" kennel "$install/gmdat/sdf/Kennel.dat" >> "$out/kennel_coppermead.txt"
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
  --keys "Enter,Enter,Enter,Enter$escapes"
"$inspect" kennel "$install/gmdat/sdf/Kennel.dat" > "$out/shops/kennel.txt"
screen corvin_view --map JasperKennelClub --at 25,20 --talk 25,19 \
  --keys "Enter,Enter,Enter,Enter$escapes"
# The real program again, in the club: 6 (the controls, scrolled) and 7
# (the task list).
game keys 3 "$repo/tests/data/tries/every_town_keys.txt"
show end
cat "$out/career.txt"
# Each change, checked: <field> <what> prints that field after <what>.
field() { sed -n "/^== $2\$/,/^==/p" "$out/career.txt" | sed -n "s/^ *$1: //p" | head -1; }
paid() { echo $(($(field Coins "$1") - $(field Coins "$2"))); }
check() { [ "$2" = "$3" ] || { echo "wrong $1: $2, not $3"; exit 1; }; }
check "reading the first map keeps it" "$(field InventoryList world)" "$(field InventoryList opening)"
check "the task's note" "$(field TaskNotes jasper)" '"|[MAYORS_LETTER]Ask Bram for the way.|"'
check "the strong net sold" "$(paid jasper wenna_sale)" -42
check "the strong net gone" "$(field InventoryList wenna_sale)" '"|WORLDMAP2|MAYORSLETTER|CAMPINGEQUIPMENT|NET_REGULAR|"'
check "Osric Tarn's aqua net" "$(paid coins osric)" 160
check "the net carried" "$(field InventoryList osric | cut -d'|' -f2)" NET_AQUA
check "Pipkin deposited at Coppermead" "$(field Name ysolde_deposit)" ""
check "Pipkin back from Ysolde Peck" "$(field Name ysolde)" '"Pipkin"'
check "her charge" "$(paid ysolde_deposit ysolde)" 10
check "the kennel after the deposit and after the withdrawal" \
  "$(grep -o 'owner 3: [0-9]*' "$out/kennel_coppermead.txt" | tr '\n' ' ')" "owner 3: 1 owner 3: 0 "
echo "every change checked"
echo "shots in $out"
