#!/bin/sh
# Damaged careers and kennels resumed and played in the real program,
# repeatable as one command:
#
#   tests/data/tries/damaged_career.sh [<build folder>] [<output folder>]
#
# From the careers tests/games/tourney_playthrough_test.cpp builds (written
# into <output>/starts by try_starts.sh: Ada in slot 1 on Sallowen with a
# BEASTIE and a HEESQUEE, a net in her chest), kibbix-inspect set-career
# damages one value a written career never holds; for each, in an
# installation of its own, headless:
#   resume/   the career continued: the mended values told once (told.png),
#             the inventory opened (inventory.png), the game menu's Quit
#             saves it;
# then, by the damage:
#   tourney/  tests/data/tries/platinum_tourney.txt: the Platinum tourney
#             entered and its first match fought by keys (the keys are
#             written for the sound career: a mended one may play on past
#             them, and the run then ends idle, exit 3);
#   chest/    the career put before the chest of Jasper's inn by
#             kibbix-inspect run-script, its Retrieve Items list opened;
#   kennel/   (the hand's kibbix lodged in the kennel with its damage) at
#             Pitfield's Kennel Club desk: View Kibbix, the list, the
#             kibbix's details, withdrawn;
#   sell/     (a carried item damaged) at Wenna Tumble's counter in Jasper:
#             Trade, Sell Goods, the list;
#   trader/   (Mother Sedge's stock of unknown goods, dropped as it is
#             read) at her counter: Buy remedies, a stock drawn anew.
# For the last three the career is put before the counter (the cell below
# it, so that no talk starts as the career resumes) before it is damaged,
# so that the damage is what the game reads there. A run that ends with the
# error report (exit 1) or past its budget fails the try. Each damage's
# careers after each run go to <output>/<damage>/career-<run>.txt, its
# kennel to <output>/<damage>/kennel.txt.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/damaged_career}
rm -rf "$out" && mkdir -p "$out"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
. "$repo/tests/data/tries/try_starts.sh"
try_start games/test_games TourneyPlaythrough
start="$out/starts/platinum_tourney-start.dat"

# play <damage> <run> <input script>: the real program, exit 0 or idle (3).
play() {
  mkdir -p "$out/$1/$2"
  code=0
  (cd "$out/$1/$2" && KV_HEADLESS=1 KV_SEED=3 KV_IDLE_SECONDS=20 KV_MAX_SECONDS=900 \
    KV_INPUT_SCRIPT="$3" "$install/kibbix-viduzir" 2> "$out/$1/$2/stderr.txt") || code=$?
  echo "$1 $2: exit $code"
  "$inspect" career "$careers" > "$out/$1/career-$2.txt"
  [ "$code" = 0 ] || [ "$code" = 3 ] || { cat "$out/$1/$2/stderr.txt"; exit 1; }
}
# slot_3_visit.sh's visit, in slot 1 of this installation.
slot=1
. "$repo/tests/data/tries/slot_3_runs.sh"
. "$repo/tests/data/tries/slot_3_visit.sh"
enter=13 escape=27 left=37 down=40
set -f  # the damages hold brackets, never globs
long=$(printf '%5000s' | tr ' ' N)

# <damage> <place> <set-career arguments>: the place is where the career is
# put first (a map and a cell) or "tourney" for the Platinum tourney and the
# inn's chest from where the career stands.
for damage in \
  "grip tourney --set Kibbix1.GripTarget=99" \
  "strength tourney --set Kibbix1.Strength=32767" \
  "breed tourney --set Kibbix2.Breed=32767" \
  "chest tourney --set ChestList=|NET_REGULAR|GLOWING_ORB|" \
  "kennel Pitfield:30,25 --set Kibbix2.Breed=32767 --lodge 2" \
  "item_unknown JasperStore:25,21 --set InventoryList=|NET_REGULAR|NO_SUCH_ITEM|" \
  "item_lower JasperStore:25,21 --set InventoryList=|net_regular|" \
  "item_empty JasperStore:25,21 --set InventoryList=|||NET_REGULAR||" \
  "item_long JasperStore:25,21 --set InventoryList=|NET_REGULAR|$long|" \
  "item_control JasperStore:25,21 --set InventoryList=|NET_REGULAR|BELL\\x07\\x1B[2J|" \
  "item_high JasperStore:25,21 --set InventoryList=|NET_REGULAR|CAF\\xC3\\xA9_\\xFF|" \
  "item_path JasperStore:25,21 --set InventoryList=|..\\..\\SDF\\CAREER|NET_REGULAR|" \
  "trader JasperApothecary:25,21 --set TraderStock=|NO_SUCH_ITEM|ZZZ|"; do
  set -- $damage
  what=$1 place=$2
  shift 2
  (
    # The installation lists the build's data folders by a glob.
    set +f
    . "$repo/tests/data/tries/installation.sh"
    set -f
    careers="$install/gmdat/sdf/Career.dat"
    kennel="$install/gmdat/sdf/Kennel.dat"
    cp "$start" "$careers"
    mkdir -p "$out/$what"
    out_all=$out
    if [ "$place" != tourney ]; then
      out="$out/$what"
      run --map "${place%%:*}" --at "${place#*:}" --line "SETPOS ${place#*:}"
      out=$out_all
    fi
    "$inspect" set-career "$careers" --slot 1 --set "ChestList=|NET_REGULAR|" "$@" \
      --kennel "$kennel" --save "$careers" > /dev/null
    play "$what" resume "$repo/tests/data/tries/damaged_career_resume.txt"
    out="$out/$what"
    case $what in
      kennel)
        visit kennel - - <<KEYS
$enter menu
$enter club
$enter details
$left
$enter withdrawn
$enter club_after
$escape
KEYS
        ;;
      item_*)
        visit sell - - <<KEYS
$enter menu
$down
$enter sell_list
$escape
$escape
$enter
KEYS
        ;;
      trader)
        visit trader - - <<KEYS
$enter menu
$down
$down
$down
$enter buy
$escape
$escape
$enter
KEYS
        ;;
      *)
        out=$out_all
        play "$what" tourney "$repo/tests/data/tries/platinum_tourney.txt"
        out="$out/$what"
        visit chest JasperInn 32,24 <<KEYS
$down
$enter retrieve
$escape
KEYS
        ;;
    esac
    "$inspect" career "$careers" > "$out/career-visit.txt"
    [ -f "$kennel" ] && "$inspect" kennel "$kennel" > "$out/kennel.txt" || true
  )
done
set +f
grep -h "Strength\|GripTarget\|Breed:\|ChestList\|InventoryList\|TraderStock" \
  "$out"/*/career-resume.txt | cut -c1-120 | sort | uniq -c
echo "shots in $out/<damage>/{resume,tourney,chest,kennel,sell,trader}"
