/*
 * Drives two steps of a blow with scripted dice. Strike draws the rolls that decide how many
 * strikes are tried, which land and which are critical, and fills the hit entries, numbered from
 * 1. TallyStrikes then turns those entries into a hit count, sentences, the power multiplier,
 * power and damage per strike, and the knock. Its cases place hits by hand with Hit, so they need
 * no dice. Both steps work on one context, whose record M and multiplier hold the results checked
 * here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "blow_fixture.h"
#include "breeds/part_types.h"
#include "combat/blow_steps.h"

namespace kv {
namespace {

using testing::BlowPhase;
using testing::kBreak;

// The highest roll of the d10000 drawn after a strike lands. A critical needs a low roll, so this
// one rules it out.
const ForcedRoll kNoCritical = ForcedRoll::Of(10000, 10000);

TEST(Strikes, TheFirstRollAboveTheThresholdEndsTheSequence) {
  BlowPhase b("SCRATCH");
  // A whole-body hit is entered as part 0 and needs no location roll, which keeps the script down
  // to the strike rolls.
  b.c.M.WholeBody = kTrue;
  b.c.M.Strikes = 3;
  // SkillRoll(100, 300): 300 tries 3 strikes; 99 lands, 100 stops at threshold 99.
  const NextPhase next = b.Run(
      {ForcedRoll::Max(), ForcedRoll::Of(100, 99), kNoCritical, ForcedRoll::Of(100, 100)}, Strike);
  EXPECT_EQ(next, NextPhase::kGoOn);
  // StrikesTried keeps the number rolled at the start, 3, although the second strike ended the
  // sequence and the third was never rolled.
  EXPECT_EQ(b.c.M.StrikesTried, 3);
  EXPECT_EQ(b.c.M.HitCount, 1);
  EXPECT_EQ(b.Entry(1).PartType, 0);
  EXPECT_EQ(b.Entry(1).Concussive, kTrue);
  EXPECT_EQ(b.Entry(1).Critical, kFalse);
}

// The empty script shows that X 0 needs no dice: the action leaves for kAfterAction before a
// strike is rolled. NothingHit is set along with MoveFailed, because this counts as a miss and not
// just as a failed move.
TEST(Strikes, XZeroMakesNoStrikeAndMisses) {
  BlowPhase b("SCRATCH", 0);
  const NextPhase next = b.Run({}, Strike);
  EXPECT_EQ(next, NextPhase::kAfterAction);
  EXPECT_EQ(b.c.M.StrikesTried, 0);
  EXPECT_EQ(b.c.M.MoveFailed, kTrue);
  EXPECT_EQ(b.c.M.NothingHit, kTrue);
  EXPECT_EQ(b.c.M.Messages[kAttemptPage], "The move misses its target!" + kBreak);
}

TEST(Strikes, ACriticalNeedsARollBelowFelicityPlusX) {
  // The bound here is 100 and is exclusive: 99 gives a critical and 100 does not. The critical
  // also brings one point of bravado and a cheer from the crowd.
  for (const int roll : {99, 100}) {
    BlowPhase b("SCRATCH");
    b.c.M.WholeBody = kTrue;
    b.Run({ForcedRoll::Max(), ForcedRoll::Of(100, 1), ForcedRoll::Of(10000, roll)}, Strike);
    const bool critical = roll < 100;
    EXPECT_EQ(IsSet(b.Entry(1).Critical), critical) << roll;
    EXPECT_EQ(b.c.M.AttackerBravadoGain, critical ? 1 : 0) << roll;
    EXPECT_EQ(IsSet(b.c.M.CrowdCheers), critical) << roll;
  }
}

// A parry puts the target's claw in the way, so a move whose aim is fixed on another part cannot
// land, while a move free in its aim is diverted to the claw.
TEST(Strikes, AParriedFixedAimOffTheClawMissesAndLeavesNoTrace) {
  BlowPhase b("TRIP");
  b.c.Parried = true;
  b.c.M.Strikes = 3;
  // The strike roll of 1 succeeds and the critical roll of 1 would succeed too. The miss must
  // therefore leave no bravado, cheer or filled entry behind, which the checks below confirm one
  // by one.
  b.Run({ForcedRoll::Max(), ForcedRoll::Of(100, 1), ForcedRoll::Of(10000, 1)}, Strike);
  EXPECT_EQ(b.c.M.HitCount, 0);
  EXPECT_EQ(b.c.M.MoveFailed, kTrue);
  EXPECT_EQ(b.c.M.AttackerBravadoGain, 0);
  EXPECT_EQ(b.c.M.CrowdCheers, kFalse);
  EXPECT_EQ(b.Entry(1), HitEntry{});
  EXPECT_EQ(b.c.M.Messages[kAttemptPage], "The move misses its target!" + kBreak);

  BlowPhase parried("SCRATCH");
  parried.c.Parried = true;
  // The move has three strikes, but the script holds rolls for one only: the parry meets a single
  // strike, and a single hit is entered.
  parried.c.M.Strikes = 3;
  parried.Run({ForcedRoll::Max(), ForcedRoll::Of(100, 1), kNoCritical}, Strike);
  EXPECT_EQ(parried.c.M.HitCount, 1);
  EXPECT_EQ(parried.Entry(1).PartType, part::kClaw);
}

TEST(Strikes, OnlyTheNeckKeepsTheMovesCut) {
  for (const int aimed : {part::kNeck, part::kBody}) {
    BlowPhase b("SCRATCH");
    // The cut shows up as penetration on the hit entry. It reaches 3 on the neck and stays 0 on
    // the body, although the move carries the same cut in both rounds.
    b.c.M.Cut = 1;
    b.c.M.AimedPart = static_cast<std::int16_t>(aimed);
    b.OnlyParts({{aimed, 4}});  // the aimed part alone: no location draws
    b.Run({ForcedRoll::Max(), ForcedRoll::Of(100, 1), kNoCritical}, Strike);
    EXPECT_EQ(b.Entry(1).PartType, aimed);
    EXPECT_EQ(b.Entry(1).Penetration, aimed == part::kNeck ? 3 : 0) << aimed;
  }
}

// A mind move also enters part 0, but unlike a whole-body blow it is not concussive. The same
// losing roll of 100 gives "fails" here where a bodily move "misses".
TEST(Strikes, AMindMoveStrikesTheWholeAndFailsRatherThanMisses) {
  BlowPhase hit("CONFUSE");
  hit.Run({ForcedRoll::Max(), ForcedRoll::Of(100, 1), kNoCritical}, Strike);
  EXPECT_EQ(hit.Entry(1).PartType, 0);
  EXPECT_EQ(hit.Entry(1).Concussive, kFalse);
  BlowPhase miss("CONFUSE");
  miss.Run({ForcedRoll::Max(), ForcedRoll::Of(100, 100)}, Strike);
  EXPECT_EQ(miss.c.M.Messages[kAttemptPage], "The move fails!" + kBreak);
}

TEST(Tally, CountsHitsOfManyStrikeMoves) {
  // The sentence depends on how many strikes the move has, not on how many landed: one hit out of
  // two is announced, one out of one is not.
  struct Case {
    int strikes;
    int hits;
    std::string page;
  } cases[] = {{3, 3, "3 hits!" + kBreak}, {2, 1, "1 hit!" + kBreak}, {1, 1, ""}};
  for (const Case& k : cases) {
    BlowPhase b("SCRATCH");
    b.c.M.WholeBody = kTrue;
    b.c.M.Strikes = static_cast<std::int16_t>(k.strikes);
    for (int i = 0; i < k.hits; ++i) b.Hit(0, 0);
    b.Run({}, TallyStrikes);
    EXPECT_EQ(b.c.M.StrikesLanded, k.hits);
    EXPECT_EQ(b.c.M.Messages[kAttemptPage], k.page);
  }
  BlowPhase tackle("TACKLE");
  tackle.Hit(0, 0);
  tackle.Run({}, TallyStrikes);
  EXPECT_EQ(tackle.c.M.Messages[kAttemptPage], "Rex hits the dirt!" + kBreak);
}

// X sets the base of the multiplier, 0.9 at X 0 and 1.1 at X 100. Claws and the target's state are
// then added to it, so each expected value below is 1.1 plus or minus those parts.
TEST(AttackPower, TheMultiplierFromXAndTheTargetsState) {
  BlowPhase full("BODYSLAM", 100);
  full.Hit(1, 0);
  full.Run({}, TallyStrikes);
  EXPECT_FLOAT_EQ(full.c.Multiplier, 1.1F);
  BlowPhase none("BODYSLAM", 0);
  none.Hit(1, 0);
  none.Run({}, TallyStrikes);
  EXPECT_FLOAT_EQ(none.c.Multiplier, 0.9F);
  BlowPhase claws("SCRATCH", 100);  // three claws add 0.2
  claws.Hit(1, 0);
  claws.Run({}, TallyStrikes);
  EXPECT_NEAR(claws.c.Multiplier, 1.3, 1e-6);

  // Prone, pinned by a third fighter and holding Bess: +0.3.
  BlowPhase held("BODYSLAM", 100);
  // The target's state counts only for a move whose definition carries weights, so one is set
  // here. The weightless case further down clears both sets and loses the bonus.
  held.c.Definition.AttackerWeights.Strength = 1;
  held.c.T.ConditionFlags[kProne] = kTrue;
  held.arena.Fighter(3, 1) = testing::MakeFighter("Pin");
  // A grip target numbers the fighters two to a breeder: (2 - 1) * 2 + 1 = 3 for Spot, and (3 - 1)
  // * 2 + 2 = 6 for Bess.
  held.arena.Fighter(3, 1).GripTarget = 3;  // Spot: breeder 2, hand 1
  held.arena.Fighter(3, 2) = testing::MakeFighter("Bess");
  held.c.T.GripTarget = 6;  // Bess: breeder 3, hand 2
  held.Hit(1, 0);
  held.Run({}, TallyStrikes);
  EXPECT_NEAR(held.c.Multiplier, 1.4, 1e-6);
  EXPECT_EQ(held.c.M.Messages[kAttemptPage],
            "Spot is hit while prone, pinned and concentrating on attacking Bess!" + kBreak);

  // Being tucked up and prepared takes 0.2 off together, from 1.1 to 0.9.
  BlowPhase braced("BODYSLAM", 100);
  braced.c.Definition.AttackerWeights.Strength = 1;
  braced.c.T.ConditionFlags[kTuckedUp] = kTrue;
  braced.c.T.ConditionFlags[kPrepared] = kTrue;
  braced.Hit(1, 0);
  braced.Run({}, TallyStrikes);
  EXPECT_NEAR(braced.c.Multiplier, 0.9, 1e-6);
  EXPECT_EQ(braced.c.M.Messages[kAttemptPage],
            "Spot is tucked up and prepared for the attack..." + kBreak);

  BlowPhase tucked("BODYSLAM", 100);
  tucked.c.Definition.AttackerWeights.Strength = 1;
  tucked.c.T.ConditionFlags[kTuckedUp] = kTrue;
  tucked.c.T.ConditionFlags[kProne] = kTrue;
  tucked.Hit(1, 0);
  tucked.Run({}, TallyStrikes);
  EXPECT_EQ(tucked.c.M.Messages[kAttemptPage], "Spot is hit while prone, but tucked up!" + kBreak);

  // Without weights the prone target adds neither a bonus nor a sentence, and the multiplier stays
  // at its value for X 100.
  BlowPhase weightless("BODYSLAM", 100);
  weightless.c.Definition.AttackerWeights = {};
  weightless.c.Definition.TargetWeights = {};
  weightless.c.T.ConditionFlags[kProne] = kTrue;
  weightless.Hit(1, 0);
  weightless.Run({}, TallyStrikes);
  EXPECT_FLOAT_EQ(weightless.c.Multiplier, 1.1F);
  EXPECT_TRUE(weightless.c.M.Messages[kAttemptPage].empty());
}

// These sentences describe the attacker's own state. They are checked with starts_with because
// they must open the page, whatever follows them.
TEST(AttackPower, SentencesOfAnAttackFromAboveAndAPreparedOne) {
  BlowPhase above("BODYSLAM");
  above.c.A.ConditionFlags[kFlying] = kTrue;
  above.Hit(1, 0);
  above.Run({}, TallyStrikes);
  EXPECT_TRUE(
      above.c.M.Messages[kAttemptPage].starts_with("A powerful attack from above!" + kBreak));
  BlowPhase prepared("BODYSLAM");
  prepared.c.A.ConditionFlags[kPrepared] = kTrue;
  prepared.Hit(1, 0);
  prepared.Run({}, TallyStrikes);
  EXPECT_TRUE(prepared.c.M.Messages[kAttemptPage].starts_with("A well-prepared attack!" + kBreak));
  EXPECT_NEAR(prepared.c.Multiplier, 1.2, 1e-6);
}

// Each strike is weakened from the one before it, not from the first, so rounding carries over. A
// first power of 40 would give 30, then 15, then 3.75 rounded to 4.
TEST(AttackPower, FourStrikesCompoundAndForceScalesTheKnock) {
  BlowPhase b("SCRATCH");
  b.c.M.AttackerWeights.Strength = 20;
  b.c.M.KnockWeights.Strength = 10;
  b.c.M.StaminaDrain = 2;
  for (int i = 0; i < 4; ++i) b.Hit(1, 0);
  b.Run({}, TallyStrikes);
  const float f = b.c.Multiplier;
  int p = b.Entry(1).StrikePower;
  // A start above 8 keeps the later powers at 1 or more, so the loop compares real values: 9 gives
  // 7, then 4, then 1.
  ASSERT_GT(p, 8);
  for (int k = 2; k <= 4; ++k) {
    p = static_cast<int>(std::nearbyint(p * (4.0 - k + 1) / 4));
    EXPECT_EQ(b.Entry(k).StrikePower, p) << k;
    // Damage comes from the strike's already rounded power times the multiplier, and is rounded
    // again.
    EXPECT_EQ(b.Entry(k).Damage, static_cast<int>(std::nearbyint(static_cast<float>(p) * f))) << k;
  }
  const int knock = b.c.M.KnockForce;

  BlowPhase forced("SCRATCH");
  forced.c.M.AttackerWeights.Strength = 20;
  forced.c.M.KnockWeights.Strength = 10;
  forced.Talents("|FORCE:100|");
  const int level = AttackerTalent(forced.c, "FORCE");
  ASSERT_GT(level, 0);
  for (int i = 0; i < 4; ++i) forced.Hit(1, 0);
  forced.Run({}, TallyStrikes);
  // The talent adds its level as a percentage of the knock without it: at level 10, a knock of 50
  // would become 55. The weights must match those of the first blow, or the two knocks could not
  // be compared.
  EXPECT_EQ(forced.c.M.KnockForce, static_cast<int>(std::nearbyint(knock / 100.0 * (100 + level))));
  EXPECT_GT(b.c.M.TargetStaminaLoss, 0);
}

}  // namespace
}  // namespace kv
