#pragma once

#include <string_view>

#include "script/file_runner.h"

namespace kv {

// ENHANCE and @ENHANCE: "PLAYER <stat> <n>" changes the breeder's attribute
// or skill; "KIBBIX <stat> [n]" raises a carried kibbix's stat by a roll
// against its breed's rating, gives it a level, or adds training points.
FileFlow EnhanceVerb(Game& game, ScriptFileCall& call);

// The stat words each target knows (upper case).
bool IsPlayerStatWord(std::string_view word);
bool IsKibbixStatWord(std::string_view word);

}  // namespace kv
