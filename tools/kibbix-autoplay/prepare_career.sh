#!/bin/sh
# Makes a career ready for a development start of the autoplayer, so that a
# later chapter of the route can be played without first winning the ones
# before it:
#
#   tools/kibbix-autoplay/prepare_career.sh [<build folder>] [<output folder>] [<gate>]
#                                            [<hand 1's level> <hand 2's level>]
#
# The autoplayer plays a new career (seed KV_SEED, 1) from the main menu to
# the gate ARC_BRONZE (Jasper's opening, Kip's first match, the mayor's
# letter taken to Coppermead's reeve) and quits there, as a player would;
# the roads' training is left out, since the hands are made anew below.
# Then kibbix-inspect run-script gives the career what the story up to
# <gate> gives (TRAINED: nothing, the Bronze chapter ahead; RIVAL_431 by
# default, Kip beaten; MAP_5, the maps to the frost country bought;
# RIVAL_441, RIVAL_451, RIVAL_442, the rivals who close the chapters;
# SALLOWEN, the sea chart after RIVAL_451, the breeder off the ferry):
# each chapter's flags, the rival's Beat_ flag, the purse, Renown and maps,
# standing in the town where the route reaches the gate. kibbix-inspect
# give-kibbix then puts in each hand a kibbix made as the rivals' are
# (natural moves and their proficiencies, a level gain per level) of a
# breed a player could have caught by then on the route's roads, at the
# gate's level below (or the levels given), its breed identified:
#
#   TRAINED,            HEESQUEE (Jasper's first kibbix), CATYPUS (the
#   RIVAL_431, MAP_5    commonest round Coppermead, zone 6)
#   RIVAL_441           CATYPUS, DARKLICK (the frozen marsh round Hoarby,
#                       zone 43)
#   RIVAL_451, SALLOWEN DARKLICK, CAD (the desert round Ochreby, zone 84;
#   RIVAL_442           the stronger of its common breeds in one-on-ones,
#                       where PORIPUSS loses to the rivals' kibbix at
#                       any level)
#
# KV_PAIR_BREEDS="<breed> <breed>" (ids or names) takes other breeds,
# KV_PAIR_LEVELS="<level> <level>" other levels when none are given as
# arguments (a level of 0 leaves that hand empty); KV_PAIR_SEED (the seed,
# 1) varies the two kibbix' rolls; KV_PURSE="<coins>" sets the purse the
# breeder arrives with in place of the rungs' own. The careers file
# (slot 1) is left in <output>/sdf/Career.dat, with its Config.dat and Map
# folder; the autoplayer goes on from it with
#
#   kibbix-autoplay --career <output>/sdf/Career.dat --slot 1 --from <gate>
#
# <output> is <build>/autoplay-careers/<gate> by default.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
gate=${3:-RIVAL_431}
out=${2:-$build/autoplay-careers/$gate}
seed=${KV_SEED:-1}
autoplay="$build/tools/kibbix-autoplay/kibbix-autoplay"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"

# What each rung adds to the one before: the script's lines; then each
# gate's pair and where the breeder stands (town, cell, and the town's cell
# of the world map).
stage_lines() {
  case $1 in
    TRAINED) ;;
    RIVAL_431)
      printf '%s\n' "FLAG Beat_431" "UNFLAG ARC_BRONZE" "FLAG ARC_SILVER" "ADDCASH 2000" \
        "ENHANCE PLAYER RENOWN 20" ;;
    MAP_5)
      printf '%s\n' "CARTOGRAPHY" "CARTOGRAPHY" "CARTOGRAPHY" "FLAG GOT_MAP_3" "FLAG GOT_MAP_4" \
        "FLAG GOT_MAP_5" ;;
    RIVAL_441)
      printf '%s\n' "FLAG Beat_441" "UNFLAG ARC_SILVER" "FLAG ARC_GOLD" "ADDCASH 50" \
        "ENHANCE PLAYER RENOWN 20" ;;
    RIVAL_451)
      printf '%s\n' "FLAG Beat_451" "UNFLAG ARC_GOLD" "FLAG ARC_PLATINUM" "ADDCASH 250" \
        "ENHANCE PLAYER RENOWN 40" ;;
    SALLOWEN)
      printf '%s\n' "CARTOGRAPHY" "FLAG GOT_SEA_CHART" ;;
    RIVAL_442)
      printf '%s\n' "FLAG Beat_442" "UNFLAG ARC_PLATINUM" "FLAG ARC_FINALE" "ADDCASH 50" \
        "ENHANCE PLAYER RENOWN 10" ;;
    *) echo "prepare_career.sh: no gate $1 (TRAINED, RIVAL_431, MAP_5, RIVAL_441, RIVAL_451," \
         "SALLOWEN, RIVAL_442)" >&2
       exit 2 ;;
  esac
}
# <hand 1's level> <hand 2's> <town> <x>,<y> <world x>,<y> <hand 1's breed> <hand 2's>
stage_place() {
  case $1 in
    TRAINED) echo "6 6 Coppermead 10,37 290,248 HEESQUEE CATYPUS" ;;
    RIVAL_431) echo "4 4 Coppermead 10,37 290,248 HEESQUEE CATYPUS" ;;
    MAP_5) echo "4 4 Coppermead 19,15 290,248 HEESQUEE CATYPUS" ;;
    RIVAL_441) echo "4 4 Hoarby 25,30 367,128 CATYPUS DARKLICK" ;;
    RIVAL_451) echo "4 4 Ochreby 5,25 131,368 DARKLICK CAD" ;;
    SALLOWEN | RIVAL_442) echo "4 4 Sallowen 13,25 394,362 DARKLICK CAD" ;;
  esac
}
stages="RIVAL_431"
case $gate in
  TRAINED) stages="" ;;
  MAP_5) stages="$stages MAP_5" ;;
  RIVAL_441) stages="$stages MAP_5 RIVAL_441" ;;
  RIVAL_451) stages="$stages MAP_5 RIVAL_441 RIVAL_451" ;;
  SALLOWEN) stages="$stages MAP_5 RIVAL_441 RIVAL_451 SALLOWEN" ;;
  RIVAL_442) stages="$stages MAP_5 RIVAL_441 RIVAL_451 SALLOWEN RIVAL_442" ;;
esac
stage_lines "$gate" > /dev/null

rm -rf "$out" && mkdir -p "$out"
"$autoplay" --seed "$seed" --stop-at ARC_BRONZE --out "$out/route" > "$out/route.txt" ||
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
# The rungs' lines, then the gate's pair, then the breeder set down where
# the route reaches the gate.
script="$install/gmdat/esc/msc/prepare.dat"
{
  for stage in $stages; do stage_lines "$stage"; done
  # KV_PURSE: the purse the breeder arrives with, in place of the rungs' own.
  if [ -n "$KV_PURSE" ]; then printf '%s\n' "TAX 100" "ADDCASH $KV_PURSE"; fi
} > "$script"
run --script 'msc\prepare'
# The levels asked for on the command line (or in KV_PAIR_LEVELS), else the
# gate's.
asked1=$4 asked2=$5
if [ -z "$asked2" ] && [ -n "$KV_PAIR_LEVELS" ]; then
  # shellcheck disable=SC2086
  set -- $KV_PAIR_LEVELS
  asked1=$1 asked2=$2
fi
# shellcheck disable=SC2046
set -- $(stage_place "$gate")
if [ -n "$asked2" ]; then
  shift 2
  set -- "$asked1" "$asked2" "$@"
fi
level1=$1 level2=$2
shift 2
breed1=$4 breed2=$5
if [ -n "$KV_PAIR_BREEDS" ]; then
  # shellcheck disable=SC2086
  set -- "$1" "$2" "$3" $KV_PAIR_BREEDS
  breed1=$4 breed2=$5
fi
pair_seed=${KV_PAIR_SEED:-$seed}
for hand in 1 2; do
  eval "breed=\$breed$hand level=\$level$hand"
  # A level of 0 leaves the hand empty: a breeder who lost a kibbix.
  [ "$level" = 0 ] && continue
  "$inspect" give-kibbix "$careers" --slot 1 --hand "$hand" --breed "$breed" \
    --level "$level" --seed $((pair_seed * 10 + hand)) --save "$careers" \
    > "$out/give_$hand.txt" 2>&1 || { cat "$out/give_$hand.txt"; exit 1; }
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
