#pragma once

// An action prepared as the blow leaves it: Rex (breeder 1) has struck Spot
// (breeder 2) with a move, and a test lays the HitList and the working
// values by hand before it runs one consequence step on a dice script.
#include <string>
#include <utility>
#include <vector>

#include "breeds/skill_of_move.h"
#include "combat/consequence_steps.h"
#include "combat_fixture.h"
#include "model/moves/move_catalogue.h"
#include "model/rules/kibbix_breed.h"
#include "testing/dice_script.h"

namespace kv::testing {

struct Blow {
  // The arena's records as they stand are copied: shape them first.
  Blow(Arena& arena, const std::string& move, int slot = 1)
      : context(arena.slots, dice, Arena::Action(slot)) {
    context.A = arena.Rex();
    context.T = arena.Spot();
    context.A.Moves[slot] = Slot(move, 100);
    context.AD = GetKibbixBreedDetails(context.A);
    context.TD = GetKibbixBreedDetails(context.T);
    context.MoveName = move;
    context.Definition = GetMoveDefinition(move);
    context.M = TurnRecord(context.Definition);
    context.X = 100;
    context.Skill = SkillOfMove(move);
  }

  // The talents of the action's slot, "|SEVERITY:100|" and the like.
  void Talents(const std::string& talents) {
    context.A.Moves[context.request.slot].Talents = talents;
  }

  // Adds a HitList entry and returns it for further shaping.
  HitEntry& Hit(int part_type, int damage) {
    HitEntry entry;
    entry.PartType = static_cast<std::int16_t>(part_type);
    entry.Damage = static_cast<std::int16_t>(damage);
    const int at = AddHit(context.M, entry);
    return context.M.HitList[at];
  }

  template <typename Step>
  void Run(std::vector<ForcedRoll> script, Step step) {
    RunScripted(dice, std::move(script), [&] { step(context); });
  }

  // The scripted draws first, then the seeded dice (for falls, whose blows
  // land where they will).
  template <typename Step>
  void RunThenFree(std::vector<ForcedRoll> script, Step step) {
    dice.ForceScript(std::move(script));
    step(context);
    EXPECT_EQ(dice.ForcedLeft(), 0u) << "scripted draws left over";
  }

  const std::string& Page(int page) const {
    return context.M.Messages[static_cast<std::size_t>(page)];
  }
  TurnRecord& M() { return context.M; }
  KibbixRecord& T() { return context.T; }
  KibbixRecord& A() { return context.A; }

  Dice dice{5};
  ActionContext context;
};

// A draw from whatever die the step rolls (an agility, a skill roll).
inline ForcedRoll Any(int value) {
  return ForcedRoll{value, 0, ForcedRoll::Face::kValue};
}

}  // namespace kv::testing
