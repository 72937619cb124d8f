#!/bin/sh
# A new breeder with one kibbix loses to Kip Thackett in his barn and asks
# him again at once, in the real program, repeatable as one command:
#
#   tests/data/tries/kip_rematch_at_once.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 3); kibbix-inspect run-script buys
# Pipkin from Tobin Hollin, opens the Bronze chapter and stands the breeder
# in the barn below Kip (29,25). The real program continues it at seed 4
# (kip_rematch_at_once.txt, shots in <output>/run/): Kip's greeting and
# boast, YES to his match, Pipkin fielded (fielding.png), then Enter on each
# of the match's frames as a player in a hurry presses it, until Pipkin is
# knocked out and the result screen says so (result.png); Kip's "Rest up"
# (rest_up.png). At once the breeder talks to him again, as a new player
# would: Enter three times, Left and Enter (YES), and the game says
# "Pipkin is still recovering and cannot fight yet (Endurance 1 of the 20
# needed). ..." and what brings her back, in place of a menu
# (unconscious.png). Enter closes it; the breeder walks four steps in the
# barn, down, up, down, up (walked.png: Pipkin has come to, at Endurance 2
# of her 40), and asks Kip a third time: the game refuses again, now at
# Endurance 2 (still_recovering.png), where it once offered "Field Pipkin".
# Enter closes it and no second match is fought (after.png). The try fails
# unless no second match is fought, Pipkin is alive in hand 1 of the saved
# career (<output>/career_after.txt) and her Endurance is still below the
# half of it she needs.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/kip_rematch_at_once}
. "$repo/tests/data/tries/new_career.sh"
prepare_bronze_chapter
prepare --map CoppermeadBarn --at 29,25 --line "SETPOS 29,25"

# The visit's keys in place of @DISMISS@, and in place of @MATCH@ an Enter
# on every frame from the match's first (1214) to the last before the
# result screen shows (3308): a run pressing Enter on every frame to the
# end shows the result screen first on frame 3309.
mkdir -p "$out/run"
first=${KV_TRY_FIRST:-1214}
last=${KV_TRY_LAST:-3308}
awk -v keys="$repo/tests/data/tries/kip_rematch_at_once.txt" -v first="$first" -v last="$last" '
  $0 == "@DISMISS@" {
    while ((getline line < keys) > 0) {
      if (line == "@MATCH@") {
        print "hurry on"
        for (f = first; f <= last; f++) print "after frame " f ": key 13"
        print "hurry off"
        continue
      }
      print line
    }
    next
  } { print }' "$repo/docs/scripts/land_towns_visit.txt" > "$out/run/input.txt"
cp "$careers" "$install/gmdat/sdf/Career.dat"
cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat" 2>/dev/null || true
(cd "$out/run" && KV_HEADLESS=1 KV_SEED=${KV_TRY_SEED:-4} KV_TRACE_SCREENS=1 \
  KV_INPUT_SCRIPT="$out/run/input.txt" "$install/kibbix-viduzir" 2> "$out/run/screens.txt") ||
  { echo "the run failed: exit $?"; tail -3 "$out/run/screens.txt"; exit 1; }
cp "$install/gmdat/sdf/Career.dat" "$careers"
"$inspect" career "$careers" > "$out/career_after.txt"
# The matches begun from the town: one, the lost one.
matches=$(awk '/: town$/ { town = 1; next } /: match$/ && town { n++ } { town = 0 } END { print n + 0 }' \
  "$out/run/screens.txt")
grep -E "^  (Victories|Defeats)|^  Kibbix 1:|^    Name|^    Breed:|^    Endurance:" \
  "$out/career_after.txt" | head -6 > "$out/summary.txt"
echo "matches fought: $matches" >> "$out/summary.txt"
cat "$out/summary.txt"
[ "$matches" = 1 ] || { echo "a second match was fought"; exit 1; }
grep -q '^  Defeats: 1$' "$out/career_after.txt" || { echo "the first match was not lost"; exit 1; }
grep -A2 '^  Kibbix 1:' "$out/career_after.txt" | grep -q 'Breed: 4 ' ||
  { echo "Pipkin is gone from hand 1"; exit 1; }
# Come to by the walk, but short of the 20 she needs: the third talk was a
# refusal of a kibbix awake and weak.
endurance=$(awk '/^  Kibbix 1:/ { k = 1 } k && /^    Endurance:/ { print $2; exit }' \
  "$out/career_after.txt")
[ "$endurance" -ge 2 ] && [ "$endurance" -lt 20 ] ||
  { echo "Pipkin's Endurance is $endurance, not 2 to 19"; exit 1; }
echo "shots in $out/run"
