#include "combat/body_tests.h"

#include <gtest/gtest.h>

#include <set>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat_fixture.h"
#include "model/rules/skill_impairment.h"
#include "testing/dice_script.h"

namespace kv {
namespace {

using testing::Arena;
using testing::MakeFighter;
using testing::RunScripted;

TEST(BodyTests, RigidPartsAndNeckFactor) {
  EXPECT_FALSE(IsRigidPart(part::kSnorkel));
  EXPECT_TRUE(IsRigidPart(part::kSpike));
  for (int type : {5, 6, 9, 34, 37, 40, 44, 45, 50}) EXPECT_TRUE(IsRigidPart(type)) << type;
  for (int type : {0, 1, 4, 33, 41, 46, 61}) EXPECT_FALSE(IsRigidPart(type)) << type;
  EXPECT_EQ(NeckFactor(part::kNeck), 3.0F);
  EXPECT_EQ(NeckFactor(part::kHead), 0.0F);  // not 1: only the neck counts
}

TEST(BodyTests, CombatantCodesRoundTrip) {
  for (int b = 1; b <= 8; ++b) {
    for (int h = 1; h <= 2; ++h) {
      const int code = CombatantCode(b, h);
      EXPECT_EQ(BreederOfCode(code), b);
      EXPECT_EQ(HandOfCode(code), h);
    }
  }
}

TEST(BodyTests, BalanceRollOfRatingThreeAtHalfImpairment) {
  // A fighter whose balance is half impaired: the gunk coating on the
  // ground. Rating 3 x 20 % x 50 % = 30.
  KibbixRecord k = MakeFighter("Rex");
  BreedDetails breed = GetKibbixBreedDetails(k);
  breed.GroundBalance = 3;
  k.Flags = "|GUNKY|";
  const int impairment = BalanceImpairment(k, breed);
  const double chance = 3 * 20 / 100.0 * (100 - impairment);
  Dice dice;
  for (int roll : {1, static_cast<int>(chance), static_cast<int>(chance) + 1, 100}) {
    const bool held = RunScripted(dice, {ForcedRoll::Of(100, roll)},
                                  [&] { return BalanceRoll(k, breed, false, dice); });
    EXPECT_EQ(held, roll <= chance) << "roll " << roll << " impairment " << impairment;
  }
  breed.GroundBalance = 0;
  EXPECT_FALSE(RunScripted(dice, {ForcedRoll::Of(100, 1)},
                           [&] { return BalanceRoll(k, breed, false, dice); }));
}

TEST(BodyTests, SensesCompoundAlongAChain) {
  KibbixRecord k = MakeFighter("Rex");
  BreedDetails breed = GetKibbixBreedDetails(k);
  EXPECT_EQ(SensesImpairment(k, breed), 0);  // BEASTIE has no senses chain
  breed.SenseChain[1][1] = part::kEar;
  breed.SenseChain[1][2] = part::kNose;
  k.BodyTable[part::kEar] = {4, 8};           // half
  k.BodyTable[part::kNose] = {2, 8};          // a quarter
  EXPECT_EQ(SensesImpairment(k, breed), 62);  // 4 + 4 x 1/4 = 5 of 8: 62.5 to the even 62
  k.BodyTable[part::kNose] = {0, 0};          // a later part without capacity adds nothing
  EXPECT_EQ(SensesImpairment(k, breed), 50);
}

TEST(BodyTests, BodyAttributePercentWeighsByOuterHitPoints) {
  KibbixRecord k = MakeFighter("Rex");
  BreedDetails breed = GetKibbixBreedDetails(k);
  breed.PartAttr[part::kBody][attribute::kFireResistance] = 100;  // 30 of 140 outer points
  EXPECT_EQ(BodyAttributePercent(k, breed, attribute::kFireResistance), 21);  // 21.4
  for (auto& hp : breed.OuterHP) hp = 0;
  EXPECT_EQ(BodyAttributePercent(k, breed, attribute::kFireResistance), 0);
}

TEST(BodyTests, PickCoveredPartWalksTheCoveredParts) {
  const BreedDetails breed = GetBreedDetails(testing::kBeastie);
  // The head (12 outer) covers the brain (4 inner): rolls 1..8 stay on it.
  Dice dice;
  EXPECT_EQ(RunScripted(dice, {ForcedRoll::Of(12, 8)},
                        [&] { return PickCoveredPart(breed, part::kHead, dice); }),
            0);
  EXPECT_EQ(RunScripted(dice, {ForcedRoll::Of(12, 9)},
                        [&] { return PickCoveredPart(breed, part::kHead, dice); }),
            part::kBrain);
  // A part that covers nothing draws and stays; one without outer points draws nothing.
  EXPECT_EQ(RunScripted(dice, {ForcedRoll::Max(8)},
                        [&] { return PickCoveredPart(breed, part::kFoot, dice); }),
            0);
  EXPECT_EQ(RunScripted(dice, {}, [&] { return PickCoveredPart(breed, part::kBrain, dice); }), 0);
}

TEST(BodyTests, PickMovePartNeverDrawsACellTwice) {
  Dice dice;
  // SCRATCH is skill 2 of BEASTIE: one chain (leg, toe, foot, claw) in chain 1.
  const int first = RunScripted(dice,
                                {ForcedRoll::Of(4, 2), ForcedRoll::Of(4, 1),  // empty chain 2
                                 ForcedRoll::Of(4, 2), ForcedRoll::Of(4, 1),  // drawn before: again
                                 ForcedRoll::Of(4, 1), ForcedRoll::Of(4, 2)},  // leg, toe: the toe
                                [&] { return PickMovePart(testing::kBeastie, "SCRATCH", dice); });
  EXPECT_EQ(first, part::kToe);
  // A breed without limb chains gives up after 16 distinct empty cells.
  Dice seeded(5);
  seeded.SetLogging(true);
  EXPECT_EQ(PickMovePart(0, "SCRATCH", seeded), 0);
  std::set<int> cells;
  for (std::size_t i = 0; i + 1 < seeded.DrawLog().size(); i += 2) {
    cells.insert(seeded.DrawLog()[i].face * 10 + seeded.DrawLog()[i + 1].face);
  }
  EXPECT_EQ(cells.size(), 16u);
}

TEST(BodyTests, FindPinnerTakesTheFirstHolderInSlotOrder) {
  Arena arena;
  arena.Fighter(3, 1) = MakeFighter("Gus");
  arena.Fighter(2, 2) = MakeFighter("Ivy");
  const int rex = CombatantCode(1, 1);
  EXPECT_EQ(FindPinner(arena.slots, 1, 1), 0);
  arena.Rex().GripTarget = static_cast<std::int16_t>(rex);  // names itself: ignored
  arena.Fighter(3, 1).GripTarget = static_cast<std::int16_t>(rex);
  arena.Fighter(2, 2).GripTarget = static_cast<std::int16_t>(rex);
  EXPECT_EQ(FindPinner(arena.slots, 1, 1), CombatantCode(2, 2));
}

TEST(BodyTests, MoveSlotLevelIgnoresLetterCase) {
  KibbixRecord k = MakeFighter("Rex");
  k.Moves[3] = testing::Slot("DODGE", 64);
  EXPECT_EQ(MoveSlotLevel(k, "dodge"), 64);
  EXPECT_EQ(MoveSlotLevel(k, "PARRY"), 0);
}

TEST(BodyTests, CanUseWhilePinningOnlyWithAHoldThatFreesLimbs) {
  KibbixRecord k = MakeFighter("Rex");
  const BreedDetails breed = GetKibbixBreedDetails(k);
  k.Moves[1].Name = "GRIP";             // two-limbed hold
  k.Moves[2].Name = "ONE-HANDED GRIP";  // frees limbs
  k.Moves[3].Name = "BITE";
  k.Moves[4].Name = "STRANGLE";  // a second pin
  k.GripSlot = 1;
  EXPECT_FALSE(CanUseWhilePinning(k, breed, 3));
  k.GripSlot = 2;
  EXPECT_TRUE(CanUseWhilePinning(k, breed, 3));
  EXPECT_FALSE(CanUseWhilePinning(k, breed, 4));
}

TEST(BodyTests, SkillNeedsPartOnEveryChain) {
  // BEASTIE's claw stroke (skill 2) has one chain: leg, toe, foot, claw.
  EXPECT_TRUE(SkillNeedsPart(testing::kBeastie, part::kToe, 2));
  EXPECT_FALSE(SkillNeedsPart(testing::kBeastie, part::kArm, 2));
  BreedDetails plain = GetBreedDetails(testing::kBeastie);
  plain.LimbChain[kClawSkill][2] = PartChain{};  // a second chain without the toe
  plain.LimbChain[kClawSkill][2][1] = part::kArm;
  EXPECT_FALSE(SkillNeedsPart(plain, testing::kBeastie, part::kToe, 2));
}

}  // namespace
}  // namespace kv
