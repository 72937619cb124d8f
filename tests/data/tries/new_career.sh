# Sourced by the tries that play a new career through kibbix-inspect
# run-script, once $repo, $build and $out are set: the output folder made
# empty, an installation of its own (installation.sh), a new career made in
# it headless (seed $new_career_seed, 3 unless the try sets it) as
# docs/scripts/new_career_slot_2.txt plays it, with
# its shots in $out, the careers file copied to $careers in $out, and
# $inspect, the tool that plays on from it.
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"

(cd "$out" && KV_HEADLESS=1 KV_SEED=${new_career_seed:-3} \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
careers="$out/Career.dat"
cp "$install/gmdat/sdf/Career.dat" "$careers"

inspect="$build/tools/kibbix-inspect/kibbix-inspect"

# prepare <run-script arguments>: one step of the career's preparation by
# run-script (seed 3, every question answered YES), saved back to
# $careers, its words added to $out/prepare.txt.
prepare() {
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --seed 3 \
    --answers yes,yes,yes "$@" --save "$careers.next" >> "$out/prepare.txt" 2>&1 ||
    { cat "$out/prepare.txt"; exit 1; }
  mv "$careers.next" "$careers"
}

# prepare_bronze_chapter: the two talks of Jasper's kennel club that open
# the way, and the Bronze chapter open, as a new player stands in Coppermead.
prepare_bronze_chapter() {
  prepare --map JasperKennelClub --talk 25,19
  prepare --map JasperKennelClub --talk 20,23
  prepare --map Coppermead --line "FLAG ARC_BRONZE"
}

# give_tansy: Tansy, a young lupi (as Ysolde Peck's pens in Coppermead sell
# her), put in hand 2; what kibbix-inspect says of her in $out/tansy.txt.
give_tansy() {
  "$inspect" give-kibbix "$careers" --slot 2 --hand 2 --breed lupi --level 1 --name Tansy \
    --save "$careers" > "$out/tansy.txt"
}

# no_match_played <run folder> <career before> <career after> (kibbix-inspect
# career's words): fails unless the run's screens show no match begun and
# the career holds the Coins, Bravado, victories and defeats it held.
no_match_played() {
  matches=$(grep -c ': match$' "$1/screens.txt" || true)
  echo "matches begun: $matches"
  [ "$matches" = 0 ] || { echo "a match began"; exit 1; }
  for field in Coins Bravado Victories Defeats; do
    before=$(grep -m1 "^  $field:" "$2")
    after=$(grep -m1 "^  $field:" "$3")
    echo "$after"
    [ "$before" = "$after" ] || { echo "$field changed: $before -> $after"; exit 1; }
  done
}

# play_visit <keys file> [<arrow key>]: the prepared career played once in
# the real program (seed 4), from land_towns_visit.txt's opening with the
# keys file's lines in place of its @DISMISS@ (turned to face what is there
# by the arrow key, Up (38) unless given), the screens it shows traced to
# $out/run/screens.txt; the career it leaves is copied back to $careers.
play_visit() {
  mkdir -p "$out/run"
  awk -v keys="$1" -v arrow="${2:-38}" '$0 == "@DISMISS@" {
      while ((getline line < keys) > 0) print line; next }
    /^after frame \+[0-9]+: (hold|release) 38$/ { sub(/38$/, arrow) } { print }' \
    "$repo/docs/scripts/land_towns_visit.txt" > "$out/run/input.txt"
  cp "$careers" "$install/gmdat/sdf/Career.dat"
  cp "$out/Map/2.dat" "$install/gmdat/sdf/Map/2.dat" 2>/dev/null || true
  (cd "$out/run" && KV_HEADLESS=1 KV_SEED=4 KV_TRACE_SCREENS=1 \
    KV_INPUT_SCRIPT="$out/run/input.txt" "$install/kibbix-viduzir" 2> "$out/run/screens.txt") ||
    { echo "the run failed: exit $?"; tail -3 "$out/run/screens.txt"; exit 1; }
  cp "$install/gmdat/sdf/Career.dat" "$careers"
}
