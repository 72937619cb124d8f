#pragma once

#include "script/file_runner.h"

namespace kv {

// IDENTIFY, VENOMIZE, GREASEUP, PILL and FILLER: free care of a carried
// kibbix, as item scripts and helpful characters give it.
FileFlow IdentifyVerb(Game& game, ScriptFileCall& call);
// VENOMIZE and GREASEUP.
FileFlow CoatingVerb(Game& game, ScriptFileCall& call);
FileFlow PillVerb(Game& game, ScriptFileCall& call);
FileFlow FillerVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
