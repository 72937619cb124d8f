#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "combat/engine_phases.h"
#include "consequence_fixture.h"

namespace kv {
namespace {

using testing::Any;
using testing::Arena;
using testing::Blow;
using testing::D;
using testing::kBreak;

// The knock-downs of a grounded BEASTIE that stays on its feet, then the
// HUMILIATION roll.
const std::vector<ForcedRoll> kStandsAndNoHumiliation = {D(60, 60), D(100, 100), D(60, 60),
                                                         D(60, 60), D(10000, 10000)};

TEST(ConsequencePhases, AKilledTargetGoesStraightToTheContactEffects) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  blow.Hit(part::kBrain, 4).Penetration = 1;  // a brain of 4: destroyed
  NextPhase next = NextPhase::kGoOn;
  // no fire, bleeding or poison draws follow the death
  blow.Run(kStandsAndNoHumiliation, [&](ActionContext& c) { next = DamageToTarget(c); });
  EXPECT_EQ(next, NextPhase::kContactEffects);
  EXPECT_TRUE(blow.context.TargetKilled);
  EXPECT_EQ(blow.Page(kHitsPage), "Spot is hit in the brain for 4 damage!" + kBreak);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot's brain is destroyed, killing her!" + kBreak);
  EXPECT_EQ(blow.Page(kFinalStatesPage),
            "Spot is dead!" + kBreak + "Bob is out of the fight!" + kBreak);
  EXPECT_EQ(blow.M().TargetBleedingGain, 0);

  // nor does the killed target take part in holds or mind
  blow.M().MakesGrip = kTrue;
  blow.Run({}, [](ActionContext& c) { HoldsAndMind(c); });
  EXPECT_EQ(blow.M().MakesGrip, kTrue);
}

TEST(ConsequencePhases, ASurvivingTargetBurnsBleedsAndIsPinned) {
  Arena arena;
  Blow blow(arena, "GRIP");
  blow.Hit(part::kLeg, 15).Penetration = 1;
  NextPhase next = NextPhase::kAfterAction;
  std::vector<ForcedRoll> script = {D(60, 60), D(100, 100), D(60, 60), D(10000, 10000)};
  // the attacker's flames (Endurance base 60), all missed
  script.insert(script.end(), {D(100, 100), D(60, 60)});
  for (int coat = 0; coat < 3; ++coat) {
    script.insert(script.end(), {D(100, 100), D(100, 100), D(100, 100), D(60, 60)});
  }
  script.insert(script.end(), {D(10000, 300), D(1, 1), D(100, 100)});  // bleeds; no splash
  blow.Run(script, [&](ActionContext& c) { next = DamageToTarget(c); });
  EXPECT_EQ(next, NextPhase::kGoOn);
  EXPECT_EQ(blow.Page(kHitsPage), "Spot is hit in the legs for 15 damage!" + kBreak);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot is bleeding badly from the attack..." + kBreak);

  blow.Run({D(12, 12), Any(1), Any(1)}, [](ActionContext& c) { HoldsAndMind(c); });
  EXPECT_EQ(blow.Page(kConsequencesPage),
            "Spot is bleeding badly from the attack..." + kBreak + "Spot is pinned!" + kBreak);
}

}  // namespace
}  // namespace kv
