#!/bin/sh
# A try of the card table in The Match Barn of Coppermead, played in the
# real program, repeatable as one command:
#
#   tests/data/tries/card_table.sh [<build folder>] [<output folder>]
#
# A new career is made headless (seed 5) by the real program, as
# docs/scripts/new_career_slot_2.txt plays it; kibbix-inspect run-script
# puts the breeder above Nib Cotter with coins enough. Then two talks with
# Nib, each played twice:
#   1. by kibbix-inspect run-script on a copy of the career, the player's
#      seat played by the computer's policy (--card-play), which writes the
#      keys and clicks it gave (--card-inputs), its dice started where the
#      real program has them when the game starts (--seed-as-program yes: the one
#      draw that seeds the presentation's dice);
#   2. by the real program (headless, the same seed) continuing the career,
#      from tests/data/tries/card_table_talk.txt with those inputs after the same
#      frames, a shot after each of the first twelve inputs, every fifth
#      after, each turn of the wheel, each click on the stack and, in the
#      game played with the mouse, each Left (a YES).
# usual/: "The usual rules", played with the keyboard (seed 2: the player
#         goes out first, so the Shithead_Beat_ flags are raised);
# house/: "House rules" with To The Bitter End, The Gambling Rule and No
#         Special Cards, chosen with the keyboard in both rules menus, the
#         game played with the mouse (seed 10: the hand strip scrolls, and the
#         player gambles once: YES, Left, in the gambling panel).
# drawn/: "House rules" with To The Bitter End alone, played with the
#         keyboard (seed 84: the nines go round the four seats, each picking
#         them up in turn, until the table comes round just as it was; the
#         game is drawn and the ante returned, so the purse ends as it began).
# The shots of each game's last thirty inputs show how it ended (the table
# closes with a transition, through which the autoplayer keeps pressing Enter).
# Each game must end the same both ways: the try fails unless the real
# program's coins and flags after it are those run-script saved.
# kibbix-inspect career shows them at the end. It takes about a minute, so
# CI does not run it.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/card_table}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"

(cd "$out" && KV_HEADLESS=1 KV_SEED=5 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
prepare() {
  "$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --map CoppermeadBarn \
    --at 18,22 --seed 5 --answers yes --line "$1" --save "$careers.next" \
    > "$out/prepare.txt" 2>&1 || { cat "$out/prepare.txt"; exit 1; }
  mv "$careers.next" "$careers"
}
prepare "SETPOS 18,22"
prepare "ADDCASH 400"
# The coins and flags of slot 2.
purse() {
  "$inspect" career "$1" | sed -n '/slot 2/,/slot 3/p' | grep -E '^  (Coins|Flags):'
}
# Nib's words after a game that was won or lost: a key to read them.
words='after frame +1: key 13
wait 1500 ms
after frame +1: shot after_2.png'
# game <name> <seed> <card-play> <run-script keys> <choice keys, a line each>
#      [<keys after the game, a line each>, else $words]
game() {
  mkdir -p "$out/$1"
  cp "$careers" "$out/$1/Career.dat"
  "$inspect" run-script "$out/$1/Career.dat" --slot 2 --data "$install/gmdat" \
    --map CoppermeadBarn --at 18,22 --talk 18,23 --seed "$2" --seed-as-program yes --answers yes \
    --keys "$4" --card-play "$3" --card-inputs "$out/$1/inputs.txt" \
    --save "$out/$1/Career.dat" > "$out/$1/run_script.txt" 2>&1 ||
    { cat "$out/$1/run_script.txt"; exit 1; }
  # The inputs after the same frames: the first when the game waits at its
  # first message, each other the same number of frames after the one
  # before, as run-script gave them.
  inputs=$(awk 'NR > 1 && $2 == tick { next } { tick = $2; n++ } END { print n }' "$out/$1/inputs.txt")
  awk -v mouse="$([ "$3" = mouse ] && echo 1 || echo 0)" -v inputs="$inputs" \
    'NR > 1 && $2 == tick { next } { tick = $2; cmd = $0; sub(/^[^ ]+ [^ ]+ /, "", cmd)
         if (NR == 1) print "wait 4000 ms\nafter frame +1: " cmd
         else print "after frame +" ($1 - prev) ": " cmd
         prev = $1
         n++; if (n <= 12 || n % 5 == 0 || n > inputs - 30 ||
                  cmd ~ /^(wheel|click left 320 170)/ || cmd == "key 37" && mouse)
           printf "after frame +0: shot %03d.png\n", n }' \
    "$out/$1/inputs.txt" > "$out/$1/game.txt"
  printf '%s\n' "$5" > "$out/$1/choice.txt"
  printf '%s\n' "${6:-$words}" > "$out/$1/after.txt"
  awk -v choice="$out/$1/choice.txt" -v game="$out/$1/game.txt" -v after="$out/$1/after.txt" '
    $0 == "@CHOICE@" { while ((getline line < choice) > 0) print line; next }
    $0 == "@GAME@" { while ((getline line < game) > 0) print line; next }
    $0 == "@AFTER@" { while ((getline line < after) > 0) print line; next } { print }' \
    "$repo/tests/data/tries/card_table_talk.txt" > "$out/$1/input.txt"
  (cd "$out/$1" && KV_HEADLESS=1 KV_SEED=$2 KV_TRACE_SCREENS=1 \
    KV_INPUT_SCRIPT="$out/$1/input.txt" "$install/kibbix-viduzir" 2> "$out/$1/screens.txt") ||
    { echo "$1 failed: exit $?"; tail -3 "$out/$1/screens.txt"; exit 1; }
  grep -h "MESSAGE You \|MESSAGE .* out!\|MESSAGE .* wins!\|MESSAGE .* drawn\|MENU HOUSE RULES\|MENU CARD OPTIONS" \
    "$out/$1/run_script.txt" || true
  purse "$out/$1/Career.dat" > "$out/$1/expected.txt"
  purse "$careers" > "$out/$1/played.txt"
  cmp -s "$out/$1/expected.txt" "$out/$1/played.txt" || {
    echo "$1: the real program's game ended otherwise than run-script's:"
    diff "$out/$1/expected.txt" "$out/$1/played.txt"
    exit 1
  }
  echo "$1: the real program played the game run-script played"
}
enter='after frame +1: key 13'
down='wait 300 ms
after frame +1: key 40'
pick='wait 300 ms
after frame +1: key 13'
# "The usual rules"; the ante's question, shown with its answers: YES
# (Left, Enter).
game usual 2 keys None,Enter,Enter "$enter
wait 1500 ms
after frame +1: key 37
$pick"
# "House rules" (Down, Enter). The menu starts on Play!: Down to To The
# Bitter End and Enter, Down to The Gambling Rule and Enter, seven Downs to
# Special Card Rules and Enter; the card options start on Back: Up, Up to No
# Special Cards! and Enter, Down, Down to Back and Enter; Down to Play! and
# Enter; the ante's question, YES. For run-script a key answers each presented frame:
# None and Enter for Nib's greeting (its text, then the wait), Down and
# Enter in his menu, None, None for the redraw and the black frame, and
# Down, Enter, Down, Enter that the frames before the rules menu take
# (without them the menu's first key is the first of the seven Downs).
up='wait 300 ms
after frame +1: key 38'
game house 10 mouse \
  None,Enter,Down,Enter,None,None,Down,Enter,Down,Enter,Down,Enter,Down,Enter,Down,Down,Down,Down,Down,Down,Down,Enter,Up,Up,Enter,Down,Down,Enter,Down,Enter \
  "$down
$pick
wait 1500 ms
after frame +1: shot house_rules.png
$down
$pick
$down
$pick
$down
$down
$down
$down
$down
$down
$down
wait 300 ms
after frame +1: shot house_rules_help.png
$pick
wait 1500 ms
after frame +1: shot card_options.png
$up
$up
wait 300 ms
after frame +1: shot card_options_help.png
$pick
$down
$down
$pick
wait 1000 ms
after frame +1: shot house_rules_chosen.png
$down
$pick
wait 1500 ms
after frame +1: key 37
$pick"
# "House rules" with To The Bitter End alone: the menu starts on Play!, Down
# to To The Bitter End and Enter, Up round to Play! and Enter; the ante's
# question, shown with its answers: YES (Left, Enter).
# For run-script the keys before the menu's are those of the game above. A
# drawn game ends the talk: Nib has no words after it, and the Enter the
# card autoplayer gives as the table closes (which a result's message over
# the town would take) talks to him again: his greeting, then No thanks and
# his reply.
game drawn 84 keys None,Enter,Down,Enter,None,None,Down,Enter,Down,Enter,Down,Enter,Up,Enter \
  "$down
$pick
wait 1500 ms
$down
$pick
$up
$pick
wait 1500 ms
after frame +1: key 37
$pick" \
  "wait 1500 ms
after frame +1: key 13
wait 1500 ms
after frame +1: shot after_2.png
$down
$down
$pick
wait 1500 ms
after frame +1: key 13
wait 1500 ms"
grep -q "MESSAGE The cards have gone round the table" "$out/drawn/run_script.txt" ||
  { echo "drawn: the game was not drawn"; exit 1; }
"$inspect" career "$careers" | sed -n '/slot 2/,/slot 3/p' | grep -i "coins\|flags"
echo "transcripts and shots in $out"
