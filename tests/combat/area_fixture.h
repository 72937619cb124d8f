#pragma once

// One victim of an area move of Rex (breeder 1): its copies as the area move
// draws them, and the attacker's action prepared as the blow leaves it. A
// test shapes the victim and the context, then runs one area step on a dice
// script.
#include <string>
#include <utility>
#include <vector>

#include "combat/area_steps.h"
#include "consequence_fixture.h"

namespace kv::testing {

using AreaStep = void (*)(ActionContext&, AreaVictim&);

struct AreaBlow {
  // The arena's records as they stand are copied: shape them first.
  AreaBlow(Arena& arena, const std::string& move, int breeder = 2, int hand = 1)
      : blow(arena, move) {
    victim.breeder = breeder;
    victim.hand = hand;
    victim.V = arena.Fighter(breeder, hand);
    victim.VD = GetKibbixBreedDetails(victim.V);
  }

  void Run(std::vector<ForcedRoll> script, AreaStep step) {
    blow.Run(std::move(script), [&](ActionContext& c) { step(c, victim); });
  }
  void RunThenFree(std::vector<ForcedRoll> script, AreaStep step) {
    blow.RunThenFree(std::move(script), [&](ActionContext& c) { step(c, victim); });
  }

  FighterResultEntry& R() { return ResultOf(blow.context, victim); }
  ActionContext& C() { return blow.context; }
  TurnRecord& M() { return blow.M(); }
  KibbixRecord& V() { return victim.V; }
  const std::string& Page(int page) const { return blow.Page(page); }
  std::int16_t Fell() const { return blow.context.FellThisTurn[victim.breeder][victim.hand]; }

  Blow blow;
  AreaVictim victim;
};

}  // namespace kv::testing
