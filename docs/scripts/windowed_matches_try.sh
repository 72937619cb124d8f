#!/bin/sh
# Two matches in a window with sound, one command (needs xvfb-run, Debian's
# xvfb package, and ImageMagick's import for the screenshots):
#
#   docs/scripts/windowed_matches_try.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3) and kibbix-inspect run-script
# buys Pipkin from Tobin Hollin and stands her breeder below Brisk Ottley in
# the Jasper Kennel Club. Then docs/scripts/windowed_sound_try.sh runs the
# real program in a window under Xvfb with SDL's disk audio: the career
# continued, a word with Brisk, his friendly match played to the victory
# screen (docs/scripts/windowed_brisk.txt). Then the same career is stood
# below Gammer Pruett in Coppermead and her WATCH of Vessa and Dunn is
# played on automatic pages (tests/data/tries/land_towns_watch.txt). Each
# run leaves screenshots every 5 s, the audio and its loudness per second in
# <output>/brisk and <output>/watch. Walks are left out on purpose: in real
# time under load a held key can carry the breeder a cell further than it
# does on the virtual clock.
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/windowed_matches}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(
  out=$work/career
  . "$repo/tests/data/tries/new_career.sh"
  run() {
    "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --seed 1 \
      --answers yes,yes,yes "$@" --save "$careers.next" >> "$out/prepare.txt" 2>&1 ||
      { cat "$out/prepare.txt"; exit 1; }
    mv "$careers.next" "$careers"
  }
  run --map JasperKennelClub --talk 25,19
  run --map JasperKennelClub --talk 20,23
  cp "$careers" "$work/pipkin.dat"
  run --map JasperKennelClub --line "SETPOS 30,25"
  cp "$careers" "$work/brisk.dat"
  cp "$work/pipkin.dat" "$careers"
  run --map Coppermead --line "SETPOS 40,28"
  cp "$careers" "$work/watch.dat"
)
input() {
  awk -v keys="$1" '$0 == "@DISMISS@" { while ((getline line < keys) > 0) print line; next }
    { print }' "$repo/docs/scripts/land_towns_visit.txt" > "$2"
}
input "$repo/docs/scripts/windowed_brisk.txt" "$work/brisk.txt"
input "$repo/tests/data/tries/land_towns_watch.txt" "$work/watch.txt"
KV_SEED=3 sh "$repo/docs/scripts/windowed_sound_try.sh" "$work/brisk.txt" "$build" "$out/brisk" \
  "$work/brisk.dat"
KV_SEED=3 sh "$repo/docs/scripts/windowed_sound_try.sh" "$work/watch.txt" "$build" "$out/watch" \
  "$work/watch.dat"
