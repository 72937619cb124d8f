#pragma once

#include "script/file_runner.h"

namespace kv {

// The talk verbs that lead into the tourney and the card game: TOURNEY
// enters the player's kibbix; SHITHEAD and SHITHEAD+ seat the player with
// the speaker and up to three more characters, collect the ante and pay
// out.
FileFlow TourneyVerb(Game& game, ScriptFileCall& call);
FileFlow ShitheadVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
