# Sourced by a try after installation.sh: the installation's scripts folder
# (gmdat/esc/msc) becomes a folder of its own, every script of the build's
# linked into it, so that the try can add scripts of its own without
# touching the build's data:
#
#   try_script <name> <line>...   writes gmdat\esc\msc\<name>.dat, one line
#                                 an argument, for `run-script --script <name>`
rm "$install/gmdat/esc"
mkdir -p "$install/gmdat/esc/msc"
for folder in "$build"/gmdat/esc/*/; do
  name=$(basename "$folder")
  [ "$name" = msc ] || ln -s "$folder" "$install/gmdat/esc/$name"
done
for file in "$build"/gmdat/esc/msc/*; do ln -s "$file" "$install/gmdat/esc/msc/"; done
try_script() {
  file="$install/gmdat/esc/msc/$1.dat"
  shift
  : > "$file"
  for line in "$@"; do printf '%s\n' "$line" >> "$file"; done
}
