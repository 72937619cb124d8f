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
