#!/bin/sh
# Random keys over every screen of the game menu, as a player who mashes
# them meets it, repeatable as one command:
#
#   tests/data/tries/game_menu_storm.sh [<build folder>] [<output folder>]
#                                       [<first seed>] [<last seed>] [<keys a screen>]
#
# In an installation of its own, Jasper's opening
# (tests/data/tries/jasper_opening.txt, seed 1) leaves Marigold with Pipkin
# and the map in slot 3 by Jasper on the world map. Each seed (default 1 to
# 16) then resumes her there, opens one screen of the game menu by its key
# (seed by seed in turn: kibbix 1 and 2, the character, the task list, the
# inventory, the breeds, the controls, and the game menu itself by Escape)
# and gives it <keys a screen> (default 150) random keys, clicks, wheel
# notches and held Shifts drawn from the seed, then Escapes; random keys
# also open other screens from a screen or walk on the map. The window is
# closed at the end. Built with -DKV_SANITIZE=ON the program reports any read
# outside a list. Prints, a line a seed, the frames presented, the screens
# met (the frame of the last change of screen), how the program ended and the sanitizers' findings; the input
# scripts and the logs stay in <output>. Fails when a sanitizer reports.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/game_menu_storm}
first=${3:-1}
last=${4:-16}
per_screen=${5:-150}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

mkdir -p "$out/opening"
(cd "$out/opening" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir" \
  > log.txt 2>&1) || true
cp -R "$install/gmdat/sdf" "$out/opening_sdf"

# storm <seed>: the input script of one seed.
storm() {
  # Resuming slot 3 from the main menu, as tests/data/tries/inventory_world.txt.
  sed -n '/^after frame 370/,/^wait 4000 ms/p' "$repo/tests/data/tries/inventory_world.txt"
  awk -v seed="$1" -v n="$per_screen" 'BEGIN {
    srand(seed);
    # Enter, Escape, Space, Tab, the arrows, the paging keys, Backspace,
    # Delete, the digits, W A S D F, F1 to F8.
    split("13 27 32 9 37 38 39 40 33 34 35 36 8 46 48 49 50 51 52 53 54 55 56 57 " \
          "87 65 83 68 70 112 113 114 115 116 117 118 119", pool, " ");
    count = 0; for (k in pool) ++count;
    # The screens of the game menu by their keys: 1, 2, 4, 7, 8, 5, 6, Escape.
    split("49 50 52 55 56 53 54 27", screens, " ");
    # Seed by seed the screens take their turn; the random keys open others.
    s = 1 + (seed - 1) % 8;
    {
      print "hurry on";
      printf "after frame +10: key %s\n", screens[s];
      for (i = 0; i < n; ++i) {
        gap = 1 + int(rand() * 4);
        r = rand();
        if (r < 0.75) {
          printf "after frame +%d: key %s\n", gap, pool[1 + int(rand() * count)];
        } else if (r < 0.85) {
          printf "after frame +%d: click left %d %d\n", gap, int(rand() * 640), int(rand() * 480);
        } else if (r < 0.92) {
          printf "after frame +%d: wheel %d\n", gap, rand() < 0.5 ? 120 : -120;
        } else {
          printf "after frame +%d: hold 16\n", gap;
          printf "after frame +%d: key %s\n", 1, pool[1 + int(rand() * count)];
          printf "after frame +%d: release 16\n", 1;
        }
      }
      for (e = 0; e < 3; ++e) printf "after frame +6: key 27\n";
    }
    printf "after frame +10: quit\n";
  }'
}

status=0
seed=$first
while [ "$seed" -le "$last" ]; do
  dir="$out/seed$seed"
  mkdir -p "$dir"
  rm -rf "$install/gmdat/sdf" && cp -R "$out/opening_sdf" "$install/gmdat/sdf"
  storm "$seed" > "$dir/storm.txt"
  set +e
  (cd "$dir" && KV_HEADLESS=1 KV_SEED=$seed KV_IDLE_SECONDS=20 KV_TRACE_SCREENS=1 \
    KV_INPUT_SCRIPT="$dir/storm.txt" "$install/kibbix-viduzir" > log.txt 2>&1)
  code=$?
  set -e
  frames=$(grep -o 'frame [0-9]*' "$dir/log.txt" | tail -1 | tr -dc 0-9)
  screens=$(sed -n 's/.*s): //p' "$dir/log.txt" | sort -u | tr '\n' ',' | sed 's/,$//')
  findings=$(grep -c 'runtime error\|ERROR: AddressSanitizer\|ERROR: LeakSanitizer' \
    "$dir/log.txt" || true)
  echo "seed $seed: exit $code, last screen at frame ${frames:-0}, findings $findings," \
    "screens: $screens"
  [ "$findings" -eq 0 ] || status=1
  seed=$((seed + 1))
done
exit $status
