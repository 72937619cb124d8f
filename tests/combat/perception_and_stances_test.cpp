/*
 * Runs the perception, slipping and dodge-or-parry phases of a blow one at a time and checks what
 * they leave behind. A test puts its conditions into the context of a BlowPhase, hands Run the
 * dice as pairs of sides and result, and then reads flags, costs and page text from the move
 * record. An empty script marks a situation that the phase should settle without rolling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "blow_fixture.h"
#include "breeds/part_types.h"

namespace kv {
namespace {

using testing::BlowPhase;
using testing::kBreak;

const std::string kUnfocused = "Rex is unable to focus on her target!" + kBreak;

// One d100 decides: a roll up to P perceives the target and a higher one fails, so with P 91 a 91
// holds and a 92 does not. The page is compared whole, so a success must write nothing.
TEST(Perception, SightSensesAndHindrances) {
  struct Case {
    const char* name;
    std::function<void(ActionContext&)> setup;
    int roll;
    bool fails;
    std::string page;
  } cases[] = {
      {"invisible, seen by sight only: P 0",
       [](ActionContext& c) {
         // With no weight on the other senses, invisibility leaves P at 0, and even the lowest
         // roll of 1 is above it.
         c.AD.SenseWeight = 0;
         c.T.ConditionFlags[kInvisible] = kTrue;
       },
       1, true, "Hindered by Spot's invisibility, " + kUnfocused},
      {"senses only ignore blindness and invisibility",
       [](ActionContext& c) {
         c.AD.SenseWeight = 100;
         c.A.ConditionFlags[kBlind] = kTrue;
         c.T.ConditionFlags[kInvisible] = kTrue;
       },
       100, false, ""},
      {"camouflage 40 while hiding: V -20, P -8",
       [](ActionContext& c) {
         // Hiding makes camouflage count for more. The figures fit P = 0.9 x V + 10, which gives
         // -8 from V -20 here and 91 from V 90 in the next cases.
         c.TD.Camouflage = 40;
         c.T.ConditionFlags[kHiding] = kTrue;
       },
       1, true, "Hindered by Spot's camouflage, " + kUnfocused},
      {"camouflage 10: P 91 holds on 91", [](ActionContext& c) { c.TD.Camouflage = 10; }, 91, false,
       ""},
      {"camouflage 10: P 91 fails on 92", [](ActionContext& c) { c.TD.Camouflage = 10; }, 92, true,
       "Hindered by Spot's camouflage, " + kUnfocused},
      {"prepared: P 91 becomes 101",
       [](ActionContext& c) {
         // Being prepared adds 10, so a roll of 100 passes where 92 fails without it.
         c.TD.Camouflage = 10;
         c.A.ConditionFlags[kPrepared] = kTrue;
       },
       100, false, ""},
      {"a hindrance that did not decide the roll is named",
       [](ActionContext& c) {
         c.A.BodyTable[part::kEye].Damage = 1;
         c.TD.Camouflage = 1;
       },
       100, true, "Hindered by her impaired vision and Spot's camouflage, " + kUnfocused},
  };
  for (const Case& k : cases) {
    BlowPhase b("SCRATCH");
    k.setup(b.c);
    b.Run({ForcedRoll::Of(100, k.roll)}, Perceive);
    EXPECT_EQ(IsSet(b.c.M.MoveFailed), k.fails) << k.name;
    EXPECT_EQ(IsSet(b.c.M.NothingHit), k.fails) << k.name;
    EXPECT_EQ(b.c.M.Messages[kAttemptPage], k.page) << k.name;
  }
}

TEST(Perception, MindMovesAndFailedMovesAreNotTested) {
  BlowPhase mind("CONFUSE");
  mind.c.T.ConditionFlags[kInvisible] = kTrue;
  mind.Run({}, Perceive);
  EXPECT_EQ(mind.c.M.MoveFailed, kFalse);
  BlowPhase failed("SCRATCH");
  failed.c.M.MoveFailed = kTrue;
  failed.Run({}, Perceive);
  EXPECT_TRUE(failed.c.M.Messages[kAttemptPage].empty());
}

// A failed perception also changes what is shown: the miss sounds replace the hit sounds and the
// target effect becomes NONE, except that acidSpit stays. The expected motion is THRASH with 3
// strikes and HOR with 2.
TEST(Perception, AFailureShowsNothingReached) {
  BlowPhase thrash("SCRATCH");
  thrash.c.M.Strikes = 3;
  thrash.c.M.MissSounds = "whoosh";
  thrash.c.T.ConditionFlags[kInvisible] = kTrue;
  thrash.c.AD.SenseWeight = 0;
  thrash.Run({ForcedRoll::Of(100, 1)}, Perceive);
  EXPECT_EQ(thrash.c.M.AttackerMotion, "THRASH");
  EXPECT_EQ(thrash.c.M.TargetEffect, "NONE");
  EXPECT_EQ(thrash.c.M.HitSounds, "whoosh");

  BlowPhase spit("SCRATCH");
  spit.c.M.Strikes = 2;
  spit.c.M.TargetEffect = "acidSpit";
  spit.c.T.ConditionFlags[kInvisible] = kTrue;
  spit.c.AD.SenseWeight = 0;
  spit.Run({ForcedRoll::Of(100, 1)}, Perceive);
  EXPECT_EQ(spit.c.M.AttackerMotion, "HOR");
  EXPECT_EQ(spit.c.M.TargetEffect, "acidSpit");
}

TEST(Slipping, WhatNeverSlipsDrawsNothing) {
  const std::pair<const char*, std::function<void(BlowPhase&)>> cases[] = {
      {"flying", [](BlowPhase& b) { b.c.A.ConditionFlags[kFlying] = kTrue; }},
      {"able to fly", [](BlowPhase& b) { b.c.AD.Flyer = true; }},
      {"never falls", [](BlowPhase& b) { b.c.AD.NeverFalls = true; }},
      {"failed already", [](BlowPhase& b) { b.c.M.MoveFailed = kTrue; }},
      {"ranged", [](BlowPhase& b) { b.c.M.Kind = kRangedMove; }},
      {"mind", [](BlowPhase& b) { b.c.M.Kind = kMindMove; }},
  };
  for (const auto& [name, setup] : cases) {
    BlowPhase b("SCRATCH");
    // Set before the case's own set-up, so a slip would be almost certain if the phase did not
    // leave before its skill roll.
    b.c.TD.SlipChance = 99;
    setup(b);
    b.Run({}, Slip);
    EXPECT_TRUE(b.c.M.Messages[kAttemptPage].empty()) << name;
  }
}

// Chance and skill roll are both 0 here, a tie that must not be taken for a slip.
TEST(Slipping, NoExcretionsGiveNothingToSlipOnEvenAtXZero) {
  BlowPhase b("SCRATCH", 0);
  b.Run({}, Slip);  // SkillRoll(0, 100) is 0 without a draw
  EXPECT_TRUE(b.c.M.Messages[kAttemptPage].empty());
}

TEST(Slipping, TheChanceAgainstTheSkillRollAndTheBalance) {
  // Chance 50 + 60, kept at 99; X 100 rolls SkillRoll(100, 100) on a d5050.
  auto slippery = [] {
    auto b = std::make_unique<BlowPhase>("SCRATCH");
    // The sum of 110 would catch even the best skill roll of 100; the limit of 99 leaves that one
    // way through, and then no balance die is rolled.
    b->c.TD.SlipChance = 50;
    b->c.T.ConditionCounters[kSlipperyCounter] = 60;
    return b;
  };
  auto safe = slippery();
  safe->Run({ForcedRoll::Of(5050, 5050)}, Slip);  // a roll of 100 beats 99
  EXPECT_TRUE(safe->c.M.Messages[kAttemptPage].empty());

  auto near = slippery();
  near->Run({ForcedRoll::Of(5050, 1), ForcedRoll::Of(100, 1)}, Slip);
  EXPECT_EQ(near->c.M.Messages[kAttemptPage],
            "Rex almost slips on Spot's excretions, but manages to keep her balance!" + kBreak);
  EXPECT_EQ(near->c.M.MoveFailed, kFalse);

  auto falls = slippery();
  // A fall may draw more dice than the two scripted here. The seed keeps those repeatable, and the
  // page is checked by its opening sentence alone.
  falls->dice.Seed(5);
  falls->dice.ForceScript({ForcedRoll::Of(5050, 1), ForcedRoll::Of(100, 100)});
  Slip(falls->c);
  EXPECT_EQ(falls->c.M.MoveFailed, kTrue);
  EXPECT_EQ(falls->c.M.HitSounds, "none");
  EXPECT_EQ(falls->c.M.TargetEffect, "NONE");
  EXPECT_EQ(falls->c.M.AttackerFalls, kTrue);
  EXPECT_TRUE(falls->c.M.Messages[kAttemptPage].starts_with(
      "Rex slips and falls on Spot's excretions!" + kBreak));
}

// Rex's Agility 10 adds 1 to the move's speed 3: each attempt costs 4.
struct Stances : ::testing::Test {
  BlowPhase b{"SCRATCH"};
  Stances() {
    b.c.M.AttackSpeed = 3;
    b.c.T.Stamina = 4;
    b.c.T.Agility = 10;
    b.c.T.Flags = "|DODGE|PARRY|";
    b.c.T.Moves[1] = testing::Slot("DODGE", 100);
    b.c.T.Moves[2] = testing::Slot("PARRY", 100);
  }
};

// Spot has the stance flag but not the move, so its side of the contest is 0 and the single d10 is
// Rex's, whose 1 is enough to win. The attempt is still paid for.
TEST_F(Stances, ADefenderWithoutTheMovePaysAndFails) {
  b.c.T.Flags = "|DODGE|";
  b.c.T.Moves[1] = testing::Slot("NOTHING", 100);
  b.Run({ForcedRoll::Of(10, 1)}, DodgeAndParry);  // RollDice(0) draws nothing
  EXPECT_EQ(b.c.M.Messages[kAttemptPage],
            "Spot isn't quick enough to dodge Rex's attack!" + kBreak);
  EXPECT_EQ(b.c.M.TargetDefenceCost, 4);
  EXPECT_EQ(b.c.M.MoveFailed, kFalse);
}

// In each pair of d10s the defender rolls first: 5 against 4 dodges, 3 against 3 does not parry.
// The total cost of 8 exceeds Spot's Stamina of 4, so the second attempt is not refused on account
// of the first one's cost.
TEST_F(Stances, ADodgeIsFollowedByTheParryAndBothArePaid) {
  b.Run(
      {ForcedRoll::Of(10, 5), ForcedRoll::Of(10, 4), ForcedRoll::Of(10, 3), ForcedRoll::Of(10, 3)},
      DodgeAndParry);
  EXPECT_EQ(b.c.M.MoveFailed, kTrue);
  EXPECT_EQ(b.c.M.TargetEffect, "DODGE");
  EXPECT_EQ(b.c.M.HitSounds, "attack");
  EXPECT_FALSE(b.c.Parried);  // equal rolls favour the attacker
  EXPECT_EQ(b.c.M.Messages[kAttemptPage], "Spot dodges Rex's attack!" + kBreak +
                                              "Spot isn't quick enough to parry Rex's attack!" +
                                              kBreak);
  EXPECT_EQ(b.c.M.TargetDefenceCost, 8);
}

TEST_F(Stances, AParryLimitsTheAttackAndTooLittleStaminaPaysNothing) {
  b.c.T.Flags = "|PARRY|";
  b.Run({ForcedRoll::Of(10, 4), ForcedRoll::Of(10, 3)}, DodgeAndParry);
  EXPECT_TRUE(b.c.Parried);
  EXPECT_EQ(b.c.M.MoveFailed, kFalse);
  EXPECT_EQ(b.c.M.Messages[kAttemptPage], "Spot parries Rex's attack!" + kBreak);

  BlowPhase tired("SCRATCH");
  tired.c.M.AttackSpeed = 3;
  // One short of the cost of 4: both stances are turned down before a die is rolled, yet each
  // writes its line.
  tired.c.T.Stamina = 3;
  tired.c.T.Flags = "|DODGE|PARRY|";
  tired.Run({}, DodgeAndParry);
  EXPECT_EQ(tired.c.M.Messages[kAttemptPage],
            "Spot is too exhausted to dodge Rex's attack!" + kBreak +
                "Spot is too exhausted to parry Rex's attack!" + kBreak);
  EXPECT_EQ(tired.c.M.TargetDefenceCost, 0);
}

// Mind moves and GENTLE LICK meet neither stance, so the flags alone must produce no text. A
// ranged move can be dodged but not parried.
TEST_F(Stances, WhichMovesMeetWhichStance) {
  BlowPhase mind("CONFUSE");
  mind.c.T.Flags = "|DODGE|PARRY|";
  mind.Run({}, DodgeAndParry);
  EXPECT_TRUE(mind.c.M.Messages[kAttemptPage].empty());

  BlowPhase gentle("GENTLE LICK");
  gentle.c.T.Flags = "|DODGE|PARRY|";
  gentle.Run({}, DodgeAndParry);
  EXPECT_TRUE(gentle.c.M.Messages[kAttemptPage].empty());

  BlowPhase ranged("ZAP");
  ranged.c.T.Flags = "|DODGE|PARRY|";
  ranged.c.T.Stamina = 40;
  ranged.Run({ForcedRoll::Of(10, 1)}, DodgeAndParry);  // the dodge only
  EXPECT_EQ(ranged.c.M.Messages[kAttemptPage],
            "Spot isn't quick enough to dodge Rex's attack!" + kBreak);
}

}  // namespace
}  // namespace kv
