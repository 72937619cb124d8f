#pragma once

#include <string_view>

#include "script/file_runner.h"

namespace kv {

// IDENTIFY, VENOMIZE, GREASEUP, PILL and FILLER: free care of a carried
// kibbix, as item scripts and helpful characters give it.
// "IDENTIFY NEW" names the kibbix a SELL of the same file handed over, so a
// seller teaches its breed without a chooser; it does nothing when no
// kibbix was handed over or its breed is known already.
FileFlow IdentifyVerb(Game& game, ScriptFileCall& call);
inline constexpr std::string_view kHandedOverWord = "NEW";
// Whether IDENTIFY's argument text names the kibbix handed over.
bool IsHandedOverWord(std::string_view arguments);
// VENOMIZE and GREASEUP.
FileFlow CoatingVerb(Game& game, ScriptFileCall& call);
FileFlow PillVerb(Game& game, ScriptFileCall& call);
FileFlow FillerVerb(Game& game, ScriptFileCall& call);

}  // namespace kv
