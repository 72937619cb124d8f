#!/bin/sh
# The first two chapters of the story from a new career, played in the real
# program as a new player would, repeatable as one command:
#
#   tests/data/tries/arc_chapters.sh [<build folder>] [<output folder>]
#
# In an installation of its own the real program plays Jasper's opening
# (tests/data/tries/jasper_opening.txt, seed 1: Marigold in slot 3, Pipkin
# bought, Brisk Ottley beaten, the first map, the Kennel Club). Then each
# meeting is a run of the real program (headless, seed 3) continuing that
# career below the character, facing up, with Enter pressed through the
# talk and the match (every own command the first the menu offers), a shot
# after every key under <output>/<meeting>/ (k001.png ...;
# tests/data/tries/arc_meeting.sh):
#   sedge/          Mother Sedge heals Pipkin's injuries for 5 Coins;
#   kip_jasper/     Kip Thackett at home in Jasper (18, 23) after the first
#                   victory: Swank, Prowess 1, for 5 Coins;
#   kip_barn/       Kip again in Coppermead's Match Barn (29, 24) once the
#                   reeve has opened the Bronze chapter: Strut and Bluster;
#   bronze/         Marshal Tamsin Hebble's Bronze tourney (19, 17), up to
#                   Prowess 12: the fielding menu, the bracket, the matches;
#   cards/          Nib Cotter's card table (18, 23), the usual rules.
# Between the meetings kibbix-inspect run-script only does what the story
# and the roads would have done (the flags of the mayor's letter and the
# reeve, Pipkin trained to the Prowess the roads round Coppermead give,
# injuries healed), each step's transcript in <output>/step_<n>.txt. After
# each meeting the breeder's flags, coins and hands go to
# <output>/career.txt, and at the end the whole careers file to
# <output>/career_end.txt. The try fails only when the program does.
set -e
repo=$(cd "$(dirname "$0")/../../.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
out=${2:-$build/test-output/tries/arc_chapters}
rm -rf "$out" && mkdir -p "$out"
. "$repo/tests/data/tries/installation.sh"
careers="$install/gmdat/sdf/Career.dat"
inspect="$build/tools/kibbix-inspect/kibbix-inspect"
. "$repo/tests/data/tries/slot_3_runs.sh"
. "$repo/tests/data/tries/slot_3_visit.sh"
. "$repo/tests/data/tries/arc_meeting.sh"

mkdir -p "$out/opening"
(cd "$out/opening" && KV_HEADLESS=1 KV_SEED=1 KV_IDLE_SECONDS=20 \
  KV_INPUT_SCRIPT="$repo/tests/data/tries/jasper_opening.txt" "$install/kibbix-viduzir")
show opening

# Pipkin comes out of Brisk Ottley's match hurt: a player has Mother Sedge
# heal all injuries (5 Coins) first. Kip is a side match: the story goes
# on whether he is beaten or not.
meeting sedge JasperApothecary 25,20 "E2 L E2"
meeting kip_jasper Jasper 18,24 "E3 L E200"

# Chapter one's errands as a player does them, by run-script: the mayor's
# letter (its map reaches Coppermead) and the reeve, who takes it and opens
# the Bronze chapter. Their talks go to <output>/mayor.txt and reeve.txt.
talk() {
  run --map "$1" --at "$2" --talk "$3" --answers yes > "$out/$4.txt"
  cat "$out/step_$step.txt" >> "$out/$4.txt"
}
talk Jasper 44,14 44,13 mayor
talk Coppermead 27,23 27,22 reeve
# The roads round Coppermead: a player trains Pipkin there to the Bronze
# tourney's level (the autoplayer's route trains to a Prowess sum of 12);
# here Pipkin's Prowess is raised step by step, as the matches would.
for i in 1 2 3 4 5 6 7 8; do run --map Coppermead --line "ENHANCE KIBBIX PROWESS" > /dev/null; done
run --map Coppermead --line "HEAL INJURIES" > /dev/null
show trained

# Chapter two: Kip again in the Match Barn, then the Bronze tourney, then
# Nib Cotter's card table.
meeting kip_barn CoppermeadBarn 29,25 "E3 L E150"
meeting bronze CoppermeadBarn 19,18 "E2 E W3 S E150"
# Nib Cotter deals from the table's head: the breeder stands above him
# and faces down; "The usual rules", the ante's question (a key shows its
# YES and NO), YES, and the table: three top cards chosen by Space and
# Right, Enter starts the game, then Space, Enter and Right in turn. The
# ante is 45 Coins: a breeder who lost to Kip twice has too few, so the
# Coins a player finds on the roads by then are given by run-script. A blind run of keys cannot play a hand
# of cards to its end, so this last meeting may end on the idle guard.
run --map CoppermeadBarn --line "ADDCASH 100" > /dev/null
may_idle=cards
meeting cards CoppermeadBarn 18,22 "E2 W5 E L E W3 S R S R S E W3 $(printf 'S E R %.0s' $(seq 25))" 40
"$inspect" career "$careers" > "$out/career_end.txt"
echo "shots in $out"
