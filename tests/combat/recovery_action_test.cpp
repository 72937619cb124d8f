/*
 * Lets Rex spend a turn recovering and checks the resulting turn record. Each case puts Rex, and
 * where needed a holder, into some state in a fresh arena, then resolves the turn with scripted
 * dice. One test covers which condition is dealt with and the sentence it gives; the other covers
 * the amounts, motions and flags.
 */
#include "combat/recovery_action.h"
#include "breeds/part_types.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/body_tests.h"
#include "combat_fixture.h"
#include "testing/dice_script.h"

namespace kv {
namespace {

using testing::Arena;
using testing::RunScripted;

using testing::kBreak;

// Rex recovers in the arena after the set-up has put it in some state.
TurnRecord Recover(Arena& arena, std::vector<ForcedRoll> script) {
  TurnRecord r;
  Dice dice;
  // Taken after the set-up, so the breed details and the view match the state under test. The
  // arena's slots are passed as well, because a holder such as Spot is found there.
  const KibbixRecord rex = arena.Rex();
  const BreedDetails breed = GetKibbixBreedDetails(rex);
  RunScripted(dice, std::move(script), [&] {
    ResolveRecovery(r, FighterView{rex, breed, 1, 1}, 0, arena.slots, dice);
  });
  return r;
}

// GRAPPLE rests on Strength and BEASTIE can make it; FORCE CAGE rests on
// Power, and QAX (breed 22) can make it.
void HeldBySpotWith(Arena& arena, const std::string& hold) {
  // This replaces Spot's whole record, so it has to come before the move and grip fields are
  // written.
  if (hold == "FORCE CAGE") arena.Spot() = testing::MakeFighter("Spot", 22);
  arena.Spot().Moves[1] = testing::Slot(hold, 100);
  arena.Spot().GripSlot = 1;
  arena.Spot().GripTarget = static_cast<std::int16_t>(CombatantCode(1, 1));
}

struct RecoveryCase {
  const char* name;
  std::function<void(Arena&)> set_up;
  std::vector<ForcedRoll> script;
  std::string page1;
};

// A roll up to the current Stamina wakes a sleeper or ends a stun, and a roll up to the current
// Endurance ends confusion. One above it fails, as 6 does against Stamina 5 and 21 against
// Endurance 20. Webs, blindness, flames and lying prone need no roll.
TEST(ResolveRecovery, TheFirstConditionThatAppliesAndOnlyIt) {
  const std::vector<RecoveryCase> cases = {
      {"asleep, wakes",
       [](Arena& a) { a.Rex().ConditionFlags[kAsleep] = kTrue; },
       {ForcedRoll::Of(40, 40), ForcedRoll::Of(40, 40)},
       "Rex wakes up!" + kBreak},
      {"asleep, wakes confused",
       [](Arena& a) {
         // The first d40 of 20 is within Stamina 20, so Rex wakes; the second, 21, is over it and
         // leaves her confused.
         a.Rex().ConditionFlags[kAsleep] = kTrue;
         a.Rex().Stamina = 20;
       },
       {ForcedRoll::Of(40, 20), ForcedRoll::Of(40, 21)},
       "Rex wakes up!" + kBreak + "Rex is confused!" + kBreak},
      {"stunned and held: stunned only",
       [](Arena& a) {
         // The single die is for the stun. The grip stays untouched this turn, or its contest
         // would need dice of its own.
         a.Rex().ConditionFlags[kStunned] = kTrue;
         HeldBySpotWith(a, "GRAPPLE");
       },
       {ForcedRoll::Max(40)},
       "Rex recovers the ability to move!" + kBreak},
      {"stunned, fails",
       [](Arena& a) {
         a.Rex().ConditionFlags[kStunned] = kTrue;
         a.Rex().Stamina = 5;
       },
       {ForcedRoll::Of(40, 6)},
       "Rex fails to recover the ability to move!" + kBreak},
      {"held, escapes",
       [](Arena& a) { HeldBySpotWith(a, "GRAPPLE"); },
       {ForcedRoll::Of(12, 6), ForcedRoll::Of(12, 5)},
       "Rex escapes from Spot's grip!" + kBreak},
      {"held, fails",
       [](Arena& a) { HeldBySpotWith(a, "GRAPPLE"); },
       {ForcedRoll::Of(12, 6), ForcedRoll::Of(12, 6), ForcedRoll::Max(), ForcedRoll::Min()},
       "Rex fails to escape from Spot's grip." + kBreak},
      {"held and greased, slips out",
       [](Arena& a) {
         // Rex rolls first and loses the contest, 1 against 12. The second pair decides slipping,
         // and there the highest against the lowest frees a greased fighter. In the case above the
         // same pair does nothing, as Rex is not greased.
         HeldBySpotWith(a, "GRAPPLE");
         a.Rex().Flags = "|GREASEDUP|";
       },
       {ForcedRoll::Of(12, 1), ForcedRoll::Of(12, 12), ForcedRoll::Max(), ForcedRoll::Min()},
       "Rex slips out from Spot's grip!" + kBreak},
      {"force cage is never slipped",
       [](Arena& a) {
         // Spot's die is a d10 here because the cage holds by Power instead of Strength. The
         // winning second pair is ignored despite the grease.
         HeldBySpotWith(a, "FORCE CAGE");
         a.Rex().Flags = "|GREASEDUP|";
       },
       {ForcedRoll::Of(12, 1), ForcedRoll::Of(10, 10), ForcedRoll::Max(), ForcedRoll::Min()},
       "Rex fails to escape from Spot's power." + kBreak},
      {"ensnared",
       [](Arena& a) { a.Rex().ConditionFlags[kEnsnared] = kTrue; },
       {},
       "Rex frees herself from the web!" + kBreak},
      {"ensnared and tucked up",
       [](Arena& a) {
         a.Rex().ConditionFlags[kEnsnared] = kTrue;
         a.Rex().ConditionFlags[kTuckedUp] = kTrue;
       },
       {},
       "Rex uncurls and frees herself from the web!" + kBreak},
      {"prone",
       [](Arena& a) { a.Rex().ConditionFlags[kProne] = kTrue; },
       {},
       "Rex rears back up for action!" + kBreak},
      {"burning 5",
       [](Arena& a) { a.Rex().Burning = 5; },
       {},
       "Rex manages to extinguish some of the flames!" + kBreak},
      {"burning 1",
       [](Arena& a) { a.Rex().Burning = 1; },
       {},
       "Rex manages to extinguish the flames!" + kBreak},
      {"confused",
       [](Arena& a) { a.Rex().ConditionFlags[kConfused] = kTrue; },
       {ForcedRoll::Of(60, 60)},
       "Rex is no longer confused!" + kBreak},
      {"confused, fails",
       [](Arena& a) {
         a.Rex().ConditionFlags[kConfused] = kTrue;
         a.Rex().Endurance = 20;
       },
       {ForcedRoll::Of(60, 21)},
       "Rex fails to recover from her confusion!" + kBreak},
      {"blind",
       [](Arena& a) { a.Rex().ConditionFlags[kBlind] = kTrue; },
       {},
       "Rex is no longer blind!" + kBreak},
      {"bleeding 1 with the coagulant",
       [](Arena& a) {
         a.Rex().Bleeding = 1;
         a.Rex().Flags = "|PILL_COAGULANT|";
       },
       {ForcedRoll::Of(3, 3)},
       "Aided by the coagulants in her bloodstream, Rex manages to staunch the bleeding!" + kBreak},
      {"bleeding 5 with the coagulant",
       [](Arena& a) {
         // With 5 bleeding a roll of 2 leaves some over, so the sentence says "some of"; above, a
         // 3 stops a bleeding of 1 outright.
         a.Rex().Bleeding = 5;
         a.Rex().Flags = "|PILL_COAGULANT|";
       },
       {ForcedRoll::Of(3, 2)},
       "Aided by the coagulants in her bloodstream, Rex manages to staunch some of the bleeding!" +
           kBreak},
      {"nothing wrong: rests", [](Arena&) {}, {}, "Rex holds back to recuperate..." + kBreak},
  };
  for (const RecoveryCase& c : cases) {
    Arena arena;
    c.set_up(arena);
    const TurnRecord r = Recover(arena, c.script);
    EXPECT_EQ(r.Messages[kAttemptPage], c.page1) << c.name;
  }
}

// The signs matter: a negative Endurance loss or Stamina cost is a gain, while positive bleeding
// and burning losses are the amounts taken off those conditions.
TEST(ResolveRecovery, AmountsOfEachCase) {
  {
    Arena arena;  // unconscious with the pill: no sentence, bleeding down by 3
    arena.Rex().ConditionFlags[kUnconscious] = kTrue;
    arena.Rex().Flags = "|PILL_COAGULANT|";
    const TurnRecord r = Recover(arena, {});
    EXPECT_EQ(r.AttackerBleedingLoss, 3);
    EXPECT_EQ(r.Messages, TurnRecord{}.Messages);
  }
  {
    Arena arena;  // asleep, Strength 12: at most 12 div 5 x 6 = 12 Endurance
    // The 11 is over Stamina 10, so Rex sleeps on. 12 div 5 is 2, and 2 x 6 gives 12 Endurance,
    // less than the 30 she lacks; 40 / 3 is rounded up to 14 Stamina.
    arena.Rex().ConditionFlags[kAsleep] = kTrue;
    arena.Rex().Endurance = 30;
    arena.Rex().Stamina = 10;
    const TurnRecord r = Recover(arena, {ForcedRoll::Of(40, 11)});
    EXPECT_EQ(r.AttackerEnduranceLoss, -12);
    EXPECT_EQ(r.AttackerStaminaCost, -14);  // ceiling(40 / 3)
    EXPECT_EQ(r.Messages[kHitsPage], "She recovers 12 Endurance and 14 Stamina!" + kBreak);
  }
  {
    Arena arena;  // awake, Strength 12: Round16(7.2) = 7
    // Six tenths of Strength 12 is 7.2, rounded to 7. Stamina does not change, so the sentence
    // leaves it out.
    arena.Rex().Endurance = 30;
    const TurnRecord r = Recover(arena, {});
    EXPECT_EQ(r.AttackerEnduranceLoss, -7);
    EXPECT_EQ(r.AttackerStaminaCost, 0);
    EXPECT_EQ(r.Messages[kHitsPage], "She recovers 7 Endurance!" + kBreak);
    EXPECT_EQ(r.AttackerMotion, "withdraw_left");
    EXPECT_EQ(r.AttackerLeaves, kTrue);
  }
  {
    Arena arena;  // burning 5: 4 put out, the effort costs the Endurance rating
    // With at most 4 put out in a turn, a burning of 5 leaves 1, which is why the matching
    // sentence speaks of some of the flames.
    arena.Rex().Burning = 5;
    const TurnRecord r = Recover(arena, {});
    EXPECT_EQ(r.AttackerBurningLoss, 4);
    EXPECT_EQ(r.AttackerStaminaCost, 1);
    EXPECT_EQ(r.HitSounds, "burrow");
    EXPECT_EQ(r.AttackerMotion, "FALL");
  }
  {
    Arena arena;  // a crippled prone fighter does not stand: it rests
    arena.Rex().ConditionFlags[kProne] = kTrue;
    // Damage equal to capacity cripples the part. With legs and feet both gone, lying prone is
    // passed over and the turn ends in resting, not in a failed attempt to stand.
    arena.Rex().BodyTable[part::kLeg].Damage = arena.Rex().BodyTable[part::kLeg].Capacity;  // legs
    arena.Rex().BodyTable[part::kFoot].Damage =
        arena.Rex().BodyTable[part::kFoot].Capacity;  // feet
    const TurnRecord r = Recover(arena, {});
    EXPECT_EQ(r.AttackerStandsUp, kFalse);
    EXPECT_EQ(r.Messages[kAttemptPage], "Rex holds back to recuperate..." + kBreak);
  }
  {
    Arena arena;  // the struggle costs ceiling(hold 12 / Prowess 10)
    HeldBySpotWith(arena, "GRAPPLE");
    // Rex's 6 beats Spot's 5, so the slipping pair is not rolled. The cost follows from the
    // strength of the hold, 12 / 10 rounded up to 2, and not from the dice.
    const TurnRecord r = Recover(arena, {ForcedRoll::Of(12, 6), ForcedRoll::Of(12, 5)});
    EXPECT_EQ(r.AttackerStaminaCost, 2);
    EXPECT_EQ(r.AttackerBreaksFree, kTrue);
    EXPECT_EQ(r.AttackerMotion, "fast_withdraw_left");
  }
}

}  // namespace
}  // namespace kv
