#!/bin/sh
# The game as a new player meets it, in a window and with sound, but with
# nobody at the keys: one command, on a machine without a display.
#
#   docs/scripts/windowed_sound_try.sh <input script> [<build folder>] [<output folder>] [<careers file>]
#
# Runs the real program (not headless) under Xvfb (Debian's xvfb package,
# `xvfb-run`; only this try needs it) with SDL's disk audio driver, so that
# everything the game plays is written to <output>/audio.raw as the sound
# card would have heard it, in real time. The input script drives it as it
# drives a headless run (its shot lines are ignored by the window); a
# screenshot of the whole display is taken every <KV_TRY_SHOT_SECONDS>
# (default 5) seconds into <output>/screen_NNNN.png (ImageMagick's import).
# A careers file, when given, is the installation's saved careers. At the
# end the audio's loudness per second is written to <output>/loudness.txt
# (RMS and peak, "silent" below -60 dB), and the seconds at which the
# screen changed are left with the shots.
#
# For Brisk Ottley's match:
#   docs/scripts/windowed_sound_try.sh tests/data/tries/jasper_opening.txt
set -e
repo=$(cd "$(dirname "$0")/../.." && pwd)
input=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
build=$(cd "${2:-$repo/build}" && pwd)
out=${3:-$build/test-output/tries/windowed_sound}
careers=$4
command -v xvfb-run > /dev/null || { echo "needs xvfb-run (apt-get install xvfb)"; exit 2; }
rm -rf "$out" && mkdir -p "$out"
out=$(cd "$out" && pwd)
. "$repo/tests/data/tries/installation.sh"
[ -z "$careers" ] || cp "$careers" "$install/gmdat/sdf/Career.dat"
every=${KV_TRY_SHOT_SECONDS:-5}
cat > "$install/run.sh" <<RUN
#!/bin/sh
( n=0; while :; do sleep $every; n=\$((n + 1));
    import -display "\$DISPLAY" -window root "$out/screen_\$(printf %04d \$n).png" 2>/dev/null || true
  done ) &
shots=\$!
cd "$out"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" KV_WINDOWED=1 \
  KV_INPUT_SCRIPT="$input" KV_SEED=\${KV_SEED:-1} "$install/kibbix-viduzir"
status=\$?
kill \$shots
exit \$status
RUN
xvfb-run -a -s "-screen 0 800x600x24" sh "$install/run.sh" > "$out/run.log" 2>&1 ||
  echo "the game ended with exit $?"
python3 "$repo/docs/scripts/audio_loudness.py" "$out/audio.raw" > "$out/loudness.txt"
cat "$out/loudness.txt" | tail -5
echo "screens and audio in $out"
