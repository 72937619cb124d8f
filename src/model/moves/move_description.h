#pragma once

#include <string>
#include <string_view>

#include "model/moves/move_record.h"

namespace kv {

// The sentence shown before a move is taught: who can learn it and which of
// the user's and the foe's stats it favours, with bold markup around the
// stats ("This move can be learned by bipedal kibbix, and is best used by
// kibbix with high {BOLD:TRUE}Strength{BOLD:FALSE}.").
std::string MoveDescription(std::string_view name);

// The same sentence for a record and the skill id of its move.
std::string DescribeMove(const MoveRecord& move, int skill);

}  // namespace kv
