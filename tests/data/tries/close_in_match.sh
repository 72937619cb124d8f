#!/bin/sh
# The window closed during a fellow breeder's match on the world map, and
# on its victory screen, each then continued, as one repeatable command:
#
#   tests/data/tries/close_in_match.sh [<build folder>] [<output folder>]
#
# The career of tests/data/tries/fellow_breeder_career.sh stands on
# Jasper's START cell; its saved files are kept aside and put back before
# each close. The game (seed 11) plays tests/data/tries/fellow_breeder.txt
# (out of Jasper, south on the world map, Cressida's challenge taken, the
# match by keys) and the window closes ("quit"):
#   on_world   on the world map, walking south before the challenge (the
#              career is saved as the map loop has it: the reference);
#   mid_match  on the command menu, turns into the match;
#   victory    on the victory screen, the match won, its ante not yet paid.
# Closed in the match, the careers file must hold the career as the
# autosave last committed it, on leaving Jasper: the coins, Victories,
# flags, Endurance and wounds it walks on the world map with, no kibbix or
# breeder in a match. Each close is then continued: slot 2 from the main menu, the world map where
# that autosave left the career, the world menu's Quit. The careers after
# each run, as kibbix-inspect prints them, go to
# <output>/career_after_<run>.txt; the shots of each run to <output>/<run>.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/close_in_match}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"
match="$repo/tests/data/tries/fellow_breeder.txt"

. "$repo/tests/data/tries/fellow_breeder_career.sh"
cp -r "$install/gmdat/sdf" "$out/prepared_sdf"

play() { # <run> <input script>
  mkdir -p "$out/$1"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=11 KV_INPUT_SCRIPT="$2" "$install/kibbix-viduzir") ||
    { echo "$1 failed: exit $?"; exit 1; }
  "$inspect" career "$careers" > "$out/career_after_$1.txt"
}

# The title, Career, slot 2; the world map where the career was saved, then
# the world menu's Quit and the main menu's.
sed -n '1,/^after frame +2: key 13$/p' "$match" > "$out/continue.txt"
cat >> "$out/continue.txt" <<'SCRIPT'
wait 3000 ms
after frame +1: shot world.png
after frame +1: key 27
after frame +10: key 38
after frame +2: key 13
wait 3000 ms
after frame +1: key 38
after frame +2: key 13
SCRIPT

for close in on_world mid_match victory; do
  rm -rf "$install/gmdat/sdf" && cp -r "$out/prepared_sdf" "$install/gmdat/sdf"
  case $close in
    on_world) last='after frame 779: release 40' ;;
    mid_match) last='shot command_menu.png' ;;
    victory) last='shot victory.png' ;;
  esac
  sed -n "1,/$last/p" "$match" > "$out/$close.txt"
  # On the world map the walk goes on until well before the challenge.
  [ $close = on_world ] && sed -i '$d' "$out/$close.txt" &&
    echo "after frame 700: quit" >> "$out/$close.txt"
  [ $close = on_world ] || echo "after frame +1: quit" >> "$out/$close.txt"
  play "$close" "$out/$close.txt"
  play "continue_$close" "$out/continue.txt"
done

for run in after_on_world after_mid_match after_victory after_continue_victory; do
  echo "career $run:"
  grep -E "^  (MapName|Coins|Victories|Defeats|InMatch|Flags)" "$out/career_$run.txt" | head -8
done
echo "shots in $out"
