#pragma once

#include <optional>
#include <string>

#include "script/command_line.h"

namespace kv {

// The arena a match line hands to the match, read from the field its verb
// reads it from; nothing for a line that runs no match.
std::optional<int> ArenaNamedBy(const CommandLine& line);

// The game path of the backdrop a match in that arena is drawn on.
std::string ArenaBackdropPath(int arena);

}  // namespace kv
