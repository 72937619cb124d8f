#pragma once

#include "script/file_runner.h"

namespace kv {

// How a challenge's refusal for what the player lacks begins (two kibbix,
// the ante); the headless player reads it to go on.
inline constexpr const char* kEntryNeeds = "You need ";

// The talk verbs with which a character challenges the player: FIGHT,
// !FIGHT, FIGHT1 and FIGHT2 against the speaker, MATCH against the speaker
// and one to three more characters.
FileFlow FightVerb(Game& game, ScriptFileCall& call);
FileFlow MatchVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
