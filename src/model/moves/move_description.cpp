/*
 * Builds the sentence from the move's weights: a stat goes into the favours list, the against
 * list, both or neither, and which lists are filled picks one of four endings.
 */
#include "model/moves/move_description.h"

#include <array>

#include "breeds/skill_of_move.h"
#include "model/moves/move_body_plans.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/move_fields.h"
#include "util/list_text.h"

namespace kv {
namespace {

// The order in which the stats are named: alphabetical, not the record's.
constexpr std::array<int, kStatCount> kNamingOrder = {0, 5, 2, 3, 4, 1};

}  // namespace

std::string MoveDescription(std::string_view name) {
  return DescribeMove(GetMoveDefinition(name), SkillOfMove(name));
}

std::string DescribeMove(const MoveRecord& move, int skill) {
  std::string favours;
  std::string against;
  for (const int stat : kNamingOrder) {
    const std::string item = std::string(StatName(stat)) + ", ";
    // An attacker weight counts with either sign, a knock weight only above 0.
    if (WeightOf(move.AttackerWeights, stat) != 0 || WeightOf(move.KnockWeights, stat) > 0) {
      favours += item;
    }
    if (WeightOf(move.TargetWeights, stat) != 0) against += item;
  }
  // A filled list still ends in a comma and a space here, so "Strength, " must become "Strength"
  // before it goes between the bold marks.
  JoinWithAnd(favours);
  JoinWithAnd(against);

  std::string text = "This move can be learned by " + BodyPlanCategoryName(skill);
  std::string tail;
  if (!favours.empty()) {
    tail = "and is best used by kibbix with high {BOLD:TRUE}" + favours + "{BOLD:FALSE}";
    if (!against.empty()) {
      tail += ", against kibbix with high {BOLD:TRUE}" + against + "{BOLD:FALSE}";
    }
  } else if (!against.empty()) {
    tail = "and is best used against kibbix with high {BOLD:TRUE}" + against + "{BOLD:FALSE}";
  }
  // With both lists empty the text is just "This move can be learned by bipedal kibbix."
  if (!tail.empty()) text += ", " + tail;
  return text + ".";
}

}  // namespace kv
