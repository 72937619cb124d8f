/*
 * Checks the arena lookups and the three physical tests a move may have to pass: LeverageTest,
 * CanSwallow and ReachTest. The tests build two fighters with MakeFighter, change one condition at
 * a time and ask again, so the order of the changes matters: flags and talents set earlier still
 * hold in later checks. Limits are tried at the last value that passes and the first that fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "match/arena.h"
#include "match/match_fixture.h"
#include "match/reach_tests.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/skill_impairment.h"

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
  // Only Strength and slot 1 are set here; the rating comes from the breed, which is why the
  // leverage test reads it back through GetKibbixBreedDetails.
  KibbixRecord k = MakeFighter("Rex");
  k.Strength = 10;
  k.Moves[1] = Slot(move, 100);
  return k;
}

TEST(LeverageTest, StrengthTenAndRatingThreeLiftSeventyTwoButNotSeventyThree) {
  KibbixRecord rex = Lifter("CLUB");
  const int rating = GetKibbixBreedDetails(rex).SkillRating[SkillOfMove("CLUB")];
  // A rating of 0 would make the limit below 0 as well, and the comparison would say nothing about
  // lifting.
  ASSERT_GT(rating, 0);
  // capacity (2 x 10 / 5) x rating = 4 x rating; the target lifts up to 24 x rating.
  KibbixRecord spot = MakeFighter("Spot");
  // With rating 3 the capacity is 4 x 3 = 12 and the limit six times that: an EnduranceBase of 72
  // is lifted and 73 is not.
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
  // Three times 30 is exactly Rex's 90 and still passes; three times 31 is 93.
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
  // Now Rex flies too, and LEAP is taken away so that his own flight alone explains the reach.
  rex.ConditionFlags[kFlying] = kTrue;
  rex.Moves[1].Talents = "";
  EXPECT_TRUE(ReachTest(rex, 1, bite, spot));

  // Flying is cleared so that burrowing is the only obstacle. Rex still flies, which does not help
  // him here, and neither does the long reach that worked against a flyer.
  spot.ConditionFlags[kFlying] = kFalse;
  spot.ConditionFlags[kBurrowed] = kTrue;
  EXPECT_FALSE(ReachTest(rex, 1, bite, spot));
  EXPECT_FALSE(ReachTest(rex, 1, long_reach, spot));
  EXPECT_TRUE(ReachTest(rex, 1, mental, spot));
  MoveRecord digger = bite;
  digger.NeedsBurrowedTarget = kTrue;
  EXPECT_TRUE(ReachTest(rex, 1, digger, spot));
}

// The leap needs the leaping skill: wrecking the root part of every chain
// the breed leaps with impairs it wholly, and a leaper so hurt can no longer
// reach a flyer; with one of those parts whole, it still can.
TEST(ReachTest, ALeaperWhoseLeapingIsWhollyImpairedCannotReachAFlyer) {
  // The first breed that leaps with some part.
  int breed = 1;
  while (breed < kBreedCount && GetBreedDetails(breed).LimbChain[kLeapingSkill][1][1] == 0) ++breed;
  KibbixRecord rex = MakeFighter("Rex", breed);
  rex.Moves[1] = Slot("BITE", 100, "|LEAP:59|");
  KibbixRecord spot = MakeFighter("Spot");
  spot.ConditionFlags[kFlying] = kTrue;
  const MoveRecord bite = GetMoveDefinition("BITE");
  const BreedDetails details = GetKibbixBreedDetails(rex);
  std::vector<int> roots;
  // Index 1 of a chain is its root part, and 0 there marks a chain without one. Chains may share a
  // root; the repeats do no harm below.
  for (const PartChain& chain : details.LimbChain[kLeapingSkill])
    if (chain[1] != 0) roots.push_back(chain[1]);
  ASSERT_FALSE(roots.empty()) << "the fixture's breed must leap with some part";
  for (int type : roots) ASSERT_GT(rex.BodyTable[type].Capacity, 0) << type;

  // Damage equal to Capacity wrecks a part, hence the check above that no Capacity is 0. Mending
  // the first root alone must bring the impairment below 100.
  for (int type : roots) rex.BodyTable[type].Damage = rex.BodyTable[type].Capacity;
  rex.BodyTable[roots.front()].Damage = 0;
  ASSERT_LT(SkillImpairment(rex, kLeapingSkill), 100);
  EXPECT_TRUE(ReachTest(rex, 1, bite, spot));

  rex.BodyTable[roots.front()].Damage = rex.BodyTable[roots.front()].Capacity;
  ASSERT_EQ(SkillImpairment(rex, kLeapingSkill), 100);
  EXPECT_FALSE(ReachTest(rex, 1, bite, spot));
  rex.Moves[1].Talents = "";
  // A fresh body rules out injury, leaving the missing talent as the only cause.
  rex.BodyTable = MakeFighter("Rex", breed).BodyTable;
  EXPECT_FALSE(ReachTest(rex, 1, bite, spot)) << "no leap without the talent";
}

}  // namespace
}  // namespace kv::testing
