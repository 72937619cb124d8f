#pragma once

// One attack of Rex on Spot (both BEASTIE) set up by hand, so that a test
// can run a single phase of the blow on a working state it chose: the breed
// records are the action's own copies and may be changed freely.
#include <string>
#include <utility>
#include <vector>

#include "breeds/skill_of_move.h"
#include "combat/action_context.h"
#include "combat/engine_phases.h"
#include "combat_fixture.h"
#include "model/moves/move_catalogue.h"
#include "model/rules/kibbix_breed.h"
#include "testing/dice_script.h"

namespace kv::testing {

struct BlowPhase {
  Arena arena;
  Dice dice;
  ActionContext c{arena.slots, dice, Arena::Action(1)};

  explicit BlowPhase(const std::string& move, int x = 100) {
    arena.Rex().Moves[1] = Slot(move, x);
    c.A = arena.Rex();
    c.T = arena.Spot();
    c.AD = GetKibbixBreedDetails(c.A);
    c.TD = GetKibbixBreedDetails(c.T);
    c.MoveName = move;
    c.Skill = SkillOfMove(move);
    c.Definition = GetMoveDefinition(move);
    c.M = TurnRecord(c.Definition);
    c.X = x;
    c.Threshold = 99;
  }

  // Runs the step on exactly these draws.
  template <typename Step>
  auto Run(std::vector<ForcedRoll> script, Step step) {
    return RunScripted(dice, std::move(script), [&] { return step(c); });
  }

  // A struck part with the damage of its strike.
  int Hit(int part_type, int damage) {
    HitEntry e;
    e.PartType = static_cast<std::int16_t>(part_type);
    e.Damage = static_cast<std::int16_t>(damage);
    const int k = AddHit(c.M, e);
    c.M.StrikesLanded = c.M.HitCount;
    return k;
  }
  HitEntry& Entry(int k) { return c.M.HitList[static_cast<std::size_t>(k)]; }

  // Only the given part types of T's breed have outer hit points.
  void OnlyParts(std::vector<std::pair<int, int>> outer) {
    for (int type = 1; type <= kPartTypes; ++type) c.TD.OuterHP[type] = 0;
    for (const auto& [type, hp] : outer) c.TD.OuterHP[type] = static_cast<std::int16_t>(hp);
  }

  void Talents(const std::string& talents) { c.A.Moves[1].Talents = talents; }
};

}  // namespace kv::testing
