#include "combat/critical_failure.h"

#include <gtest/gtest.h>

#include <string>

#include "combat_fixture.h"
#include "testing/dice_script.h"

namespace kv {
namespace {

using testing::MakeFighter;
using testing::RunScripted;

TurnRecord Fail(const KibbixRecord& a, int kind, int skill, std::vector<ForcedRoll> script) {
  TurnRecord r;
  r.Kind = static_cast<std::int16_t>(kind);
  const BreedDetails breed = GetKibbixBreedDetails(a);
  Dice dice;
  RunScripted(dice, std::move(script), [&] {
    ResolveCriticalFailure(r, FighterView{a, breed, 1, 1}, skill, "SCRATCH", dice);
  });
  return r;
}

TEST(CriticalFailure, InjuryDamageIsAFifthOfStrengthAtLeastOne) {
  for (const auto& [strength, damage] : {std::pair{3, 1}, {12, 2}, {13, 3}}) {
    KibbixRecord a = MakeFighter("Rex");
    a.Strength = static_cast<std::int16_t>(strength);
    // "1|2|4|": the injury, then SCRATCH's part from BEASTIE's chain: the leg.
    const TurnRecord r =
        Fail(a, 1, 2, {ForcedRoll::Of(3, 1), ForcedRoll::Of(4, 1), ForcedRoll::Of(4, 1)});
    EXPECT_EQ(r.AttackerPartDamage[3], damage);
    EXPECT_EQ(r.AttackerEnduranceLoss, damage);
    EXPECT_EQ(r.ConfidenceChange, 1);
    EXPECT_EQ(r.Messages[kHitsPage], "Rex critically fails and injures her legs for " +
                                         std::to_string(damage) + " damage!" + kSentenceBreak);
  }
}

TEST(CriticalFailure, TheListFitsTheFighterAndTheMove) {
  KibbixRecord a = MakeFighter("Rex");
  // A kind-2 fire move: fire or confusion, one draw of two.
  EXPECT_EQ(Fail(a, 2, 6, {ForcedRoll::Of(2, 2)}).AttackerConfused, kTrue);
  // Burning: only the confusion, without a draw.
  a.Burning = 3;
  EXPECT_EQ(Fail(a, 2, 6, {}).AttackerConfused, kTrue);
  // Burning and confused in this action: nothing fits, nothing happens.
  TurnRecord r;
  r.Kind = kRangedMove;
  r.AttackerConfused = kTrue;
  const BreedDetails breed = GetKibbixBreedDetails(a);
  Dice dice;
  RunScripted(dice, {}, [&] {
    ResolveCriticalFailure(r, FighterView{a, breed, 1, 1}, 6, "FIREBALL", dice);
  });
  EXPECT_EQ(r.CrowdCheers, kFalse);
  EXPECT_TRUE(r.Messages[kHitsPage].empty());
  // A prone contact fighter: injury or confusion (and fire for a fire skill), no crash.
  a.Burning = 0;
  a.ConditionFlags[kProne] = kTrue;
  const TurnRecord prone = Fail(a, 1, 6, {ForcedRoll::Of(3, 2)});  // "1|3|4|": the fire
  EXPECT_EQ(prone.AttackerBurningGain, 1);
  EXPECT_EQ(prone.AttackerFalls, kFalse);
}

}  // namespace
}  // namespace kv
