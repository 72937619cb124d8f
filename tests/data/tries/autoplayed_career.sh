# Sourced by the tries that go on from a career the autoplayer left at a
# gate ($repo, $build, $out and $seed set): autoplayed_career <gate> plays
# a new career (seed $seed) from the main menu to the gate with a frame at
# each gate (<out>/autoplay.txt, <out>/run-<seed>/gate_<NAME>.png), then
# makes an installation of the tries' own ($install, installation.sh) whose
# saved files are the ones the game wrote as the autoplayer quit.
autoplayed_career() {
  "$build/tools/kibbix-autoplay/kibbix-autoplay" --seed "$seed" --shots --out "$out" \
    --stop-at "$1" > "$out/autoplay.txt"
  . "$repo/tests/data/tries/installation.sh"
  cp "$out/run-$seed/gmdat/sdf/Career.dat" "$out/run-$seed/gmdat/sdf/Config.dat" \
    "$install/gmdat/sdf/"
  cp -r "$out/run-$seed/gmdat/sdf/Map/." "$install/gmdat/sdf/Map/"
}
