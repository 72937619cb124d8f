/*
 * Checks how the turn order and the clocks pick the next fighter. BuildTurnOrder sorts the rows by
 * agility and last_actor; FirstTicks or TickPass then runs the clocks and leaves the fighter who
 * is due in last_actor. The order therefore has to be built again once a fighter has had its turn.
 */
#include <gtest/gtest.h>

#include "match/match_fixture.h"
#include "match/turn_clock.h"
#include "model/rules/abilities.h"

namespace kv::testing {
namespace {

TEST(BuildTurnOrder, EqualAgilityKeepsCodeOrderAndTheLastActorSinksBelowTheEmptyRows) {
  MatchArena m;
  m.Fighter(1, 2) = MakeFighter("Pup");
  m.Fighter(2, 2) = MakeFighter("Dot");
  m.Fighter(2, 2).Agility = 20;
  BuildTurnOrder(m.context);
  const int fast = EffectiveAgility(m.Fighter(2, 2), false);
  const int slow = EffectiveAgility(m.Rex(), false);
  ASSERT_GT(fast, slow);
  EXPECT_EQ(m.context.turn_order[0], (TurnOrderRow{4, fast}));
  EXPECT_EQ(m.context.turn_order[1], (TurnOrderRow{1, slow}));
  EXPECT_EQ(m.context.turn_order[2], (TurnOrderRow{2, slow}));
  EXPECT_EQ(m.context.turn_order[3], (TurnOrderRow{3, slow}));

  // Codes run two to a breeder, so fighter {2, 2} is code 4. As last actor it drops from row 0 to
  // row 15, the other three move up, and row 3 is left empty.
  m.context.last_actor = {2, 2};
  BuildTurnOrder(m.context);
  EXPECT_EQ(m.context.turn_order[0].code, 1);
  EXPECT_EQ(m.context.turn_order[15].code, 4);
  EXPECT_EQ(m.context.turn_order[3], TurnOrderRow{});
}

TEST(TurnClock, TheFirstTicksGoToTheLowestCodeAmongEqualsAndCountersDecayLater) {
  MatchArena m;
  RefreshMatchAgility(m.context);
  m.context.action_threshold = (EffectiveAgility(m.Rex(), false) + 30) * 60;
  BuildTurnOrder(m.context);
  m.Spot().ConditionCounters[kVenomous] = 180;
  FirstTicks(m.context);
  EXPECT_EQ(m.context.last_actor, (FighterRef{1, 1}));
  EXPECT_EQ(m.Rex().TurnClock, 0);
  EXPECT_EQ(m.Spot().ConditionCounters[kVenomous], 180);  // no decay on the first ticks

  // Rex has just acted and now sorts last, so Spot comes first at equal agility. The pass limit
  // ends the loop should nobody become due.
  BuildTurnOrder(m.context);
  bool due = false;
  for (int pass = 0; pass < 1000 && !due; ++pass) due = TickPass(m.context);
  ASSERT_TRUE(due);
  EXPECT_EQ(m.context.last_actor, (FighterRef{2, 1}));
  EXPECT_EQ(m.Spot().ConditionCounters[kVenomous], 150);
}

TEST(ActingRule, AKnockedOutFighterActsOnlyBesideAStandingPartnerWhileItIsHurt) {
  MatchArena m;
  m.Fighter(1, 2) = MakeFighter("Pup");
  m.Rex().ConditionFlags[kUnconscious] = kTrue;
  EXPECT_FALSE(ActingRule(m.context, 1, 1));
  m.Rex().Bleeding = 1;
  EXPECT_TRUE(ActingRule(m.context, 1, 1));
  // Rex still bleeds, but with Pup down too neither of them may act.
  m.Fighter(1, 2).ConditionFlags[kUnconscious] = kTrue;
  EXPECT_FALSE(ActingRule(m.context, 1, 1));
  EXPECT_FALSE(ActingRule(m.context, 1, 2));
}

}  // namespace
}  // namespace kv::testing
