#!/bin/sh
# A repeatable try of the match, service and activity verbs in Pitfield, the
# verbs' test town: a new career made in the real game (slot 2), two eggs
# hatched, a challenge taken, a bet placed, a bank account opened, a kibbix
# deposited at the kennel club and a night slept, each step a talk or a
# line run by kibbix-inspect run-script on the careers file the game wrote.
# It takes about half a minute, repeatable as one command:
#
#   tests/data/tries/pitfield_try.sh [<build folder>] [<output folder>]
#
# It plays in <output> (default <build>/test-output/tries/pitfield_try),
# made empty first; frames go under <output>/shots/.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/pitfield_try}
rm -rf "$out" && mkdir -p "$out" && cd "$out"
cp "$build/kibbix-viduzir" . && rm -rf gmdat && cp -r "$build/gmdat" . && rm -rf gmdat/sdf/*
KV_HEADLESS=1 KV_SEED=7 KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" ./kibbix-viduzir
I="$build/tools/kibbix-inspect/kibbix-inspect"
# Keys answer frames in order; a typed Enter ends a number entry.
cr=$(printf '\r')
run() { "$I" run-script gmdat/sdf/Career.dat --slot 2 --data gmdat --save gmdat/sdf/Career.dat "$@"; }
mkdir -p shots
# Each egg hatches into the kibbix status screen of its hand: Enter for the
# message, then the hand's digit closes the screen.
run --line HATCHEGG --seed 3 --keys "Enter,1"
run --line HATCHEGG --seed 4 --keys "Enter,2"
# A key answers each presented frame; --answers gives the YES/NO questions
# their answers whatever frames come between, and Enter answers every frame
# after the keys. Rook Varga: "A match", YES on the panel, field the first
# kibbix.
run --map Pitfield --talk 6,24 --at 6,25 --seed 5 --frames shots/fight --answers yes
# The pit master: None and Enter for his sign's text, Enter to dismiss it;
# Down and Enter for "Bet on a match", YES, the first breeder, 10 Coins,
# NO to "Watch the match?".
run --map Pitfield --talk 14,24 --at 14,25 --seed 6 --frames shots/bet --answers yes,no \
    --keys "None,Enter,Enter,Down,Enter"
# The banker: no account yet; his three signs, YES, invest 60.
run --map Pitfield --talk 26,24 --at 26,25 --seed 7 --frames shots/bank --answers yes \
    --keys "Enter,Enter,Enter,text:60${cr}"
# The kennel club desk: Deposit, the first kibbix, YES. run-script keeps
# only the careers file it is asked to save, never the kennel, so this step
# saves nothing: its transcript and changes show the deposit.
"$I" run-script gmdat/sdf/Career.dat --slot 2 --data gmdat --map Pitfield --talk 30,24 --at 30,25 --seed 8 --frames shots/kennel \
    --answers yes
# The inn bed.
run --map Pitfield --line "SLEEP 8" --at 14,27 --seed 9
"$I" career gmdat/sdf/Career.dat
