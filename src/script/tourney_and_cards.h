#pragma once

#include "script/file_runner.h"

namespace kv {

// What a won tourney tells, and the breeder flag a won card game raises
// (followed by the beaten character's id); the headless player reads both.
inline constexpr const char* kTourneyWon = "You won the tourney!";
inline constexpr const char* kCardGameBeatenFlag = "Shithead_Beat_";

// The talk verbs that lead into the tourney and the card game: TOURNEY
// enters the player's kibbix; SHITHEAD and SHITHEAD+ seat the player with
// the speaker and up to three more characters, collect the ante and pay
// out.
FileFlow TourneyVerb(Game& game, ScriptFileCall& call);
FileFlow ShitheadVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
