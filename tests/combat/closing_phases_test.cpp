/*
 * Plays the last part of an action, from a critical failure and the wounds through the attacker's
 * upkeep to the finished report. Closing sets the action up in its constructor; a test changes the
 * arena before that and the turn record or context after it, then usually lets Run take the three
 * phases in order on one script. The script must list the draws as the phases make them, so those
 * of a failure come ahead of those of the upkeep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breeds/part_types.h"
#include "combat/engine_phases.h"
#include "combat_fixture.h"
#include "model/moves/move_catalogue.h"
#include "testing/dice_script.h"

namespace kv {
namespace {

using testing::Arena;
using testing::MakeFighter;
using testing::RunScripted;

using testing::kBreak;

// An action of Rex whose set-up is done (its covered-body roll forced), so
// that a test can shape the record before the closing phases run.
struct Closing {
  Closing(Arena& arena, int slot) : context(arena.slots, dice, Arena::Action(slot)) {
    dice.ForceScript({ForcedRoll::Of(30, 1)});
    SetUpAction(context);
  }
  void Run(std::vector<ForcedRoll> script) {
    RunScripted(dice, std::move(script), [&] {
      SettleFailureAndWounds(context);
      AttackerUpkeep(context);
      FinishReport(context);
    });
  }
  TurnRecord& M() { return context.M; }

  // Declared before the context, which is given these dice and draws from them in set-up; members
  // are built in order of declaration.
  Dice dice{21};
  ActionContext context;
};

using testing::kQuietUpkeep;

std::vector<ForcedRoll> Then(std::vector<ForcedRoll> first, const std::vector<ForcedRoll>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

class ClosingTest : public ::testing::Test {
 protected:
  ClosingTest() { arena.Rex().Moves[1] = testing::Slot("SCRATCH", 100); }
  Arena arena;
};

TEST_F(ClosingTest, ACrashByCriticalFailureBringsTheOwnFall) {
  Closing c(arena, 1);
  // The critical roll needs both flags: a failed move with NothingHit clear, as for a self move,
  // draws none.
  c.M().MoveFailed = kTrue;
  c.M().NothingHit = kTrue;
  // DIGNITY 0: 101 in 10000; the list "1|2|4|" picks the crash; the own fall
  // from the ground (d2 - 1) comes to nothing.
  c.Run(
      Then({ForcedRoll::Of(10000, 101), ForcedRoll::Of(3, 2), ForcedRoll::Of(2, 1)}, kQuietUpkeep));
  EXPECT_EQ(c.M().Messages[kHitsPage], "Rex critically fails and crashes to the ground!");
  EXPECT_EQ(c.M().AttackerFalls, kTrue);
  EXPECT_EQ(c.M().AttackerMotion, "FALL");
  EXPECT_EQ(c.M().ConfidenceChange, 3);
  EXPECT_EQ(c.M().CrowdCheers, kTrue);
}

TEST_F(ClosingTest, EachMishapOfTheList) {
  struct Mishap {
    // A position in the list of mishaps, not the mishap's own number: with "1|2|4|" a pick of 3
    // gives 4, the confusion.
    int pick;
    // Draws that follow the pick. For the injury they fit a limb chain and a place in it, where 1
    // and 1 give the leg; the confusion needs none.
    std::vector<ForcedRoll> more;
    std::string page2;
  } mishaps[] = {
      {1,
       {ForcedRoll::Of(4, 1), ForcedRoll::Of(4, 1)},
       "Rex critically fails and injures her legs for 2 damage!"},
      {3, {}, "Rex critically fails and confuses herself!"},
  };
  for (const Mishap& m : mishaps) {
    Closing c(arena, 1);
    c.M().MoveFailed = kTrue;
    c.M().NothingHit = kTrue;
    std::vector<ForcedRoll> script = {ForcedRoll::Of(10000, 1), ForcedRoll::Of(3, m.pick)};
    script.insert(script.end(), m.more.begin(), m.more.end());
    c.Run(Then(script, kQuietUpkeep));
    EXPECT_EQ(c.M().Messages[kHitsPage], m.page2);
  }
  // A kind-2 fire move offers only the fire and the confusion.
  arena.Rex().Moves[2] = testing::Slot("FIREBALL", 100);
  Closing fire(arena, 2);
  fire.M().MoveFailed = kTrue;
  fire.M().NothingHit = kTrue;
  fire.Run(Then({ForcedRoll::Of(10000, 1), ForcedRoll::Of(2, 1)}, kQuietUpkeep));
  EXPECT_EQ(fire.M().AttackerBurningGain, 1);
  EXPECT_EQ(fire.M().EffectSounds, GetMoveDefinition("FIREBALL").EffectSounds + "|fire");
  EXPECT_EQ(fire.M().Messages[kHitsPage], "Rex critically fails and sets fire to herself!");
}

TEST_F(ClosingTest, DignityAndLeapSetTheChance) {
  struct Case {
    const char* talents;
    bool leaped;
    // Without DIGNITY the critical failure comes on rolls up to 101 of 10000, and DIGNITY:100
    // brings that down to 1. A leap doubles the chance, to 202 and 2.
    int roll;
    bool critical;
  } cases[] = {
      {"", false, 101, true},
      {"", false, 102, false},
      {"", true, 202, true},
      {"", true, 203, false},
      {"|DIGNITY:100|", false, 1, true},
      {"|DIGNITY:100|", false, 2, false},
      {"|DIGNITY:100|", true, 2, true},
  };
  for (const Case& k : cases) {
    arena.Rex().Moves[1].Talents = k.talents;
    Closing c(arena, 1);
    c.M().MoveFailed = kTrue;
    c.M().NothingHit = kTrue;
    c.M().Leaped = ToTruth(k.leaped);
    c.M().Kind = kRangedMove;  // a list of one entry: the confusion, picked without a draw
    c.Run(Then({ForcedRoll::Of(10000, k.roll)}, kQuietUpkeep));
    EXPECT_EQ(c.M().AttackerConfused == kTrue, k.critical) << k.talents << " roll " << k.roll;
  }
}

TEST_F(ClosingTest, ASelfMoveThatFailsItsRollRollsNoCriticalFailure) {
  Closing c(arena, 1);
  c.M().MoveFailed = kTrue;  // NothingHit stays clear
  c.Run(kQuietUpkeep);
  EXPECT_EQ(c.M().CrowdCheers, kFalse);
}

TEST_F(ClosingTest, OnlyNewlyWreckedPartsAreReportedAndOneDeath) {
  // The leg is wrecked before the action starts, so 5 more points are no news. The arm and head
  // get heavy damage now, yet the page names only the body, whose loss kills.
  arena.Rex().BodyTable[part::kLeg].Damage = arena.Rex().BodyTable[part::kLeg].Capacity;
  Closing c(arena, 1);
  c.M().AttackerPartDamage[part::kLeg] = 5;
  c.M().AttackerPartDamage[part::kArm] = 28;
  c.M().AttackerPartDamage[part::kBody] = 30;
  c.M().AttackerPartDamage[part::kHead] = 12;
  c.Run({});  // the dead attacker's upkeep draws nothing
  EXPECT_EQ(c.M().Messages[kConsequencesPage], "Rex's body is destroyed, killing her!");
  EXPECT_EQ(c.M().Messages[kFinalStatesPage], "Rex is dead!" + kBreak + "Ann is out of the fight!");
  EXPECT_EQ(c.M().AttackerFalls, kTrue);
  EXPECT_EQ(c.M().CrowdCheers, kFalse);
  EXPECT_EQ(c.context.FellThisTurn[1][1], kFellDead);
}

TEST_F(ClosingTest, BurnsOfOneAFlameAndAPutOutFire) {
  arena.Rex().Burning = 2;
  Closing c(arena, 1);
  c.dice.ForceScript({});  // the part picks come from the generator
  SettleFailureAndWounds(c.context);
  EXPECT_EQ(c.M().AttackerEnduranceLoss, 2);
  // rfind from position 0 tests how the text begins, as the burnt part is picked by the generator
  // and the rest of the sentence can vary.
  EXPECT_EQ(c.M().Messages[kConsequencesPage].rfind("Rex suffers 2 damage to the ", 0), 0u)
      << c.M().Messages[kConsequencesPage];

  Closing out(arena, 1);
  out.M().AttackerBurningLoss = 2;
  SettleFailureAndWounds(out.context);
  EXPECT_EQ(out.M().AttackerEnduranceLoss, 0);
  EXPECT_TRUE(out.M().Messages[kConsequencesPage].empty());
}

TEST_F(ClosingTest, DeathByFireWithThePartnerOutOfTheMatch) {
  arena.Rex().Burning = 1;
  arena.Rex().BodyTable[part::kBody].Damage = 29;
  arena.Fighter(1, 2) = MakeFighter("Kit");
  // Kit is there but not in the match, so Rex's death leaves Ann with no fighter.
  arena.Fighter(1, 2).InMatch = kFalse;
  Closing c(arena, 1);
  // With 29 of 30 damage one flame point kills, but only if it strikes the body; emptying the
  // other parts leaves the pick no choice, so no script is needed.
  for (int type = 2; type <= kPartTypes; ++type)
    c.context.AD.OuterHP[type] = 0;  // only the body burns
  SettleFailureAndWounds(c.context);
  AttackerUpkeep(c.context);  // a dead attacker's upkeep draws nothing
  FinishReport(c.context);
  EXPECT_EQ(c.M().Messages[kConsequencesPage],
            "Rex suffers 1 damage to the body from the flames!" + kBreak +
                "Rex's body is destroyed by the fire, killing her!");
  EXPECT_EQ(c.M().Messages[kFinalStatesPage], "Rex is dead!" + kBreak + "Ann is out of the fight!");
  EXPECT_EQ(c.M().CrowdCheers, kTrue);
  EXPECT_EQ(c.M().AttackerFalls, kTrue);
}

TEST_F(ClosingTest, APartnerThatFellInThisActionLeavesTheBreederOut) {
  arena.Fighter(1, 2) = MakeFighter("Kit");
  for (std::int16_t fell : {0, 1}) {
    arena.Rex().Endurance = 5;
    Closing c(arena, 1);
    // Kit is in the match in both rounds, so this mark alone decides. At 0 Kit still stands and
    // Ann stays in, at 1 both her fighters have fallen and Ann is out.
    c.context.FellThisTurn[1][2] = fell;
    c.M().AttackerEnduranceLoss = 5;  // knocked out at exactly zero
    c.Run({ForcedRoll::Of(100, 100), ForcedRoll::Of(2, 1)});
    const std::string out = fell != 0 ? kBreak + "Ann is out of the fight!" : "";
    EXPECT_EQ(c.M().Messages[kConsequencesPage], "Rex is knocked out!");
    EXPECT_EQ(c.M().Messages[kFinalStatesPage], "Rex is out of the fight!" + out);
    EXPECT_EQ(c.context.FellThisTurn[1][1], kFellOut);
  }
}

TEST_F(ClosingTest, LossOfControlByBravado) {
  arena.Rex().ConditionFlags[kComputerConfused] = kTrue;
  arena.Rex().Endurance = 10;
  arena.slots[1].Bravado = 100;
  // With Bravado 100 even the highest control roll holds, and one more draw follows. With Bravado
  // 0 a 9701 is enough to lose control of Rex, and the draws end there.
  Closing steady(arena, 1);
  steady.Run({ForcedRoll::Of(100, 100), ForcedRoll::Of(4, 4), ForcedRoll::Max(10000),
              ForcedRoll::Of(60, 60)});
  EXPECT_EQ(steady.M().AttackerDisobedient, kFalse);

  arena.slots[1].Bravado = 0;
  Closing lapse(arena, 1);
  lapse.Run({ForcedRoll::Of(100, 100), ForcedRoll::Of(4, 4), ForcedRoll::Of(10000, 9701)});
  EXPECT_EQ(lapse.M().AttackerDisobedient, kTrue);
  EXPECT_EQ(lapse.M().ConfidenceChange, 3);
  EXPECT_EQ(lapse.M().Messages[kConsequencesPage],
            "In a momentary lapse of self-confidence, Ann temporarily loses control of Rex!");
}

TEST_F(ClosingTest, TheAntidoteDoublesThePoisonFading) {
  for (const bool pill : {false, true}) {
    arena.Rex().Poison = 10;
    arena.Rex().Flags = pill ? "|PILL_ANTIDOTE|" : "";
    Closing c(arena, 1);
    // 30 % of Poison 10 is 3, and the pill makes it 6. The forced roll takes the highest face so
    // that the loss shows the size of the die; the 10 Endurance lost is the same with or without
    // the pill.
    const int sides = pill ? 6 : 3;  // ceiling(k x 30 x 10 / 100)
    c.Run(Then(kQuietUpkeep, {ForcedRoll::Of(sides, sides)}));
    EXPECT_EQ(c.M().AttackerPoisonLoss, sides);
    EXPECT_EQ(c.M().Messages[kConsequencesPage], "Rex loses 10 Endurance from poison!");
  }
}

TEST(FinishReport, TrimsBreaksAndNamesSoundsAndOverlays) {
  Arena arena;
  Dice dice(1);
  ActionContext c(arena.slots, dice, Arena::Action(6));
  SetUpAction(c);
  // The same three breaks end differently: the hits page loses them all, the consequences page
  // keeps two.
  c.M.Messages[kHitsPage] = "A" + kBreak + kBreak + kBreak;
  c.M.Messages[kConsequencesPage] = "B" + kBreak + kBreak + kBreak;
  c.M.HitSounds = "HIT";
  c.M.TargetEffect = "1CLAW";
  c.AD.MirroredStrikes = true;
  FinishReport(c);
  EXPECT_EQ(c.M.Messages[kHitsPage], "A");
  EXPECT_EQ(c.M.Messages[kConsequencesPage], "B" + kBreak + kBreak);
  EXPECT_EQ(c.M.HitSounds, "HIT1");
  EXPECT_EQ(c.M.TargetEffect, "1CLAWREVLEFT");

  // Mirrored strikes swap REV: a claw overlay without it gains it and one that has it loses it,
  // while NONE and web gain only LEFT. The number on the sound follows the strikes landed up to 4,
  // so 7 gives gnash4, and hit|fire gets none.
  struct Case {
    std::string sound;
    int landed;
    std::string overlay;
    std::string sound_after;
    std::string overlay_after;
  } cases[] = {
      {"gnash", 3, "4CLAWREV", "gnash3", "4CLAWLEFT"},
      {"gnash", 7, "NONE", "gnash4", "NONELEFT"},
      {"hit|fire", 2, "web", "hit|fire", "webLEFT"},
  };
  for (const Case& k : cases) {
    c.M.HitSounds = k.sound;
    c.M.StrikesLanded = static_cast<std::int16_t>(k.landed);
    c.M.TargetEffect = k.overlay;
    FinishReport(c);
    EXPECT_EQ(c.M.HitSounds, k.sound_after);
    EXPECT_EQ(c.M.TargetEffect, k.overlay_after);
  }
}

}  // namespace
}  // namespace kv
