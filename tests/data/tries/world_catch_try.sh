#!/bin/sh
# A try of wild kibbix met by walking the world, repeatable as one command:
#
#   tests/data/tries/world_catch_try.sh [<build folder>] [<output folder>]
#
# As tests/data/tries/leave_jasper.sh (a new career with its first map on
# Jasper's START cell), but the game (seed 9) continues slot 2 with
# docs/scripts/world_catch.txt: out of Jasper by the south road, south on
# the world until a wild HEESQUEE comes, caught and tamed with the Kibbix
# Net, the world menu's Quit. The shots go to <output>; the career, hand 1
# holding the new kibbix, to <output>/career_after.txt.
exec env KV_TRY_WALK=world_catch KV_TRY_SEED=9 KV_TRY_NAME=world_catch \
  sh "$(dirname "$0")/leave_jasper.sh" "$@"
