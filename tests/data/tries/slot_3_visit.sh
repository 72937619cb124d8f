# Sourced after slot_3_runs.sh by the tries that continue the career in
# slot 3 (or $slot) in the real program ($install), writing into $out.
# show <what>: the breeder's coins, inventory, chest, task notes and hands
# after <what>, appended to $out/career.txt.
show() {
  echo "== $1" >> "$out/career.txt"
  "$inspect" career "$careers" | sed -n "/slot ${slot:-3}/,/slot $((${slot:-3} + 1))/p" |
    grep -E '^  (MapLevel|MapName|WorldX|WorldY|Coins|Flags|InventoryList|ChestList|TaskNotes):|^    Name:' >> "$out/career.txt"
}
# visit <name> <map> <x>,<y>: the real program continues the career on that
# cell, faces up, presses Enter and plays the keys read from the input, one
# a line: a key code or a quoted character, then the name of the shot taken
# after it, if any (tests/data/tries/jasper_callers_visit.txt). A map of "-"
# continues the career where it stands (a try put it there before).
visit() {
  [ "$2" = - ] || run --map "$2" --at "$3" --line "SETPOS $3"
  mkdir -p "$out/$1"
  awk '{ key = $1; if (key ~ /^'"'"'/) line = "char " key; else line = "key " key
         print "wait 1000 ms\nafter frame +1: " line
         if ($2 != "") print "wait 1000 ms\nafter frame +1: shot " $2 ".png" }' \
    > "$out/$1/keys.txt"
  visit_input "$out/$1/keys.txt" > "$out/$1/input.txt"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=3 KV_IDLE_SECONDS=20 KV_TRACE_SCREENS=1 \
    KV_INPUT_SCRIPT="$out/$1/input.txt" "$install/kibbix-viduzir" 2> "$out/$1/screens.txt") ||
    { echo "visit $1 failed: exit $?"; tail -3 "$out/$1/screens.txt"; exit 1; }
  echo "visit $1: $2 ($3)"
  show "$1"
}
# visit_input <keys file>: the visit's input script, the slot's row of the
# careers menu reached and the keys in place of @VISIT@.
visit_input() {
  awk -v keys="$1" -v slot="${slot:-3}" '
    $0 == "@SLOT@" { for (row = 1; row < slot; row++) print "after frame +1: key 40\nwait 500 ms"; next }
    $0 == "@VISIT@" { while ((getline line < keys) > 0) print line; next } { print }' \
    "$repo/tests/data/tries/jasper_callers_visit.txt"
}
enter=13 escape=27 left=37 up=38 down=40
