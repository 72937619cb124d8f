#include <gtest/gtest.h>

#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/levelling.h"
#include "model/rules/metamorphosis.h"
#include "test_breeds.h"
#include "util/dice.h"

namespace kv {
namespace {

using testing::kTiptoka;  // TOKAN (89) adds FLY HIGH
constexpr int kTokan = 89;
constexpr int kParrodos = 90;

KibbixRecord YoungTiptoka() {
  KibbixRecord kibbix;
  kibbix.Name = "Ember";
  kibbix.Breed = kTiptoka;
  kibbix.Prowess = 60;
  kibbix.EnduranceBase = 200;
  kibbix.StaminaBase = 230;
  kibbix.Agility = 50;
  kibbix.BodyTable[part::kMetamorphicGland].Capacity = 12;
  kibbix.Moves[1] = {"BREATHE FIRE", 40, 3, kTrue, ""};
  kibbix.Moves[2] = {"KICK", 100, 0, kFalse, "|SPEED:100|CARNAGE:40|"};
  kibbix.Moves[3] = {"GRIP", 55, 2, kFalse, ""};  // a body TOKAN cannot grip with
  kibbix.Moves[4] = {"PECK", 70, 1, kTrue, ""};   // locked, but not innate in TOKAN
  kibbix.Moves[5] = {"POUNCE", 20, 0, kFalse, ""};
  return kibbix;
}

TEST(MetamorphoseTest, BecomesTheNextStageWithItsMovesSorted) {
  KibbixRecord kibbix = YoungTiptoka();
  Dice dice(11);
  Metamorphose(kibbix, {.zone = 0, .quality = 40}, dice);

  EXPECT_EQ(kibbix.Breed, kTokan);
  EXPECT_EQ(kibbix.Prowess, 60);      // three rounds of gains, no level
  EXPECT_GE(kibbix.Agility, 50 - 3);  // both stages rate agility 2
  EXPECT_LE(kibbix.Agility, 50 + 3);
  EXPECT_EQ(kibbix.Stamina, kibbix.StaminaBase);
  EXPECT_GT(kibbix.EnduranceBase, 200);

  EXPECT_EQ(kibbix.Moves[1], (MoveSlot{"BREATHE FIRE", 40, 3, kTrue, ""}));
  EXPECT_EQ(kibbix.Moves[2], (MoveSlot{"KICK", 100, 0, kFalse, "|SPEED:100|"}));
  // The gap GRIP left takes the new form's innate move.
  EXPECT_EQ(kibbix.Moves[3].Name, "FLY HIGH");
  EXPECT_EQ(kibbix.Moves[3].Locked, kTrue);
  EXPECT_GE(kibbix.Moves[3].Skill, 31);
  EXPECT_LE(kibbix.Moves[3].Skill, 60);
  EXPECT_EQ(kibbix.Moves[3].Training, 0);
  EXPECT_EQ(kibbix.Moves[4], (MoveSlot{"PECK", 70, 1, kFalse, ""}));
  EXPECT_EQ(kibbix.Moves[5].Name, "POUNCE");
}

TEST(MetamorphoseTest, AMissingInnateMoveReplacesTheWeakestUnlockedOne) {
  KibbixRecord kibbix = YoungTiptoka();
  kibbix.Moves[3] = {"KICK", 10, 0, kFalse, ""};  // learnable, and the weakest
  kibbix.Moves[2].Name = "POUNCE";
  kibbix.Moves[5].Skill = 30;
  Dice dice(5);
  Metamorphose(kibbix, {}, dice);
  EXPECT_EQ(kibbix.Moves[3].Name, "FLY HIGH");
  EXPECT_EQ(kibbix.Moves[5].Name, "POUNCE");
}

TEST(MetamorphoseTest, AThirdStageHasNoNextBreed) {
  KibbixRecord kibbix = YoungTiptoka();
  kibbix.Breed = kParrodos;
  const KibbixRecord before = kibbix;
  Dice dice;
  Metamorphose(kibbix, {}, dice);
  EXPECT_EQ(kibbix, before);
}

// A kibbix that turns Omega in the first of the new form's three rounds of
// gains used to lose two levels: the later rounds gained nothing and still
// took a level back each.
TEST(MetamorphoseTest, BecomingOmegaDuringTheNewFormsGainsKeepsTheLevel) {
  KibbixRecord kibbix = YoungTiptoka();
  kibbix.Prowess = 200;  // every gain from here makes it Omega
  Dice dice(2);
  Metamorphose(kibbix, {}, dice);
  EXPECT_EQ(kibbix.Breed, kTokan);
  EXPECT_EQ(kibbix.Omega, kTrue);
  EXPECT_EQ(kibbix.Prowess, 200);
}

TEST(StartChrysalisTest, HealsAndStripsButLeavesTheRest) {
  KibbixRecord kibbix = YoungTiptoka();
  kibbix.Poison = 4;
  kibbix.Bleeding = 3;
  kibbix.Burning = 2;
  kibbix.Endurance = 12;
  kibbix.Stamina = 9;
  kibbix.Barding = 1;
  kibbix.BardingWear = {5, 40};
  kibbix.BodyTable[part::kLeg] = {20, 20};
  kibbix.Flags = "|PILL_PSYCHE|GREASEDUP|VENOMIZED|BARDING_AGE:12|PILL_ANTIDOTE|";
  for (const auto& [roll, steps] : {std::pair{1, 30}, std::pair{31, 60}}) {
    KibbixRecord chrysalis = kibbix;
    Dice dice;
    dice.Force({roll});
    StartChrysalis(chrysalis, dice);
    EXPECT_EQ(chrysalis.Poison, 0);
    EXPECT_EQ(chrysalis.Bleeding, 0);
    EXPECT_EQ(chrysalis.Burning, 2);
    EXPECT_EQ(chrysalis.Endurance, 200);
    EXPECT_EQ(chrysalis.Stamina, 230);
    EXPECT_EQ(chrysalis.Barding, 0);
    EXPECT_EQ(chrysalis.BardingWear, (BodyPart{5, 40}));
    EXPECT_EQ(chrysalis.BodyTable[part::kLeg], (BodyPart{0, 20}));
    EXPECT_EQ(chrysalis.Flags, "|BARDING_AGE:12|CHRYSALIS:1," + std::to_string(steps) + "|");
    EXPECT_TRUE(IsChrysalis(chrysalis));
  }
}

TEST(AdvanceMetamorphosisTest, RollsOncePerLevelThenCountsDownToTheSplit) {
  KibbixRecord kibbix = YoungTiptoka();
  kibbix.Prowess = 50;
  Dice dice;
  dice.Force({5, 25});  // gland passes; 25 is below 76 - 50
  EXPECT_EQ(AdvanceMetamorphosis(kibbix, {}, dice), MetamorphosisStep::Checked);
  EXPECT_TRUE(HasFlag(kibbix.Flags, "|CHECKED_METAMORPH|"));
  EXPECT_EQ(AdvanceMetamorphosis(kibbix, {}, dice), MetamorphosisStep::None);

  Dice growth(1);  // a plain level gain clears the check
  LevelUp(kibbix, {}, growth);
  dice.Force({5, 26, 2});  // gland, 26 >= 76 - 51, then 29 + 2 steps
  EXPECT_EQ(AdvanceMetamorphosis(kibbix, {}, dice), MetamorphosisStep::ChrysalisBegan);
  EXPECT_EQ(KibbixFlagValue(kibbix, "Chrysalis"), "1,31");

  kibbix.Flags = "|CHRYSALIS:1,5|";
  EXPECT_EQ(AdvanceMetamorphosis(kibbix, {}, dice), MetamorphosisStep::CountedDown);
  EXPECT_EQ(kibbix.Flags, "|CHRYSALIS:1,4|");

  kibbix.Flags = "|CHRYSALIS:1,1|";
  EXPECT_EQ(AdvanceMetamorphosis(kibbix, {}, growth), MetamorphosisStep::Metamorphosed);
  EXPECT_FALSE(IsChrysalis(kibbix));
  EXPECT_EQ(kibbix.Breed, kTokan);
}

TEST(AdvanceMetamorphosisTest, ADamagedCountdownStillEnds) {
  KibbixRecord kibbix = YoungTiptoka();
  kibbix.Flags = "|CHRYSALIS:1";  // no count and no closing bar
  Dice dice(9);
  EXPECT_EQ(AdvanceMetamorphosis(kibbix, {}, dice), MetamorphosisStep::Metamorphosed);
  EXPECT_FALSE(IsChrysalis(kibbix));
}

}  // namespace
}  // namespace kv
