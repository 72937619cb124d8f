#!/bin/sh
# What a new player meets in the game's dialogs, repeatable as one command:
#
#   tests/data/tries/new_player_dialogs.sh [<build folder>] [<output folder>]
#
# In an installation of its own:
# 1. docs/scripts/new_career_slot_2.txt (seed 7) makes a career in slot 2;
#    the question after the sign about a new career shows with its YES and
#    NO at once (new_career_question.png) and "Left, Enter" accepts it.
# 2. kibbix-inspect gives the career two kibbix, Pipkin and an UNNAMED one,
#    and meets a wild kibbix with both hands full (seed 23, the careers file
#    left as it was): YES to the offer, YES to letting one go, Pipkin
#    chosen; the frames of the question and of the message that follows
#    ("Pipkin is gone for good, whatever the net does.") are in
#    <output>/catch.
# 3. The real program names the UNNAMED kibbix from the status screen:
#    "Bluebell" typed into the name box replaces UNNAMED
#    (tests/data/tries/new_player_dialogs_name.txt; shots in <output>/name).
# The try fails unless each holds.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/new_player_dialogs}
rm -rf "$out" && mkdir -p "$out/career" "$out/catch" "$out/name"
. "$repo/tests/data/tries/installation.sh"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
careers="$install/gmdat/sdf/Career.dat"

(cd "$out/career" && KV_HEADLESS=1 KV_SEED=7 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/docs/scripts/new_career_slot_2.txt" "$install/kibbix-viduzir")
"$inspect" career "$careers" > "$out/career.txt"
grep -q 'Name: "Thistlewaite"' "$out/career.txt" ||
  { echo "Left, Enter did not accept the new career"; exit 1; }

"$inspect" give-kibbix "$careers" --slot 2 --hand 1 --breed 5 --level 2 --name Pipkin \
  --save "$careers" > /dev/null
"$inspect" give-kibbix "$careers" --slot 2 --hand 2 --breed 4 --level 2 --name UNNAMED \
  --save "$careers" > /dev/null
"$inspect" run-script "$careers" --slot 2 --data "$install/gmdat" --encounter 1 --seed 23 \
  --answers yes,yes --frames "$out/catch" > "$out/catch.txt"
grep -q "go to the wild, whatever the net does, and attempt to catch" "$out/catch.txt" &&
  grep -q "Pipkin is gone for good, whatever the net does." "$out/catch.txt" ||
  { echo "the catch with both hands full did not say the kibbix is let go"; exit 1; }

(cd "$out/name" && KV_HEADLESS=1 KV_SEED=7 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/new_player_dialogs_name.txt" "$install/kibbix-viduzir")
"$inspect" career "$careers" > "$out/named_career.txt"
grep -q 'Name: "Bluebell"' "$out/named_career.txt" ||
  { echo "the name typed did not replace UNNAMED"; exit 1; }
echo "Left, Enter accepted; the catch said the kibbix goes whatever the net does; Bluebell named"
echo "shots in $out"
