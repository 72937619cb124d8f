#include "combat/move_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "combat_fixture.h"
#include "model/moves/move_catalogue.h"
#include "model/rules/stat_limits.h"

namespace kv {
namespace {

using testing::MakeFighter;

int PowerOf(const StatWeights& weights, const KibbixRecord& k) {
  return StatPower(weights, k, GetKibbixBreedDetails(k), 26, Impairment::kIgnored);
}

TEST(StatPower, RoundsEveryPartialSumBeforeTheNext) {
  KibbixRecord k = MakeFighter("Rex");
  k.Stamina = 0;  // no Stamina term
  k.EnduranceBase = 0;
  const StatWeights strength{0, 1, 0,
                             0, 0, 0};  // Agility, Strength, Power, Psyche, Stamina, Endurance
  struct Case {
    int strength;
    int endurance_base;
    StatWeights weights;
    int expected;
  } cases[] = {
      {12, 0, strength, 2},              // 2.4
      {13, 0, strength, 3},              // 2.6
      {10, 75, {0, 1, 0, 0, 0, 1}, 4},   // 2 + 2.5 to the even 4
      {15, 75, {0, 1, 0, 0, 0, 1}, 6},   // 3 + 2.5 gives 5.5, to 6
      {12, 0, {0, -1, 0, 0, 0, 0}, -2},  // a negative weight lowers it
      {12, 75, {}, 0},                   // no weights, no power
  };
  for (const Case& c : cases) {
    k.Strength = static_cast<std::int16_t>(c.strength);
    k.EnduranceBase = static_cast<std::int16_t>(c.endurance_base);
    EXPECT_EQ(PowerOf(c.weights, k), c.expected) << "Strength " << c.strength;
  }
}

TEST(StatPower, ImpairedFormScalesByTheSkillRating) {
  KibbixRecord k = MakeFighter("Rex");
  const StatWeights strength{0, 1, 0,
                             0, 0, 0};  // Agility, Strength, Power, Psyche, Stamina, Endurance
  const BreedDetails breed = GetKibbixBreedDetails(k);
  // BEASTIE's rating in skill 26 is 5: 70 + 50 percent of 12 is 14.4.
  k.Strength = 12;
  EXPECT_EQ(StatPower(strength, k, breed, 26, Impairment::kApplied), 3);  // 14 / 5 = 2.8
  EXPECT_EQ(StatPower(strength, k, breed, 26, Impairment::kIgnored), 2);
}

// No rule raises a stat past its limit, and a career read from file has its
// kibbix's stats brought within them; at the limits an attacker's and a
// target's stat power for any catalogued move still sum inside 16 bits.
TEST(StatPower, StatsAtTheEndsOfTheirSoundRangesFitEveryMove) {
  KibbixRecord k = MakeFighter("Rex");
  k.Prowess = kMostProwess;
  k.Strength = k.Power = k.Psyche = kMostStat;
  k.Agility = kMostAgility;
  k.EnduranceBase = kMostEnduranceBase;
  k.Endurance = kMostEndurance;
  k.StaminaBase = kMostStaminaBase;
  k.Stamina = kMostStamina;
  const BreedDetails breed = GetKibbixBreedDetails(k);
  for (const CataloguedMove& move : BuiltInMoves().Moves()) {
    SCOPED_TRACE(move.name);
    for (const MoveRecord* r : {&move.record, &move.chance_record}) {
      for (const Impairment form : {Impairment::kApplied, Impairment::kIgnored}) {
        int most = 0;
        for (const StatWeights* w : {&r->AttackerWeights, &r->TargetWeights, &r->KnockWeights})
          most = std::max(most, std::abs(StatPower(*w, k, breed, 26, form)));
        EXPECT_LE(2 * most, 32767);
      }
    }
  }
}

class MoveCostTest : public ::testing::Test {
 protected:
  MoveCostTest() : a(MakeFighter("Rex")), t(MakeFighter("Spot")) {
    a.Moves[1].Name = "KICK";
    a.Moves[1].Skill = 100;
    plain.Strikes = 1;
    plain.AttackSpeed = 10;
  }
  KibbixRecord a;
  KibbixRecord t;
  MoveRecord plain;  // terms summing to 10
};

TEST_F(MoveCostTest, NinetyPercentOfTheTermsForAnUnhurtMove) {
  EXPECT_EQ(MoveCost(a, t, 1, plain), 9);
}

TEST_F(MoveCostTest, NeverBelowOne) {
  MoveRecord none;
  none.AttackSpeed = 0;
  EXPECT_EQ(MoveCost(a, t, 1, none), 1);
}

TEST_F(MoveCostTest, AnAreaMovePaysSixStrikes) {
  plain.AreaEffect = kTrue;
  plain.Strikes = 2;
  EXPECT_EQ(MoveCost(a, t, 1, plain), 54);
}

TEST_F(MoveCostTest, AgilityPillAndEfficiency) {
  a.Flags = "|pill_agility|";               // read in upper case
  EXPECT_EQ(MoveCost(a, t, 1, plain), 12);  // 9 x 1.3 = 11.7, rounded up
  a.Flags = "";
  a.Moves[1].Talents = "|EFFICIENCY:100|";
  EXPECT_EQ(MoveCost(a, t, 1, plain), 8);  // 9 x 0.9 = 8.1
}

TEST_F(MoveCostTest, PerProwessTermsUseCurrentEndurance) {
  plain.HeftCost = 1;                       // ceiling(Endurance 60 / 6 / Prowess 10) = 1
  EXPECT_EQ(MoveCost(a, t, 1, plain), 10);  // (10 + 1) x 0.9 = 9.9
  t.Prowess = 0;  // a newly made kibbix: counts as Prowess 1, never a division by zero
  EXPECT_EQ(MoveCost(a, t, 1, plain), 18);  // (ceiling(60 / 6 / 1) + 10) x 0.9
}

TEST(MoveWeightTotal, SignedSumOfAttackerAndTargetWeights) {
  MoveRecord record;
  record.AttackerWeights = {2, 0, 0, -3, 0, 0};
  record.TargetWeights = {0, 0, 0, 0, 0, 4};
  record.KnockWeights = {0, 9, 0, 0, 0, 0};  // not counted
  EXPECT_EQ(MoveWeightTotal(record), 3);
  EXPECT_EQ(MoveWeightTotal("KICK"), MoveWeightTotal(GetMoveDefinition("KICK")));
}

TEST(ResetTurnFields, AFailedShieldRaisesNothingButOwnEffectsStay) {
  TurnRecord shield(GetMoveDefinition("STAR SHIELD"));
  ResetTurnFields(shield);
  EXPECT_EQ(shield.StarShield, kFalse);
  EXPECT_EQ(shield.TargetShakes, kFalse);

  TurnRecord tackle(GetMoveDefinition("TACKLE"));
  tackle.AttackerStaminaCost = 7;
  ResetTurnFields(tackle);
  EXPECT_EQ(tackle.AttackerFalls, kTrue);  // a missed tackle still puts its user down
  EXPECT_EQ(tackle.AttackerStaminaCost, 7);
  EXPECT_EQ(tackle.AttackerLeaves, GetMoveDefinition("TACKLE").AttackerLeaves);

  TurnRecord hibernate(GetMoveDefinition("HIBERNATE"));
  ResetTurnFields(hibernate);
  EXPECT_EQ(hibernate.SleepsSelf, kTrue);
}

TEST(ResetTurnFields, VanishKeepsItsExitOnlyWhenItSucceeds) {
  const MoveRecord vanish = GetMoveDefinition("VANISH");
  ASSERT_EQ(vanish.AttackerLeaves, kTrue);
  TurnRecord failed(vanish);
  ResetTurnFields(failed);
  EXPECT_EQ(failed.AttackerLeaves, kFalse);
  EXPECT_EQ(failed.TurnsInvisible, kFalse);
}

}  // namespace
}  // namespace kv
