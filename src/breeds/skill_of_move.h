#pragma once

#include <span>
#include <string_view>

namespace kv {

// The skill that every move name without an entry of its own belongs to:
// the whole body.
inline constexpr int kWholeBodySkill = 26;

struct MoveSkill {
  std::string_view move;
  int skill;
};

// The skill (1..61) a move belongs to. The name is trimmed of spaces and
// compared in upper case; a name the table does not list gives 26.
int SkillOfMove(std::string_view move_name);

// The 178 move names the table lists, each with its skill.
std::span<const MoveSkill> SkillOfMoveTable();

}  // namespace kv
