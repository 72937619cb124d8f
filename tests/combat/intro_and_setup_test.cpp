/*
 * Checks how an action is prepared and announced before any blow falls. A test gives Rex moves and
 * conditions in an Arena, and Staged runs SetUpAction and then WriteIntro on one move slot. The
 * set-up settles the move's name, leap, speed, weights, weapons and cost in the ActionContext; the
 * intro turns that context into one sentence. Most tests read the context or its turn record
 * afterwards, and the table of intros compares the finished page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/body_tests.h"
#include "combat/engine_phases.h"
#include "combat_fixture.h"

namespace kv {
namespace {

using testing::Arena;
using testing::MakeFighter;

using testing::kBreak;

// Runs the set-up and the intro of an action of Rex on Spot.
struct Staged {
  // The set-up must come first, since WriteIntro works on the context that it fills.
  explicit Staged(Arena& arena, int slot, int aimed_at = 0)
      : dice(7), context(arena.slots, dice, Arena::Action(slot, aimed_at)) {
    SetUpAction(context);
    WriteIntro(context);
  }
  // Members are built in the order of their declaration, and the context is constructed from the
  // dice, so the dice must stay above it.
  Dice dice;
  ActionContext context;
};

void Knows(KibbixRecord& k, int slot, const std::string& move, const std::string& talents = "") {
  k.Moves[slot] = testing::Slot(move, 100, talents);
}

// A grip is stored on the gripping fighter: the code of the one held, and the slot of the move
// that holds. That slot must contain the grip move, because its name decides whether the grip has
// to be released.
void SetGrip(KibbixRecord& k, int breeder, int hand, int grip_slot) {
  k.GripTarget = static_cast<std::int16_t>(CombatantCode(breeder, hand));
  k.GripSlot = static_cast<std::int16_t>(grip_slot);
}

struct IntroCase {
  std::function<void(Arena&)> set_up;
  int slot;
  int aimed_at;
  std::string intro;
};

TEST(Intro, TheFinishedIntros) {
  // An earlier mention of the target changes the rest of the sentence: after \"releases Spot\" the
  // move says \"her\", while after \"releases Bess\" it still names Spot.
  const std::vector<IntroCase> cases = {
      {[](Arena& a) { Knows(a.Rex(), 1, "BITE"); }, 1, 0, "Rex bites Spot!"},
      {[](Arena& a) {
         Knows(a.Rex(), 1, "KICK");
         a.Rex().ConditionFlags[kFlying] = kTrue;
       },
       1, 6, "Aiming for the head, Rex swoops down from the sky and kicks Spot!"},
      {[](Arena& a) {
         Knows(a.Rex(), 1, "KICK");
         a.Rex().Stamina = 0;
       },
       1, 6, "Exhausted, Rex aims for the head and kicks Spot!"},
      {[](Arena& a) {
         Knows(a.Rex(), 1, "BITE");
         Knows(a.Rex(), 2, "GRIP");
         SetGrip(a.Rex(), 3, 1, 2);
       },
       1, 0, "Rex releases Bess and bites Spot!"},
      {[](Arena& a) {
         // The leap takes over the front of the sentence and the release joins it, so the move is
         // linked with \"then\" instead of a second \"and\".
         Knows(a.Rex(), 1, "BITE", "|LEAP:100|");
         Knows(a.Rex(), 2, "GRIP");
         SetGrip(a.Rex(), 3, 1, 2);
         a.Spot().ConditionFlags[kFlying] = kTrue;
       },
       1, 0, "Rex leaps high into the air and releases Bess, then bites Spot!"},
      {[](Arena& a) {
         Knows(a.Rex(), 1, "BITE");
         Knows(a.Rex(), 2, "GRIP");
         SetGrip(a.Rex(), 2, 1, 2);
       },
       1, 0, "Rex releases Spot and bites her!"},
      {[](Arena& a) {
         // A one-handed grip leaves Rex free to bite, so the hold goes on where the plain GRIP
         // above was released.
         Knows(a.Rex(), 1, "BITE");
         Knows(a.Rex(), 2, "ONE-HANDED GRIP");
         SetGrip(a.Rex(), 2, 1, 2);
       },
       1, 0, "Rex continues to grip Spot and bites her!"},
      {[](Arena&) {}, 6, 0, "Rex prepares for action!"},
      {[](Arena& a) {
         Knows(a.Rex(), 1, "STRANGLE");
         Knows(a.Rex(), 2, "GRIP");
         SetGrip(a.Rex(), 2, 1, 2);
       },
       1, 0, "Rex releases Spot and attempts to strangle her neck!"},
      {[](Arena& a) { Knows(a.Rex(), 1, "STRANGLE"); }, 1, 0,
       "Rex attempts to strangle Spot's neck!"},
      {[](Arena& a) {
         // The gripping slot is the chosen slot itself, so the move continues its hold and is not
         // announced as a new one.
         Knows(a.Rex(), 1, "GRIP");
         SetGrip(a.Rex(), 2, 1, 1);
       },
       1, 0, "Rex continues to grip Spot!"},
      {[](Arena& a) {
         Knows(a.Rex(), 1, "DODGE");
         a.Rex().ConditionFlags[kFlying] = kTrue;
       },
       1, 0, "Rex swoops down from the sky and prepares to dodge!"},
  };
  for (const IntroCase& c : cases) {
    Arena arena;
    // Bess must stand in place before set_up runs, because some cases let Rex hold the fighter at
    // 3, 1.
    arena.Fighter(3, 1) = MakeFighter("Bess");
    c.set_up(arena);
    Staged action(arena, c.slot, c.aimed_at);
    EXPECT_EQ(action.context.M.Messages[kIntroPage], c.intro + kBreak);
  }
  Arena arena;
  Staged recover(arena, 7);
  EXPECT_TRUE(
      recover.context.M.Messages[kIntroPage].empty());  // RECOVER gets its page from the recovery
}

TEST(ActionSetUp, BurrowedKibbixResurfacesWithItsBurrowingMove) {
  Arena arena;
  Knows(arena.Rex(), 1, "BURROW");
  Knows(arena.Rex(), 2, "KICK");
  arena.Rex().ConditionFlags[kBurrowed] = kTrue;
  EXPECT_EQ(Staged(arena, 1).context.MoveName, "RESURFACE");
  EXPECT_EQ(Staged(arena, 2).context.MoveName, "KICK");
}

TEST(ActionSetUp, LeapNeedsAllFourConditions) {
  const auto leaps = [](const std::function<void(Arena&)>& change) {
    Arena arena;
    Knows(arena.Rex(), 1, "SCRATCH", "|LEAP:50|");  // a move BEASTIE makes at full effect
    arena.Spot().ConditionFlags[kFlying] = kTrue;
    // The change is applied last, so that each call below can undo one condition of a leap that
    // would otherwise succeed.
    change(arena);
    Staged action(arena, 1);
    return std::pair{action.context.M.Leaped == kTrue, action.context.X};
  };
  EXPECT_EQ(leaps([](Arena&) {}), (std::pair{true, 50}));  // X scaled by the talent's level
  EXPECT_FALSE(leaps([](Arena& a) { a.Spot().ConditionFlags[kFlying] = kFalse; }).first);
  EXPECT_FALSE(leaps([](Arena& a) { a.Rex().ConditionFlags[kFlying] = kTrue; }).first);
  EXPECT_FALSE(leaps([](Arena& a) { a.Rex().Moves[1].Talents = ""; }).first);
}

TEST(ActionSetUp, AttacksFromTheAirWeighTheBody) {
  Arena arena;
  Knows(arena.Rex(), 1, "KICK");
  arena.Rex().ConditionFlags[kFlying] = kTrue;
  EXPECT_EQ(Staged(arena, 1).context.M.AttackerWeights.Endurance, 2);  // Spot cannot fly
  arena.Rex().ConditionFlags[kFlying] = kFalse;
  EXPECT_EQ(Staged(arena, 1).context.M.AttackerWeights.Endurance, 0);  // Rex cannot fly either
}

TEST(ActionSetUp, KicksTimeAndNaturalWeapons) {
  Arena arena;
  Knows(arena.Rex(), 1, "KICK");
  for (ConditionFlag flag : {kBurrowed, kTuckedUp, kWithdrawn})
    arena.Rex().ConditionFlags[flag] = kTrue;
  const TurnRecord kick = Staged(arena, 1).context.M;
  EXPECT_EQ(kick.StrikingPart, 35);
  // The sum is allowed to fall below zero: 4 - 6 = -2.
  EXPECT_EQ(kick.AttackSpeed, 4 - 6);  // the three reductions add up
  EXPECT_EQ(kick.TargetEffect, "NONE");

  Knows(arena.Rex(), 2, "SCRATCH");  // BEASTIE strikes with three claws
  const TurnRecord scratch = Staged(arena, 2).context.M;
  EXPECT_EQ(scratch.TargetEffect, "3CLAW");
  EXPECT_EQ(scratch.Cut, 3);
}

TEST(ActionSetUp, AClawedTailNamesItsClaws) {
  Arena arena;
  arena.Rex() = MakeFighter("Rex", 61);  // KATTERKAK: a clawed tail with one claw
  Knows(arena.Rex(), 1, "TAIL WHIP");
  const TurnRecord whip = Staged(arena, 1).context.M;
  EXPECT_EQ(whip.TargetEffect, "1CLAW");
  EXPECT_EQ(whip.Cut, 1);  // Round16(max(0, 1) x 1)
}

TEST(ActionSetUp, FixedStrikesAndTheCost) {
  Arena arena;
  Knows(arena.Rex(), 1, "GRIP");
  // Binding the reference to a member of the temporary keeps the whole Staged alive to the end of
  // the scope, including the dice its context was built from.
  const ActionContext& grip = Staged(arena, 1).context;
  EXPECT_EQ(grip.M.Strikes, 1);
  EXPECT_GE(grip.M.AttackerStaminaCost, 1);
  Arena resting;
  EXPECT_EQ(Staged(resting, 6).context.M.AttackerStaminaCost, 0);  // PREPARE costs nothing
}

}  // namespace
}  // namespace kv
