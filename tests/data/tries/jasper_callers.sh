#!/bin/sh
# Jasper's shops, the inn's chest and the kennel club played in the real
# program, repeatable as one command:
#
#   tests/data/tries/jasper_callers.sh [<build folder>] [<output folder>]
#
# In an installation of its own, the real program plays Jasper's opening
# (tests/data/tries/jasper_opening.txt, seed 1: Marigold in slot 3, Pipkin
# in hand, the first map carried, a member of the Kennel Club). Then each
# visit is a run of the real program (headless, seed 3) continuing that
# career on a cell kibbix-inspect run-script put the breeder on, from
# tests/data/tries/jasper_callers_visit.txt with the visit's keys, a shot
# after each key under <output>/<visit>/:
#   chest/     the inn's chest (32,23): two of three regular nets stored,
#              one retrieved;
#   sell/      Wenna Tumble's TRADE: a regular net sold;
#   sedge/     Mother Sedge: a remedy bought (her SELLGOODS), then sold back
#              (her BUYGOODS);
#   withdraw/  Corvin Dell's KENNELS: Pipkin, deposited by run-script,
#              withdrawn from the kennel club's list, the charge paid;
#   haggle/    Wenna Tumble again with CAN_HAGGLE flagged: her first item
#              bought, haggled over.
# After each visit kibbix-inspect career prints the breeder's coins,
# inventory, chest and hands to <output>/career.txt, and at the end
# kibbix-inspect kennel the kennel to <output>/kennel.txt; the try ends by
# checking each change there (coins, inventory, chest, hands, kennel) and
# fails on the first that is wrong.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/jasper_callers}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"

. "$repo/tests/data/tries/slot_3_runs.sh"
. "$repo/tests/data/tries/slot_3_visit.sh"

mkdir -p "$out/opening"
(cd "$out/opening" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir")
echo "played opening"
run --map JasperInn --at 32,24 --line "ADDITEMS NET_REGULAR,3"
run --map JasperInn --at 32,24 --line "ADDCASH 200"
show opening

# The chest: Store Items, the nets (3), two stored; Retrieve Items, one back.
visit chest JasperInn 32,24 <<KEYS
$enter store
$enter store_quantity
'2'
$enter store_sign
$enter store_after
$escape chest_menu
$down
$enter retrieve
$enter retrieve_quantity
'1'
$enter retrieve_sign
$enter retrieve_after
$escape
KEYS
# Wenna Tumble: Sell Goods, one of the two nets offered and sold.
visit sell JasperStore 25,21 <<KEYS
$enter trade
$down
$enter sell
$enter sell_quantity
'1'
$enter offer
$enter sell_question
$left
$enter sold
$enter sell_after
$escape trade_again
$down
$down
$enter bye
$enter
KEYS
# Mother Sedge: "Buy remedies" (her SELLGOODS), the first remedy bought;
# then a second talk, "Sell remedies" (her BUYGOODS), that remedy sold back.
# The first goods verb of a town visit decides the stock, so the breeder
# leaves Jasper first: her stock is then her own remedies, not what was
# left of Wenna Tumble's.
run --map JasperStore --line LEAVETOWN
visit sedge JasperApothecary 25,21 <<KEYS
$enter menu
$down
$down
$down
$enter buy
$enter buy_question
$left
$enter bought
$enter buy_after
$escape
$enter talk_again
$enter menu_again
$down
$down
$down
$down
$enter sell
$enter offer_question
$left
$enter offer
$enter sell_question
$left
$enter sold
$enter sell_after
$escape
KEYS
# Corvin Dell: Pipkin deposited by run-script, then in the real program
# "Leave or fetch a kibbix", View Kibbix, Pipkin withdrawn.
escapes=$(printf ',Escape%.0s' 1 2 3 4 5 6 7 8 9 10)
run --map JasperKennelClub --at 25,20 --talk 25,19 --answers yes \
  --keys "Enter,Enter,Enter,Enter,Enter$escapes"
show deposit
"$inspect" kennel "$install/gmdat/sdf/Kennel.dat" > "$out/kennel_deposit.txt"
visit withdraw JasperKennelClub 25,21 <<KEYS
$enter desk
$enter club
$enter details
$left
$enter withdrawn
$enter club_after
$escape
KEYS
"$inspect" kennel "$install/gmdat/sdf/Kennel.dat" > "$out/kennel.txt"
# Wenna Tumble with CAN_HAGGLE: Buy Goods, her first item, haggled over.
# Jasper left first again, for a stock of her own.
run --map JasperKennelClub --line LEAVETOWN
run --map JasperStore --at 25,21 --line "FLAG CAN_HAGGLE"
visit haggle JasperStore 25,21 <<KEYS
$enter trade
$enter buy
$enter buy_question
$left
$enter haggle_sign
$left
$enter haggled
$enter bought
$enter buy_after
$escape trade_again
$down
$down
$enter bye
$enter
KEYS
cat "$out/career.txt" "$out/kennel.txt"
# Each change, checked: <field> <visit> prints that field after the visit.
field() { sed -n "/^== $2\$/,/^==/p" "$out/career.txt" | sed -n "s/^ *$1: //p" | head -1; }
paid() { echo $(($(field Coins "$1") - $(field Coins "$2"))); }
check() { [ "$2" = "$3" ] || { echo "wrong $1: $2, not $3"; exit 1; }; }
check "chest" "$(field ChestList chest)" '"|NET_REGULAR|"'
check "nets after the chest" "$(field InventoryList chest)" \
  '"|NET_REGULAR|NET_REGULAR|NET_REGULAR|WORLDMAP1|CAMPINGEQUIPMENT|"'
check "net sold" "$(paid opening sell)" -15
check "nets after the sale" "$(field InventoryList sell)" \
  '"|NET_REGULAR|NET_REGULAR|WORLDMAP1|CAMPINGEQUIPMENT|"'
check "remedy bought for 45, sold for 27" "$(paid sell sedge)" 18
check "Pipkin deposited" "$(field Name deposit)" ""
check "Pipkin withdrawn" "$(field Name withdraw)" '"Pipkin"'
check "charge" "$(paid deposit withdraw)" 10
check "kennel emptied" "$(grep -c 'owner 3: 0' "$out/kennel.txt")" 1
check "torch haggled down from 12" "$(paid withdraw haggle)" 11
check "torch" "$(field InventoryList haggle | cut -d'|' -f2)" TORCHLIGHT
echo "every change checked"
echo "shots in $out"
