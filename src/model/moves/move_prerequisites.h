#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kv {

struct MovePrerequisite {
  std::string_view move;
  std::string_view needs;  // a move list: one name, or two joined by "|"
};

// The move list that must be known before the move can be learned, or
// "NOTHING". The name is upper-cased (not trimmed) and matched exactly.
std::string PrerequisiteMove(std::string_view name);

// The 80 moves that have a prerequisite, each with it.
std::span<const MovePrerequisite> PrerequisiteTable();

}  // namespace kv
