/*
 * Checks how a resolved turn is written back into the match. The ApplyTurnResult tests pick the
 * action and its fighters with Choose, fill a TurnRecord by hand and apply it, then read the
 * changed fighters, breeders and match counters. A targeted move brings its damage in HitList, an
 * area action in FighterResult, indexed by breeder and hand. The last test covers the skill rating
 * of a move slot by itself.
 */
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "breeds/skill_of_move.h"
#include "match/match_fixture.h"
#include "match/turn_result.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"

namespace kv::testing {
namespace {

constexpr int kBody = 1;
constexpr int kBrain = 33;

// The count is raised before the entry is written, so the list starts at 1 and holds the hits in
// the order of the calls.
void Hit(TurnRecord& r, int part, int damage) {
  ++r.HitCount;
  r.HitList[r.HitCount].PartType = static_cast<std::int16_t>(part);
  r.HitList[r.HitCount].Damage = static_cast<std::int16_t>(damage);
}

// The head's 999 is cut to the part's capacity. One kill moves Bravado from 50 to 51 for the
// killer's breeder and to 47 for the victim's; the knock-out adds nothing of its own.
TEST(ApplyTurnResult, TheFirstDestroyedVitalPartKillsAndEndsTheHits) {
  MatchArena m;
  m.Choose(1);
  TurnRecord r = Turn("BITE");
  Hit(r, part::kHead, 999);
  Hit(r, kBody, 5);
  AddKibbixFlag(m.Spot(), "Had_First_Aid:6");
  ApplyTurnResult(m.context, r);
  EXPECT_TRUE(IsDestroyed(m.Spot().BodyTable[kBody]));  // dead
  EXPECT_EQ(m.Spot().BodyTable[part::kHead].Damage, m.Spot().BodyTable[part::kHead].Capacity);
  EXPECT_EQ(m.Spot().ConditionFlags[kUnconscious], kTrue);
  EXPECT_FALSE(HasFlag(m.Spot().Flags, "HAD_FIRST_AID:6"));
  EXPECT_EQ(m.Rex().Kills, 1);
  EXPECT_EQ(m.Rex().KOs, 1);  // it was conscious
  EXPECT_EQ(MatchContext::At(m.context.match_kills, 1, 1), 1);
  EXPECT_EQ(MatchContext::At(m.context.match_kos, 1, 1), 1);
  EXPECT_EQ(m.Ann().Bravado, 51);
  EXPECT_EQ(m.Bob().Bravado, 47);
}

// Kills count per destroyed vital part, a knock-out only while the target is still conscious, so
// head and brain give 2 and 1. Bravado follows the kills: 50 + 2 for Ann, 50 - 2 x 3 for Bob.
TEST(ApplyTurnResult, AnAreaActionWreckingTwoVitalPartsCountsTwoKillsAndOneKnockOut) {
  MatchArena m;
  m.Choose(1, {1, 1}, {1, 1});
  TurnRecord r = Turn("THRASH ABOUT");
  FighterResultEntry& e = r.FighterResult[2][1];
  e.PartDamage[part::kHead] = 999;
  e.PartDamage[kBrain] = 999;
  ApplyTurnResult(m.context, r);
  EXPECT_EQ(m.Rex().Kills, 2);
  EXPECT_EQ(m.Rex().KOs, 1);
  EXPECT_EQ(m.Ann().Bravado, 52);
  EXPECT_EQ(m.Bob().Bravado, 44);
}

TEST(ApplyTurnResult, KillingOnesOwnPartnerCostsSixBravadoAndStillCounts) {
  MatchArena m;
  m.Fighter(1, 2) = MakeFighter("Pup");
  m.Choose(1, {1, 1}, {1, 2});
  TurnRecord r = Turn("BITE");
  Hit(r, part::kHead, 999);
  ApplyTurnResult(m.context, r);
  EXPECT_EQ(m.Rex().Kills, 1);
  EXPECT_EQ(m.Ann().Bravado, 44);
}

TEST(ApplyTurnResult, AKnockedOutTargetLeftWithEnduranceWakesAndRevivesComeBack) {
  MatchArena m;
  m.Choose(1);
  m.Spot().ConditionFlags[kUnconscious] = kTrue;
  m.Spot().Endurance = 5;
  ApplyTurnResult(m.context, Turn("BITE"));
  EXPECT_EQ(m.Spot().ConditionFlags[kUnconscious], kFalse);

  // With endurance at 0 the target cannot wake as it did above; GENTLE LICK itself has to bring it
  // to 1.
  m.Spot().ConditionFlags[kUnconscious] = kTrue;
  m.Spot().Endurance = 0;
  TurnRecord lick = Turn("GENTLE LICK");
  ApplyTurnResult(m.context, lick);
  EXPECT_EQ(m.Spot().Endurance, 1);
  EXPECT_EQ(m.Spot().ConditionFlags[kUnconscious], kFalse);
}

TEST(ApplyTurnResult, ASwallowedTargetIsDeadAndTheSwallowerSated) {
  MatchArena m;
  m.Choose(1);
  m.Spot().ConditionFlags[kUnconscious] = kTrue;
  m.Spot().Endurance = 0;
  TurnRecord r = Turn("BITE");
  r.Swallows = kTrue;
  ApplyTurnResult(m.context, r);
  EXPECT_TRUE(IsDestroyed(m.Spot().BodyTable[kBody]));
  EXPECT_EQ(m.Rex().Kills, 1);
  EXPECT_EQ(m.Rex().KOs, 0);  // it was down already
  EXPECT_TRUE(HasFlag(m.Rex().Flags, "SATED"));
}

TEST(ApplyTurnResult, PrepareEndsTheHoldSetsItsSpeedAndKeepsTheShell) {
  MatchArena m;
  m.Choose(kMatchPrepare, {1, 1}, {1, 1});
  m.Rex().GripTarget = 3;
  m.Rex().ConditionFlags[kWithdrawn] = kTrue;
  TurnRecord r = Turn("PREPARE");
  r.Untargeted = kTrue;
  r.AttackSpeed = 2;
  r.Prepares = kTrue;
  ApplyTurnResult(m.context, r);
  EXPECT_EQ(m.Rex().GripTarget, 0);
  // AttackSpeed 2 counts as 200, and taking off 600 leaves -400.
  EXPECT_EQ(m.Rex().SpeedModifier, 200 - 600);
  EXPECT_EQ(m.Rex().ConditionFlags[kWithdrawn], kTrue);
}

// The loss comes off before the doubling: (5 - 1) x 2 = 8, where doubling first would give 9.
// Bleeding would be 3 - 10 = -7 and is held at 0.
TEST(ApplyTurnResult, BurningDoublesBeforeTheAdditionAndBleedingStopsAtZero) {
  MatchArena m;
  m.Choose(1);
  m.Rex().Burning = 5;
  m.Rex().Bleeding = 3;
  TurnRecord r = Turn("BITE");
  r.AttackerBurningLoss = 1;
  r.AttackerBleedingLoss = 10;  // the engine may stop more than flows
  ApplyTurnResult(m.context, r);
  EXPECT_EQ(m.Rex().Burning, 8);
  EXPECT_EQ(m.Rex().Bleeding, 0);
}

// 32000 + 5000 is 37000 and 20000 doubled is 40000, both too large for a signed 16-bit field,
// where a plain cast could turn them negative. Burning needs no gain in the record to get there,
// since it doubles by itself.
TEST(ApplyTurnResult, CoatingsStopAtTheirSixteenBitLimit) {
  MatchArena m;
  m.Choose(1);
  m.Spot().Bleeding = 32000;
  m.Spot().Poison = 32000;
  m.Rex().Burning = 20000;
  TurnRecord r = Turn("BITE");
  r.TargetBleedingGain = 5000;
  r.TargetPoisonGain = 5000;
  ApplyTurnResult(m.context, r);
  EXPECT_EQ(m.Spot().Bleeding, 32767);
  EXPECT_EQ(m.Spot().Poison, 32767);
  EXPECT_EQ(m.Rex().Burning, 32767);
}

// A cost equal to the stamina is already too much: 10 against 10 lands the flyer. Landing clears
// the cost and leaves the stamina uncharged.
TEST(ApplyTurnResult, AFlyerTooTiredToPayItsFlightLands) {
  MatchArena m;
  m.Choose(1);
  m.Rex().ConditionFlags[kFlying] = kTrue;
  m.Rex().FlightCost = 10;
  m.Rex().Stamina = 10;
  m.Spot().ConditionFlags[kFlying] = kTrue;  // a contact move at a flyer keeps it up
  ApplyTurnResult(m.context, Turn("BITE"));
  EXPECT_EQ(m.Rex().ConditionFlags[kFlying], kFalse);
  EXPECT_EQ(m.Rex().FlightCost, 0);
  EXPECT_EQ(m.Rex().Stamina, 10);
}

TEST(ApplyTurnResult, AnAreaActionAlsoBleedsDisobeysAndWearsBarding) {
  MatchArena m;
  m.Choose(1, {1, 1}, {1, 1});
  m.Spot().BardingWear.Capacity = 20;
  TurnRecord r = Turn("THRASH ABOUT");
  FighterResultEntry& e = r.FighterResult[2][1];
  e.BleedingGain = 4;
  e.Disobedient = kTrue;
  e.BardingDamage = 30;
  ApplyTurnResult(m.context, r);
  EXPECT_EQ(m.Spot().Bleeding, 4);
  EXPECT_EQ(m.Spot().ConditionFlags[kComputerConfused], kTrue);
  EXPECT_EQ(m.Spot().BardingWear.Damage, 20);
}

// GripTarget holds a fighter code, two to a breeder, so {2, 1} is 3, and GripSlot holds the move
// slot chosen. The second result depends on the grip left by the first.
TEST(ApplyTurnResult, AGripHoldsTheTargetAndAKnockDownReleasesIt) {
  MatchArena m;
  m.Choose(2);
  TurnRecord grip = Turn("GRIP");
  grip.KeepsGrip = kTrue;
  ApplyTurnResult(m.context, grip);
  EXPECT_EQ(m.Rex().GripTarget, 3);
  EXPECT_EQ(m.Rex().GripSlot, 2);
  TurnRecord fall = Turn("BITE");
  fall.AttackerFalls = kTrue;
  ApplyTurnResult(m.context, fall);
  EXPECT_EQ(m.Rex().GripTarget, 0);
  EXPECT_EQ(m.Rex().ConditionFlags[kProne], kTrue);
  EXPECT_EQ(m.Rex().SpeedModifier, -500);
}

TEST(EffectiveSkillRating, ScalesTheBreedRatingByEffectivenessAndImpairment) {
  KibbixRecord rex = MakeFighter("Rex");
  rex.Moves[1] = Slot("CLUB", 50);
  const int rating = GetKibbixBreedDetails(rex).SkillRating[SkillOfMove("CLUB")];
  // With a rating of 0 the next check would hold whatever the scaling did.
  ASSERT_GT(rating, 0);
  EXPECT_EQ(EffectiveSkillRating(rex, 1), 10 * rating);  // 0.5 x 20 x r
  EXPECT_EQ(EffectiveSkillRating(rex, kMatchPrepare), 0);
}

}  // namespace
}  // namespace kv::testing
