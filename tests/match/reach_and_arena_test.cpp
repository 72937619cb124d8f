#include <gtest/gtest.h>

#include "breeds/skill_of_move.h"
#include "match/arena.h"
#include "match/match_fixture.h"
#include "match/reach_tests.h"
#include "model/rules/kibbix_breed.h"

namespace kv::testing {
namespace {

TEST(Arena, OnlyArenaOneHasACrowdAndItsMurmur) {
  EXPECT_TRUE(IsCrowdArena(1));
  EXPECT_EQ(ArenaAmbientSound(1), "1");
  for (int arena : {0, 2, 7, 22}) {
    EXPECT_FALSE(IsCrowdArena(arena));
    EXPECT_EQ(ArenaAmbientSound(arena), "");
  }
}

// A lifter whose skill rating in the move's skill is set to 3.
KibbixRecord Lifter(const char* move) {
  KibbixRecord k = MakeFighter("Rex");
  k.Strength = 10;
  k.Moves[1] = Slot(move, 100);
  return k;
}

TEST(LeverageTest, StrengthTenAndRatingThreeLiftSeventyTwoButNotSeventyThree) {
  KibbixRecord rex = Lifter("CLUB");
  const int rating = GetKibbixBreedDetails(rex).SkillRating[SkillOfMove("CLUB")];
  ASSERT_GT(rating, 0);
  // capacity (2 x 10 / 5) x rating = 4 x rating; the target lifts up to 24 x rating.
  KibbixRecord spot = MakeFighter("Spot");
  spot.EnduranceBase = static_cast<std::int16_t>(24 * rating);
  EXPECT_TRUE(LeverageTest(rex, spot, 1));
  spot.EnduranceBase = static_cast<std::int16_t>(24 * rating + 1);
  EXPECT_FALSE(LeverageTest(rex, spot, 1));
}

TEST(CanSwallow, ATargetOfAThirdOfItsEnduranceBaseAndNoMore) {
  KibbixRecord rex = Lifter("BITE");
  rex.EnduranceBase = 90;
  KibbixRecord spot = MakeFighter("Spot");
  spot.EnduranceBase = 30;
  EXPECT_TRUE(CanSwallow(rex, spot, 1));
  spot.EnduranceBase = 31;
  EXPECT_FALSE(CanSwallow(rex, spot, 1));
}

TEST(ReachTest, FlyersAndBurrowersAreReachedOnlyAsTheRulesSay) {
  KibbixRecord rex = MakeFighter("Rex");
  rex.Moves[1] = Slot("BITE", 100);
  KibbixRecord spot = MakeFighter("Spot");
  const MoveRecord bite = GetMoveDefinition("BITE");
  MoveRecord mental = bite;
  mental.Kind = kMindMove;
  MoveRecord long_reach = bite;
  long_reach.LongReach = kTrue;
  EXPECT_TRUE(ReachTest(rex, 1, bite, spot));

  spot.ConditionFlags[kFlying] = kTrue;
  EXPECT_FALSE(ReachTest(rex, 1, bite, spot));
  EXPECT_TRUE(ReachTest(rex, 1, mental, spot));
  EXPECT_TRUE(ReachTest(rex, 1, long_reach, spot));
  rex.Moves[1].Talents = "|LEAP:59|";
  EXPECT_TRUE(ReachTest(rex, 1, bite, spot));
  rex.ConditionFlags[kFlying] = kTrue;
  rex.Moves[1].Talents = "";
  EXPECT_TRUE(ReachTest(rex, 1, bite, spot));

  spot.ConditionFlags[kFlying] = kFalse;
  spot.ConditionFlags[kBurrowed] = kTrue;
  EXPECT_FALSE(ReachTest(rex, 1, bite, spot));
  EXPECT_FALSE(ReachTest(rex, 1, long_reach, spot));
  EXPECT_TRUE(ReachTest(rex, 1, mental, spot));
  MoveRecord digger = bite;
  digger.NeedsBurrowedTarget = kTrue;
  EXPECT_TRUE(ReachTest(rex, 1, digger, spot));
}

}  // namespace
}  // namespace kv::testing
