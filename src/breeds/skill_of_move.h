#pragma once

#include <span>
#include <string_view>

#include "breeds/skill_ids.h"  // the skill every move belongs to

namespace kv {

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
