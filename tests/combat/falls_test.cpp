/*
 * Checks the damage, the bookkeeping and the opening words of falls, for a target and for an
 * attacker, and the hit list that a target's blows go into. The fixture supplies one fighter and
 * its breed details; each test sets a state, forces the rolls that decide the severity where
 * needed, and reads the turn record afterwards.
 */
#include "combat/falls.h"

#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "combat_fixture.h"
#include "model/moves/move_catalogue.h"
#include "testing/dice_script.h"

namespace kv {
namespace {

using testing::MakeFighter;
using testing::RunScripted;

class FallTest : public ::testing::Test {
 protected:
  FallTest() : spot(MakeFighter("Spot")), breed(GetKibbixBreedDetails(spot)) {}

  // Every blow of a fall on the body table's soft parts deals the same
  // damage; only the concussion entry (the brain, under the head) differs.
  void ExpectBlowsOf(const TurnRecord& r, int damage) {
    for (int i = 1; i <= r.HitCount; ++i) {
      const HitEntry& hit = r.HitList[i];
      EXPECT_EQ(hit.Concussive, kTrue);
      if (hit.PartType != part::kBrain) {
        EXPECT_EQ(hit.Damage, damage) << "part " << hit.PartType;
      }
    }
  }

  // The order matters: breed is initialised from spot, and members are built in the order they are
  // declared.
  KibbixRecord spot;
  BreedDetails breed;
};

TEST_F(FallTest, AProneTargetFallsWithoutDamage) {
  spot.ConditionFlags[kProne] = kTrue;
  TurnRecord r;
  Dice dice;
  RunScripted(dice, {}, [&] { ApplyFallDamage(r, spot, breed, kHitsPage, dice); });
  EXPECT_EQ(r.TargetFalls, kTrue);
  EXPECT_EQ(r.HitCount, 0);
  EXPECT_TRUE(r.Messages[kHitsPage].empty());
}

TEST_F(FallTest, EnduranceBaseSixtyAtSeverityTwoDealsFourABlow) {
  spot.ConditionFlags[kFlying] = kTrue;  // 2 x d3, the d3 forced to 1
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    TurnRecord r;
    Dice dice(seed);
    // Only the severity roll is forced, so the parts struck vary with the seed while the damage
    // does not: 60 / 6 / 5 is 2, times severity 2 gives 4.
    dice.ForceScript({ForcedRoll::Of(3, 1)});
    ApplyFallDamage(r, spot, breed, kHitsPage, dice);
    ExpectBlowsOf(r, 4);
    EXPECT_GE(r.HitCount, 1);  // the club (0.1) is the only part that can take nothing
    EXPECT_EQ(r.Messages[kHitsPage].rfind("Hitting the ground, Spot sustains ", 0), 0u)
        << r.Messages[kHitsPage];
  }
}

TEST_F(FallTest, SuplexThrowsAFlyerAsFromTheGround) {
  spot.ConditionFlags[kFlying] = kTrue;
  Dice dice(3);
  TurnRecord r(GetMoveDefinition("SUPLEX"));
  // The forced die is a d2 and not the d3 of a flyer's fall, although the target is flying.
  // Severity 2 again gives 4 a blow.
  dice.ForceScript({ForcedRoll::Of(2, 2)});  // 1 + FallBonus 1: severity 2
  ApplyFallDamage(r, spot, breed, kConsequencesPage, dice);
  ExpectBlowsOf(r, 4);
  EXPECT_EQ(r.Messages[kConsequencesPage].rfind("Slammed into the ground, Spot sustains ", 0), 0u)
      << r.Messages[kConsequencesPage];
}

TEST_F(FallTest, SpearSlamsAProneTargetAndAddsToEarlierDamage) {
  spot.ConditionFlags[kProne] = kTrue;
  TurnRecord r(GetMoveDefinition("SPEAR"));
  // A loss already in the record is what turns the sentence into "an additional".
  r.TargetEnduranceLoss = 5;
  Dice dice(4);
  ApplyFallDamage(r, spot, breed, kHitsPage, dice);  // severity 0 + 1
  ExpectBlowsOf(r, 2);                               // ceiling(60 / 6 / 5 x 1) = 2
  EXPECT_EQ(r.Messages[kHitsPage].rfind("Slammed into the ground, Spot sustains an additional ", 0),
            0u)
      << r.Messages[kHitsPage];
}

TEST_F(FallTest, TheAttackersHardPartsTakeNothing) {
  // Changes only this test's copy, as each test gets a new fixture.
  for (auto& hard : breed.Hard) hard = true;
  spot.ConditionFlags[kFlying] = kTrue;
  TurnRecord r;
  Dice dice(8);
  ApplyOwnFallDamage(r, spot, breed, kAttemptPage, dice);
  EXPECT_EQ(r.AttackerFalls, kTrue);
  EXPECT_EQ(r.AttackerEnduranceLoss, 0);
  EXPECT_EQ(r.HitCount, 0);
  EXPECT_TRUE(r.Messages[kAttemptPage].empty());
}

TEST_F(FallTest, TheAttackersOwnFallGoesToItsParts) {
  spot.ConditionFlags[kFlying] = kTrue;
  TurnRecord r;
  Dice dice(9);
  dice.ForceScript({ForcedRoll::Of(3, 1)});
  ApplyOwnFallDamage(r, spot, breed, kAttemptPage, dice);
  // An attacker's own fall does not enter the hit list, so its blows cannot be checked one by one.
  // Instead the damage of the parts must add up to the endurance lost.
  int parts = 0;
  for (const std::int16_t damage : r.AttackerPartDamage) parts += damage;
  EXPECT_EQ(parts, r.AttackerEnduranceLoss);
  EXPECT_EQ(r.HitCount, 0);
  EXPECT_EQ(r.Messages[kAttemptPage].rfind("Hitting the ground, Spot sustains ", 0), 0u)
      << r.Messages[kAttemptPage];
}

TEST(HitList, AddsUpToEighteenAndWithdrawsTheLast) {
  TurnRecord r;
  HitEntry hit;
  hit.PartType = 1;
  hit.Damage = 2;
  for (int i = 1; i <= kHitListSize; ++i) EXPECT_EQ(AddHit(r, hit), i);
  // Entries count from 1, so 0 is free to mean that nothing was added.
  EXPECT_EQ(AddHit(r, hit), 0);  // dropped whole
  EXPECT_EQ(r.HitCount, kHitListSize);
  RemoveLastHit(r);
  EXPECT_EQ(r.HitCount, kHitListSize - 1);
  // The withdrawn entry must be cleared as well as uncounted, since a record may hold nothing past
  // HitCount.
  EXPECT_EQ(r.HitList[kHitListSize], HitEntry{});
}

}  // namespace
}  // namespace kv
