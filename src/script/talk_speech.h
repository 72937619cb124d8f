#pragma once

#include <string>

#include "script/file_runner.h"

namespace kv {

// The talk partner says the text in the speech box along the bottom, with
// its name tag and portrait.
void PartnerSays(Game& game, const ScriptFileCall& call, const std::string& text);

// SPEAK, RANDOM and SHOWDASHSCORE (talks only) and ITEMSIGN (item scripts
// only); the next line always runs.
FileFlow SpeakVerb(Game& game, ScriptFileCall& call);
FileFlow RandomVerb(Game& game, ScriptFileCall& call);
FileFlow ShowDashScoreVerb(Game& game, ScriptFileCall& call);
FileFlow ItemSignVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
