# Sourced after slot_3_visit.sh by the story's tries.
# meeting <name> <map> <x>,<y> <keys> [<facing key>]: as visit
# (slot_3_visit.sh), the real program continues the career in slot 3 (or
# $slot) on <x>,<y>, facing the character there (up, or the arrow's key
# code given), and plays the keys, given one a letter: E Enter, L Left,
# R Right, D Down, S Space, X Escape, W none (a second's wait), B a step
# back (Down held); a number after a letter repeats it. A shot follows each key
# (<output>/<name>/k001.png ...). How long a match lasts is the dice's, so
# the keys give it room, and Enter on the town talks to the character
# again: steps back and Enters in turn at the end bring any talk to its
# close and walk away from the character, so that the game menu's Quit,
# which saves, follows on the town. The meeting named by $may_idle may end
# on the program's idle guard (its keys cannot bring it back to the town):
# it is reported and the try goes on, its career not saved.
meeting() {
  run --map "$2" --at "$3" --line "SETPOS $3"
  mkdir -p "$out/$1"
  printf '%s B E B E B E B E B E B E\n' "$4" | awk '{
      code["E"] = "key 13"; code["L"] = "key 37"; code["R"] = "key 39"
      code["D"] = "key 40"; code["S"] = "key 32"; code["X"] = "key 27"; code["W"] = ""
      code["B"] = "hold 40\nafter frame +3: release 40"
      for (f = 1; f <= NF; f++) {
        letter = substr($f, 1, 1); times = substr($f, 2) == "" ? 1 : substr($f, 2) + 0
        for (t = 0; t < times; t++) {
          print "wait 1000 ms"
          if (code[letter] != "") print "after frame +1: " code[letter]
          printf "wait 1000 ms\nafter frame +1: shot k%03d.png\n", ++n
        }
      } }' > "$out/$1/keys.txt"
  visit_input "$out/$1/keys.txt" |
    sed "s/\(hold\|release\) 38\$/\1 ${5:-38}/" > "$out/$1/input.txt"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=3 KV_IDLE_SECONDS=20 KV_TRACE_SCREENS=1 \
    KV_INPUT_SCRIPT="$out/$1/input.txt" "$install/kibbix-viduzir" 2> "$out/$1/screens.txt") ||
    { status=$?; echo "meeting $1 failed: exit $status"; tail -3 "$out/$1/screens.txt"
      [ "${may_idle:-}" = "$1" ] || exit 1; }
  echo "meeting $1: $2 ($3)"
  show "$1"
}
