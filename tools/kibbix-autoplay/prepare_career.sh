#!/bin/sh
# Makes a career ready for a development start of the autoplayer, so that a
# later chapter of the route can be played without first winning the ones
# before it:
#
#   tools/kibbix-autoplay/prepare_career.sh [<build folder>] [<output folder>] [<gate>]
#                                            [<hand 1's Prowess> <hand 2's Prowess>]
#
# The autoplayer plays a new career (seed KV_SEED, 1) from the main menu to
# the gate TRAINED (Jasper's opening, Kip's first match, the roads round
# Coppermead: a second kibbix caught, the pair trained) and quits there, as
# a player would. Then kibbix-inspect run-script gives the career what the
# ladder up to <gate> gives (WON_BRONZE by default; MAP_5, the maps to the
# frost country bought; WON_SILVER, WON_GOLD, WON_PLATINUM): each rung's
# flags, rival's Beat_ flag, purse, Renown and map, and each kibbix the Prowess the route's training would have brought
# (ENHANCE KIBBIX PROWESS, to the gate's targets below), standing in the
# town where the route reaches the gate (the route's own healers and inns
# mend what the roads to TRAINED left). The careers file
# (slot 1) is left in <output>/sdf/Career.dat, with its Config.dat and Map
# folder; the autoplayer goes on from it with
#
#   kibbix-autoplay --career <output>/sdf/Career.dat --slot 1 --from <gate>
#
# <output> is <build>/autoplay-careers/<gate> by default.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
gate=${3:-WON_BRONZE}
out=${2:-$build/autoplay-careers/$gate}
seed=${KV_SEED:-1}
autoplay="$build/tools/kibbix-autoplay/kibbix-autoplay"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"

# What each rung adds to the one before: the script's lines, the Prowess
# each hand is raised to, and where the breeder stands (town, cell, and
# the town's cell of the world map).
stage_lines() {
  case $1 in
    WON_BRONZE)
      printf '%s\n' "FLAG Beat_431" "FLAG Won_Bronze" "UNFLAG ARC_BRONZE" "FLAG ARC_SILVER" \
        "ADDCASH 300" "ENHANCE PLAYER RENOWN 25" ;;
    MAP_5)
      printf '%s\n' "CARTOGRAPHY" "CARTOGRAPHY" "CARTOGRAPHY" "FLAG GOT_MAP_3" "FLAG GOT_MAP_4" \
        "FLAG GOT_MAP_5" ;;
    WON_SILVER)
      printf '%s\n' "FLAG Beat_441" "FLAG Won_Silver" "UNFLAG ARC_SILVER" "FLAG ARC_GOLD" \
        "ADDCASH 500" "ENHANCE PLAYER RENOWN 25" ;;
    WON_GOLD)
      printf '%s\n' "FLAG Beat_451" "FLAG Won_Gold" "UNFLAG ARC_GOLD" "FLAG ARC_PLATINUM" \
        "ADDCASH 800" "ENHANCE PLAYER RENOWN 50" ;;
    WON_PLATINUM)
      printf '%s\n' "CARTOGRAPHY" "FLAG GOT_SEA_CHART" "FLAG Beat_442" "FLAG Won_Platinum" \
        "UNFLAG ARC_PLATINUM" "FLAG ARC_FINALE" "ADDCASH 1200" "ENHANCE PLAYER RENOWN 50" ;;
    *) echo "prepare_career.sh: no gate $1 (WON_BRONZE, MAP_5, WON_SILVER, WON_GOLD," \
         "WON_PLATINUM)" >&2
       exit 2 ;;
  esac
}
# <hand 1's Prowess> <hand 2's> <town> <x>,<y> <world x>,<y>
stage_place() {
  case $1 in
    WON_BRONZE) echo "8 16 Coppermead 10,37 290,248" ;;
    MAP_5) echo "8 16 Coppermead 19,15 290,248" ;;
    WON_SILVER) echo "16 22 Hoarby 25,30 367,128" ;;
    WON_GOLD) echo "30 36 Ochreby 5,25 131,368" ;;
    WON_PLATINUM) echo "45 55 Sallowen 13,25 394,362" ;;
  esac
}
stages="WON_BRONZE"
case $gate in
  MAP_5) stages="$stages MAP_5" ;;
  WON_SILVER) stages="$stages MAP_5 WON_SILVER" ;;
  WON_GOLD) stages="$stages MAP_5 WON_SILVER WON_GOLD" ;;
  WON_PLATINUM) stages="$stages MAP_5 WON_SILVER WON_GOLD WON_PLATINUM" ;;
esac
stage_lines "$gate" > /dev/null

rm -rf "$out" && mkdir -p "$out"
"$autoplay" --seed "$seed" --stop-at TRAINED --out "$out/route" > "$out/route.txt" ||
  { tail -5 "$out/route.txt"; exit 1; }

# An installation whose scripts folder takes scripts of this preparation's
# own beside the build's, the career from the autoplayer's run in it.
install="$out/install"
mkdir -p "$install/gmdat/esc/msc"
for folder in "$build"/gmdat/*/; do
  name=$(basename "$folder")
  [ "$name" = sdf ] || [ "$name" = esc ] || ln -s "$folder" "$install/gmdat/$name"
done
for folder in "$build"/gmdat/esc/*/; do
  name=$(basename "$folder")
  [ "$name" = msc ] || ln -s "$folder" "$install/gmdat/esc/$name"
done
for file in "$build"/gmdat/esc/msc/*; do ln -s "$file" "$install/gmdat/esc/msc/"; done
cp -r "$out/route/run-$seed/gmdat/sdf" "$install/gmdat/sdf"
careers="$install/gmdat/sdf/Career.dat"
step=0
run() {
  step=$((step + 1))
  "$inspect" run-script "$careers" --slot 1 --data "$install/gmdat" --seed 3 "$@" \
    --save "$careers" > "$out/step_$step.txt" 2>&1 || { tail -5 "$out/step_$step.txt"; exit 1; }
}
# prowess_of <hand>: the kibbix' Prowess now.
prowess_of() {
  "$inspect" career "$careers" | sed -n '/^slot 1/,/^slot 2/p' |
    awk -v hand="$1" '/^  Kibbix /{ k = $2 + 0 } k == hand && /^    Prowess:/{ print $2; exit }'
}

# The rungs' lines, then each hand raised to its Prowess (a breeder with two
# kibbix picks the hand in a menu: Enter takes the first, Down and Enter
# the second), then the breeder set down where the route reaches the gate.
script="$install/gmdat/esc/msc/prepare.dat"
for stage in $stages; do stage_lines "$stage"; done > "$script"
run --script 'msc\prepare'
# The Prowess asked for on the command line, else the gate's.
asked1=$4 asked2=$5
# shellcheck disable=SC2046
set -- $(stage_place "$gate")
if [ -n "$asked2" ]; then
  shift 2
  set -- "$asked1" "$asked2" "$@"
fi
for hand in 1 2; do
  target=$1
  shift
  have=$(prowess_of "$hand")
  [ -n "$have" ] || continue
  while [ "$have" -lt "$target" ]; do
    if [ "$hand" = 1 ]; then keys=Enter; else keys=Down,Enter; fi
    printf '%s\n' "ENHANCE KIBBIX PROWESS" > "$script"
    run --script 'msc\prepare' --keys "$keys"
    now=$(prowess_of "$hand")
    [ "$now" -gt "$have" ] || { echo "hand $hand's Prowess stays at $have"; exit 1; }
    have=$now
  done
done
town=$1 cell=$2 world=$3
printf '%s\n' "SETWORLDPOS $world" "SETPOS $cell" > "$script"
run --map "$town" --at "$cell" --script 'msc\prepare'
mkdir -p "$out/sdf"
cp -r "$install/gmdat/sdf/." "$out/sdf/"
rm -rf "$install" "$out/route"
"$inspect" career "$out/sdf/Career.dat" > "$out/career.txt"
echo "ready: $out/sdf/Career.dat (slot 1) at $gate; go on with"
echo "  $autoplay --career $out/sdf/Career.dat --slot 1 --from $gate"
