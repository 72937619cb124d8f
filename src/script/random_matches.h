#pragma once

#include "script/file_runner.h"

namespace kv {

// The file verbs of arenas and betting halls: RANDOMMATCH fields the
// player's kibbix against one to four breeders generated on the spot,
// BETMATCH lets the player bet on a match between two to four of them.
FileFlow RandomMatchVerb(Game& game, ScriptFileCall& call);
FileFlow BetMatchVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
