#include "combat/resolve_move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/engine_phases.h"
#include "combat/move_numbers.h"
#include "combat_fixture.h"
#include "model/moves/move_catalogue.h"
#include "testing/dice_script.h"

namespace kv {
namespace {

using testing::Arena;
using testing::RunScripted;

using testing::kBreak;
// The covered-body roll every set-up draws: BEASTIE's body has 30 outer
// and no inner hit points.
const ForcedRoll kCoveredBody = ForcedRoll::Of(30, 1);
using testing::kQuietUpkeep;

std::vector<ForcedRoll> Scripted(std::vector<ForcedRoll> first,
                                 const std::vector<ForcedRoll>& rest = {}) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

TurnRecord Resolve(Arena& arena, int slot, std::vector<ForcedRoll> script) {
  const BreederSlots before = arena.slots;
  Dice dice;
  const TurnRecord r = RunScripted(
      dice, std::move(script), [&] { return ResolveMove(Arena::Action(slot), arena.slots, dice); });
  EXPECT_EQ(arena.slots, before);  // the engine changes no record
  return r;
}

TEST(ResolveMove, SuccessThreshold) {
  struct Case {
    int x;
    bool prepared;
    int threshold;
  } cases[] = {{0, false, 30},   {1, false, 31},  {50, false, 64},
               {100, false, 99}, {100, true, 99}, {150, false, 99}};
  for (const Case& c : cases) {
    Arena arena;
    Dice dice;
    ActionContext context(arena.slots, dice, Arena::Action(1));
    context.X = c.x;
    context.A.ConditionFlags[kPrepared] = ToTruth(c.prepared);
    SetSuccessThreshold(context);
    EXPECT_EQ(context.Threshold, c.threshold) << "X " << c.x;
  }
  Arena arena;
  Dice dice;
  ActionContext prepare(arena.slots, dice, Arena::Action(6));
  prepare.X = 100;
  SetSuccessThreshold(prepare);
  EXPECT_EQ(prepare.Threshold, 0);
}

TEST(ResolveMove, Prepare) {
  Arena arena;
  const TurnRecord r = Resolve(arena, 6, Scripted({kCoveredBody}, kQuietUpkeep));
  EXPECT_EQ(r.Messages[kIntroPage], "Rex prepares for action!" + kBreak);
  EXPECT_EQ(r.Prepares, kTrue);
  EXPECT_EQ(r.MoveFailed, kFalse);
  EXPECT_EQ(r.AttackerStaminaCost, 0);
  EXPECT_EQ(r.AttackSpeed, 3);
  EXPECT_EQ(r.HitSounds, "NONE");  // no intensity digit for another sound
  for (int page = 1; page <= 4; ++page)
    EXPECT_TRUE(r.Messages[static_cast<std::size_t>(page)].empty());
}

TEST(ResolveMove, RecoverInSeveralConditions) {
  {
    Arena arena;  // prone: stands up; a recovery takes no brain or control roll
    arena.Rex().ConditionFlags[kProne] = kTrue;
    const TurnRecord r = Resolve(arena, 7, {kCoveredBody, ForcedRoll::Of(100, 100)});
    EXPECT_TRUE(r.Messages[kIntroPage].empty());
    EXPECT_EQ(r.Messages[kAttemptPage], "Rex rears back up for action!");
    EXPECT_EQ(r.AttackerStandsUp, kTrue);
    EXPECT_EQ(r.AttackerStaminaCost, 1);
  }
  {
    Arena arena;  // asleep, wakes
    arena.Rex().ConditionFlags[kAsleep] = kTrue;
    const TurnRecord r = Resolve(
        arena, 7,
        {kCoveredBody, ForcedRoll::Of(40, 40), ForcedRoll::Of(40, 40), ForcedRoll::Of(100, 100)});
    EXPECT_EQ(r.Messages[kAttemptPage], "Rex wakes up!");
    EXPECT_EQ(r.AttackerWakes, kTrue);
  }
  {
    Arena arena;  // resting with Endurance to regain: no " recovers " sentence for a recovery
    arena.Rex().Endurance = 30;
    const TurnRecord r = Resolve(arena, 7, {kCoveredBody, ForcedRoll::Of(100, 100)});
    EXPECT_EQ(r.Messages[kAttemptPage], "Rex holds back to recuperate...");
    EXPECT_EQ(r.Messages[kHitsPage], "She recovers 7 Endurance!");
    EXPECT_EQ(r.Messages[kConsequencesPage], "");
    EXPECT_EQ(r.AttackerEnduranceLoss, -7);
    EXPECT_EQ(r.HitSounds, "NONE");
  }
}

TEST(ResolveMove, ASelfMoveThatFailsItsRoll) {
  Arena arena;
  arena.Rex().Moves[1] = testing::Slot("DODGE", 100);  // threshold 99
  const TurnRecord failed =
      Resolve(arena, 1, Scripted({kCoveredBody, ForcedRoll::Of(100, 100)}, kQuietUpkeep));
  EXPECT_EQ(failed.Messages[kAttemptPage], "The move fails!");
  EXPECT_EQ(failed.MoveFailed, kTrue);
  EXPECT_EQ(failed.NothingHit, kFalse);  // so no critical-failure roll was drawn
  EXPECT_EQ(failed.DodgeStance, kFalse);
  EXPECT_GE(failed.AttackerStaminaCost, 1);

  const TurnRecord done =
      Resolve(arena, 1, Scripted({kCoveredBody, ForcedRoll::Of(100, 99)}, kQuietUpkeep));
  EXPECT_EQ(done.MoveFailed, kFalse);
  EXPECT_EQ(done.DodgeStance, kTrue);
}

TEST(ResolveMove, AShieldThatCannotFailTakesNoRoll) {
  Arena arena;
  arena.Rex().Moves[1] = testing::Slot("STAR SHIELD", 100);
  const TurnRecord r = Resolve(arena, 1, Scripted({kCoveredBody}, kQuietUpkeep));
  EXPECT_EQ(r.StarShield, kTrue);
  EXPECT_EQ(r.HitSounds, "hit1");  // a self move keeps "hit": the count is clamped up to 1
}

TEST(ResolveMove, HibernateIsPerformedAndPaidAsOneKind) {
  const CataloguedMove* hibernate = BuiltInMoves().Find("HIBERNATE");
  ASSERT_NE(hibernate, nullptr);
  ASSERT_EQ(hibernate->chance_sides, 9);
  Arena arena;
  arena.Rex().Moves[1] = testing::Slot("HIBERNATE", 100);
  arena.Rex().Stamina = 100;  // nothing pushed past its limits
  const int area_cost = MoveCost(arena.Rex(), arena.Spot(), 1, hibernate->chance_record);
  const int plain_cost = MoveCost(arena.Rex(), arena.Spot(), 1, hibernate->record);
  ASSERT_NE(area_cost, plain_cost);

  // The d9 is drawn once, at set-up; the area kind goes to the area moves
  // (no self-move roll), whose places are drawn freely here.
  Dice free_dice(5);
  free_dice.ForceScript({ForcedRoll::Of(9, 1), kCoveredBody});
  const TurnRecord area = ResolveMove(Arena::Action(1), arena.slots, free_dice);
  EXPECT_EQ(area.AreaEffect, kTrue);
  EXPECT_EQ(area.AttackerStaminaCost, area_cost);
  // The plain kind is a self move with its success roll.
  const TurnRecord plain =
      Resolve(arena, 1,
              Scripted({ForcedRoll::Of(9, 2), kCoveredBody, ForcedRoll::Of(100, 1)}, kQuietUpkeep));
  EXPECT_EQ(plain.AreaEffect, kFalse);
  EXPECT_EQ(plain.AttackerStaminaCost, plain_cost);
  EXPECT_EQ(plain.SleepsSelf, kTrue);
}

// BEASTIE has no teeth: its bite has X 0, makes no strike and misses, and
// the miss may turn into a critical failure.
TEST(ResolveMove, ASingleTargetMoveAtXZeroMissesAndIsClosed) {
  Arena arena;
  arena.Rex().Moves[1] = testing::Slot("BITE", 100);
  const ForcedRoll perceived = ForcedRoll::Of(100, 1);
  const ForcedRoll no_critical_failure = ForcedRoll::Of(10000, 10000);
  const TurnRecord r =
      Resolve(arena, 1, Scripted({kCoveredBody, perceived, no_critical_failure}, kQuietUpkeep));
  EXPECT_EQ(r.Messages[kIntroPage], "Rex bites Spot!" + kBreak);
  EXPECT_EQ(r.Messages[kAttemptPage], "The move misses its target!");
  EXPECT_GE(r.AttackerStaminaCost, 1);
  EXPECT_EQ(r.HitCount, 0);
  EXPECT_EQ(r.StrikesTried, 0);
  EXPECT_EQ(r.MoveFailed, kTrue);
  EXPECT_EQ(r.NothingHit, kTrue);
}

using testing::D;

// A scratch parried onto Spot's claw, from set-up to the close: every
// phase of a single-target action draws in its order, and the hard claw
// sends the recoil back to Rex.
TEST(ResolveMove, AParriedScratchRunsThroughEveryPhase) {
  Arena arena;
  arena.Rex().Moves[1] = testing::Slot("SCRATCH", 100);
  KibbixRecord& spot = arena.Spot();
  spot.Flags = "|PARRY|";
  spot.Agility = 50;
  spot.Moves[1] = testing::Slot("PARRY", 100);
  const ForcedRoll low = ForcedRoll::Min();
  const ForcedRoll high = ForcedRoll::Max();
  const std::vector<ForcedRoll> blow = {
      kCoveredBody,
      low,                                   // perceived
      high,                                  // no excretions to slip on
      high,         low,                     // parried: d50 against d10
      high,                                  // strikes tried
      low,          high,                    // one lands, no critical
      high,                                  // no force field
      high,                                  // the claws do not wound
      high,         high, high, high, high,  // armour: nothing but the hard claw
  };
  const std::vector<ForcedRoll> damage = {
      D(60, 49),      D(100, 14),  // no stun: d(EnduranceBase) and d100
      D(60, 55),                   // not knocked off its feet
      D(60, 51),                   // no brain or nerve stun
      D(10000, 1270),              // no humiliation
  };
  const std::vector<ForcedRoll> fire_blood_poison = {
      // the move's fire on the one strike: ignition, then fur twice, fur
      // and feathers, each a d100 and a d10000
      D(10000, 9689), D(100, 92), D(10000, 2211), D(100, 64), D(10000, 3082), D(100, 10),
      D(10000, 5473),
      // Rex's flames: the flame shield, her burning, then three coats twice
      D(100, 28), D(60, 12), D(100, 55), D(100, 100), D(100, 96), D(60, 60), D(100, 97), D(100, 97),
      D(100, 16), D(60, 44), D(100, 98), D(100, 99), D(100, 96), D(60, 7),
      D(10000, 4854),  // the wound does not bleed
      D(1, 1),         // no blood splashes into the eyes
  };
  const std::vector<ForcedRoll> contact = {
      D(3433, 2748),                                      // no star shield
      D(3433, 1020), D(100, 15), D(100, 1),  D(100, 43),  // no fire shield
      D(1260, 142),  D(100, 92), D(100, 64), D(100, 80),  // no flames
      D(3433, 3016),                                      // no spikes strike back
      D(100, 96),                                         // no poison
  };
  const TurnRecord r =
      Resolve(arena, 1,
              Scripted(Scripted(Scripted(Scripted(blow, damage), fire_blood_poison), contact),
                       kQuietUpkeep));
  EXPECT_EQ(r.Messages[kIntroPage], "Rex scratches Spot!" + kBreak);
  EXPECT_EQ(r.Messages[kAttemptPage], "Spot parries Rex's attack!");
  EXPECT_EQ(r.Messages[kHitsPage], "Spot is hit in the claws for 1 damage!" + kBreak +
                                       "Rex injures her claws on Spot's claws for 3 damage!");
  EXPECT_EQ(r.Messages[kConsequencesPage], "");
  EXPECT_EQ(r.Messages[kFinalStatesPage], "");
  ASSERT_EQ(r.HitCount, 1);
  EXPECT_EQ(r.HitList[1].PartType, 37);
  EXPECT_GT(r.HitList[1].StrikePower, 0);
  EXPECT_EQ(r.StrikesLanded, 1);
  EXPECT_GT(r.TargetDefenceCost, 0);
  EXPECT_EQ(r.MoveFailed, kFalse);
  EXPECT_EQ(r.HitSounds, "scratch");
}

TEST(ResolveMove, TheSameInputsAndSeedGiveTheSameRecord) {
  Arena arena;
  arena.Rex().Moves[1] = testing::Slot("DODGE", 60);
  arena.Rex().Burning = 3;
  Dice first(77);
  Dice second(77);
  EXPECT_EQ(ResolveMove(Arena::Action(1), arena.slots, first),
            ResolveMove(Arena::Action(1), arena.slots, second));
}

TEST(ResolveMove, InputsAreCheckedOnEntry) {
  Arena arena;
  Dice dice;
  ActionRequest bad = Arena::Action(1);
  bad.target_breeder = 9;
  EXPECT_THROW(ResolveMove(bad, arena.slots, dice), GameError);
  bad = Arena::Action(1);
  bad.attacker_hand = 3;
  EXPECT_THROW(ResolveMove(bad, arena.slots, dice), GameError);
  bad = Arena::Action(1, 61);
  EXPECT_THROW(ResolveMove(bad, arena.slots, dice), GameError);
  arena.Fighter(5, 2).GripTarget = 17;
  EXPECT_THROW(ResolveMove(Arena::Action(1), arena.slots, dice), GameError);
}

TEST(ResolveMove, ASlotOutsideOneToSevenDoesNothing) {
  Arena arena;
  Dice dice(3);
  std::string move_name = "unset";
  int x = -1;
  ResolveMove(Arena::Action(9), arena.slots, dice, [&](const ActionContext& context) {
    move_name = context.MoveName;
    x = context.X;
  });
  EXPECT_EQ(move_name, "");
  EXPECT_EQ(x, 0);
}

}  // namespace
}  // namespace kv
