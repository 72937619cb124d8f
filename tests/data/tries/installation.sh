# Sourced by the tries: an installation of the game of its own in a
# temporary folder ($install), the program linked from $build and every
# data folder but the saved files' (gmdat/sdf) linked too, so a try starts
# from no careers and never writes into the build's data. Removed on exit.
install=$(mktemp -d)
trap 'rm -rf "$install"' EXIT
ln "$build/kibbix-viduzir" "$install/kibbix-viduzir" 2>/dev/null ||
  cp "$build/kibbix-viduzir" "$install/kibbix-viduzir"
mkdir -p "$install/gmdat/sdf/Map"
for folder in "$build"/gmdat/*/; do
  name=$(basename "$folder")
  [ "$name" = sdf ] || ln -s "$folder" "$install/gmdat/$name"
done
