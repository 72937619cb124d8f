/*
 * Checks the rules by which a kibbix grows: the progression formulas, a level gain, the choice
 * between staying and metamorphosing, the move slot to give up, and the limits of the stats. Most
 * cases take a bare record from Plain, set just the fields that matter and queue exact rolls with
 * Dice::Force. The rolls are used in the order they were queued, so a change in the number or
 * order of rolls inside a rule shifts every later result. The last tests tie the writers of stats
 * to the mend that reads them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "model/rules/abilities.h"
#include "model/rules/career_mending.h"
#include "model/rules/levelling.h"
#include "model/rules/metamorphosis.h"
#include "test_breeds.h"
#include "util/dice.h"

namespace kv {
namespace {

using testing::kBeastie;  // strength 2, power 0, psyche 1, endurance 1
using testing::kHeesquee;
constexpr int kBeastard = 3;  // a third stage
using testing::kTiptoka;

// Every move slot gets kNoMove by hand, because that name is what makes SlotToReplace treat a slot
// as empty.
KibbixRecord Plain(int breed) {
  KibbixRecord kibbix;
  kibbix.Name = "Pip";
  kibbix.Breed = static_cast<std::int16_t>(breed);
  for (MoveSlot& slot : kibbix.Moves) slot.Name = kNoMove;
  return kibbix;
}

TEST(ProgressionFormulasTest, GiveTheTablesValues) {
  struct Xp {
    int level, factor, needed;
  };
  // The rows fit three tenths of the level, cut to a whole number, plus one: 99 gives 29 + 1 = 30,
  // and level 0 still needs 1.
  for (const Xp& c :
       {Xp{9, 1, 3}, Xp{60, 1, 19}, Xp{99, 1, 30}, Xp{99, 2, 60}, Xp{0, 1, 1}, Xp{100, 1, 31}}) {
    EXPECT_EQ(MoveXpNeeded(c.level, c.factor), c.needed) << c.level << "x" << c.factor;
  }
  struct Cap {
    int value, cap;
  };
  // The rows fit a step of 5 up to 100 and of a twentieth at 500 (500 + 25), with 10 as the lowest
  // cap even for a negative value.
  for (const Cap& c : {Cap{0, 10}, Cap{20, 25}, Cap{95, 100}, Cap{100, 105}, Cap{60, 65},
                       Cap{5, 10}, Cap{-40, 10}, Cap{500, 525}}) {
    EXPECT_EQ(NextProwessCap(c.value), c.cap) << c.value;
  }
  struct Reward {
    int base;
    float factor;
    int renown, coins;
  };
  // A reward is a third of the base brought to a multiple of five: 90 gives 30, while 100 gives
  // 33.3 and so 35. Factor 3 on base 60 gives 180 / 3 = 60. Renown 29 still adds nothing to the 30
  // coins, and renown 60 doubles them.
  for (const Reward& c : {Reward{90, 1, 0, 30}, Reward{100, 1, 0, 35}, Reward{90, 1, 60, 60},
                          Reward{60, 3, 0, 60}, Reward{0, 1, 0, 0}, Reward{90, 1, 29, 30}}) {
    EXPECT_EQ(RewardAmount(c.base, c.factor, c.renown), c.coins) << c.base << " " << c.renown;
  }
}

TEST(ProgressionFormulasTest, LargeInputsStayWithinSixteenBits) {
  // 32765 is the largest multiple of five a signed 16-bit number holds, so the limit keeps the
  // rounding; the other two formulas stop at 32767 itself.
  EXPECT_EQ(RewardAmount(30000, 100, 30000), 32765);
  EXPECT_EQ(NextProwessCap(1'000'000), 32767);
  EXPECT_EQ(MoveXpNeeded(1'000'000, 100), 32767);
}

TEST(MetamorphRollTest, ThresholdsOfEachStage) {
  struct Case {
    int level, stage, roll;
    bool passes;
  };
  // Each row fits one rule: level plus roll must exceed 60 * stage + 15. For stage 1 that is 75,
  // so 45 + 30 fails and 46 + 30 passes; from level 75 on even a roll of 1 is enough. Stages 2 and
  // 3 move the bound to 135 and 195.
  const Case cases[] = {
      {45, 1, 30, false},  {46, 1, 30, true},  {46, 1, 29, false}, {75, 1, 1, true},
      {105, 2, 30, false}, {106, 2, 30, true}, {135, 2, 1, true},  {165, 3, 30, false},
      {166, 3, 30, true},  {195, 3, 1, true},
  };
  for (const Case& c : cases) {
    Dice dice;
    dice.Force({c.roll});
    EXPECT_EQ(MetamorphRoll(c.level, c.stage, dice), c.passes)
        << "level " << c.level << " stage " << c.stage << " roll " << c.roll;
  }
}

TEST(LevelUpTest, AnOmegaKibbixChangesNotAtAll) {
  KibbixRecord kibbix = Plain(kBeastie);
  kibbix.Omega = kTrue;
  kibbix.Prowess = 180;
  kibbix.Flags = "|PREENHANCED_STRENGTH|";
  const KibbixRecord before = kibbix;
  Dice dice;
  // Payment and the highest quality used here are asked for on purpose, so that a gain that
  // slipped through would show in the comparison of the whole record.
  EXPECT_FALSE(LevelUp(kibbix, {.zone = 0, .pay_training = true, .quality = 100}, dice));
  EXPECT_EQ(kibbix, before);
}

TEST(LevelUpTest, QualityOneRollsEachRatingUniformlyAndSpendsEveryEnhancement) {
  KibbixRecord kibbix = Plain(kBeastie);
  // One flag belongs to a rating that rolls and the other to a rating of 0 that does not, so both
  // ways of spending an enhancement are covered.
  kibbix.Flags = "|PREENHANCED_STRENGTH|PREENHANCED_POWER|CHECKED_METAMORPH|";
  kibbix.Training = 7;
  kibbix.TrainingNeeded = 5;
  Dice dice;
  // Omega roll, strength 1..3 (rating 2 plus one), psyche 1..1, six endurance rolls 1..1.
  dice.Force({1, 3, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_TRUE(LevelUp(kibbix, {}, dice));
  // The nine rolls are one for Omega, one for strength, one for psyche and six for endurance; an
  // empty queue shows that none of them was skipped.
  EXPECT_EQ(dice.ForcedLeft(), 0u);
  EXPECT_EQ(kibbix.Prowess, 1);
  EXPECT_EQ(kibbix.Strength, 3);
  EXPECT_EQ(kibbix.Power, 0);  // rating 0: no roll, yet its flag is spent
  EXPECT_EQ(kibbix.Psyche, 1);
  EXPECT_EQ(kibbix.EnduranceBase, 6);
  EXPECT_EQ(kibbix.Endurance, 6);  // refilled to the new maximum
  EXPECT_EQ(kibbix.Flags.find("PREENHANCED"), std::string::npos);
  // CanMetamorph refuses a kibbix that carries this flag, so a gain has to drop it before the
  // kibbix can roll again.
  EXPECT_EQ(kibbix.Flags.find("CHECKED_METAMORPH"), std::string::npos);
  EXPECT_EQ(kibbix.Training, 7);  // unpaid: training untouched
  EXPECT_EQ(kibbix.TrainingNeeded, 5);
}

TEST(LevelUpTest, EnduranceRatingTwoGrowsBySixToTwelve) {
  for (const int face : {1, 2}) {
    KibbixRecord kibbix = Plain(kHeesquee);
    Dice dice;
    dice.Force({1, 1});  // Omega roll, strength 1..1
    // These six follow the two rolls queued above. Endurance is the sum of six rolls of 1..2,
    // hence 6 when all show 1 and 12 when all show 2.
    dice.Force(std::vector<int>(6, face));
    EXPECT_TRUE(LevelUp(kibbix, {}, dice));
    EXPECT_EQ(kibbix.EnduranceBase, 6 * face);
  }
}

TEST(LevelUpTest, PaidGainTakesTheNeedAndSetsTheNextOne) {
  for (const int roll : {1, 2, 3}) {
    KibbixRecord kibbix = Plain(kBeastie);
    kibbix.Training = 4;
    kibbix.TrainingNeeded = 1;
    Dice dice;
    // The first nine rolls are those of an unpaid gain; the tenth sets the next need, which comes
    // to 1, 2 or 3 here. The old need of 1 is taken from the training of 4 and leaves 3.
    dice.Force({1, 1, 1, 1, 1, 1, 1, 1, 1, roll});
    LevelUp(kibbix, {.pay_training = true}, dice);
    EXPECT_EQ(kibbix.Training, 3);
    EXPECT_EQ(kibbix.TrainingNeeded, 1 + 1 + roll - 2);
  }
}

TEST(LevelUpTest, ResizesPartsButADestroyedOneKeepsItsCapacity) {
  KibbixRecord kibbix = Plain(kBeastie);
  kibbix.EnduranceBase = 94;  // + 6 = 100
  kibbix.BodyTable[part::kLeg] = {5, 10};
  kibbix.BodyTable[part::kArm] = {10, 10};
  Dice dice;
  dice.Force({1, 1, 1, 1, 1, 1, 1, 1, 1});
  LevelUp(kibbix, {}, dice);
  // A part's capacity is a fifth of the endurance base times its weight plus 2. With base 100 the
  // unit is 20, so weight 3 gives 100 and weight 0 still gives 40. The leg grows but keeps its
  // damage of 5; the arm, whose damage equals its capacity, is left as it was.
  const double per_weight = 100 / 5.0;
  EXPECT_EQ(kibbix.BodyTable[part::kLeg].Capacity,
            per_weight * (PartWeight(kBeastie, part::kLeg) + 2));
  EXPECT_EQ(kibbix.BodyTable[part::kLeg].Damage, 5);
  EXPECT_EQ(kibbix.BodyTable[part::kArm], (BodyPart{10, 10}));
  EXPECT_EQ(kibbix.BodyTable[part::kNervousSystem].Capacity, 100);  // weight 3
  EXPECT_EQ(kibbix.BodyTable[part::kWing].Capacity, 40);            // lacks it: weight 0
}

TEST(LevelUpTest, AGainThatMayMetamorphoseDoesSoAndKeepsItsLevel) {
  // Seeded instead of forced, which keeps the run repeatable without listing the rolls of both the
  // gain and the metamorphosis.
  Dice dice(7);
  KibbixRecord kibbix = Plain(kTiptoka);
  kibbix.Prowess = 74;  // the gain to 75 makes the roll certain
  kibbix.EnduranceBase = 300;
  kibbix.BodyTable[part::kMetamorphicGland].Capacity = 20;
  kibbix.Moves[1] = {"BREATHE FIRE", 60, 0, kTrue, ""};
  LevelUp(kibbix, {.allow_metamorphosis = true, .quality = 50}, dice);
  EXPECT_EQ(kibbix.Breed, kTiptoka + 1);
  EXPECT_EQ(kibbix.Prowess, 75);
  EXPECT_EQ(kibbix.Omega, kFalse);
}

TEST(PartWeightTest, LargestPartWeighsFiveAbsentNoneNervesThree) {
  for (int breed = 1; breed <= kBreedCount; ++breed) {
    ASSERT_EQ(PartWeight(breed, part::kNervousSystem), 3) << breed;
    int heaviest = 0;
    for (int t = 1; t <= kPartTypes; ++t) {
      // The nervous system is left out because its weight is fixed at 3 and says nothing about how
      // the breed's other parts are scaled.
      if (t != part::kNervousSystem) heaviest = std::max(heaviest, PartWeight(breed, t));
    }
    ASSERT_EQ(heaviest, 5) << breed;
  }
  EXPECT_EQ(PartWeight(kBeastie, part::kWing), 0);
  EXPECT_EQ(PartWeight(kBeastie, 0), 0);
  EXPECT_EQ(PartWeight(kBeastie, 61), 0);
}

TEST(CanMetamorphTest, RefusesWhatMayNotChange) {
  // A kibbix that may change. Each refused case below spoils one thing in it, so a refusal can
  // have only that cause.
  const auto base = [] {
    KibbixRecord kibbix = Plain(kBeastie);
    kibbix.BodyTable[part::kMetamorphicGland] = {0, 10};
    return kibbix;
  };
  struct Case {
    const char* why;
    KibbixRecord kibbix;
    bool may;
  };
  std::vector<Case> cases;
  cases.push_back({"intact gland", base(), true});
  cases.push_back({"third stage", base(), false});
  cases.back().kibbix.Breed = kBeastard;
  cases.push_back({"castrated", base(), false});
  cases.back().kibbix.Castrated = kTrue;
  cases.push_back({"destroyed gland", base(), false});
  // Damage equal to the capacity already counts as destroyed.
  cases.back().kibbix.BodyTable[part::kMetamorphicGland].Damage = 10;
  cases.push_back({"gland without capacity", base(), false});
  cases.back().kibbix.BodyTable[part::kMetamorphicGland].Capacity = 0;
  cases.push_back({"rolled since its last gain", base(), false});
  cases.back().kibbix.Flags = "||CHECKED_METAMORPH||";
  cases.push_back({"no kibbix", base(), false});
  cases.back().kibbix.Breed = 0;
  for (Case& c : cases) {
    Dice dice(3);
    // Asking twenty times with the same record shows that the question itself does not mark the
    // kibbix as checked; otherwise the intact gland would be refused from the second time on.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CanMetamorph(c.kibbix, dice), c.may) << c.why;
  }
}

TEST(SlotToReplaceTest, FirstEmptyElseWeakestUnlockedLastAmongEquals) {
  KibbixRecord kibbix = Plain(kBeastie);
  const int skills[] = {40, 20, 20, 90, 20};
  for (std::size_t i = 1; i <= 5; ++i) {
    kibbix.Moves[i] = {"KICK", static_cast<std::int16_t>(skills[i - 1]), 0, kFalse, ""};
  }
  kibbix.Moves[2].Locked = kTrue;
  // Slots 2, 3 and 5 share the lowest skill of 20. Slot 2 is locked, and of the other two the
  // later one wins.
  EXPECT_EQ(SlotToReplace(kibbix), 5);
  kibbix.Moves[4].Name = kNoMove;
  EXPECT_EQ(SlotToReplace(kibbix), 4);
  kibbix.Moves[4].Name = "KICK";
  for (MoveSlot& slot : kibbix.Moves) slot.Locked = kTrue;
  // Slots count from 1, which leaves 0 free to mean that no move may be replaced.
  EXPECT_EQ(SlotToReplace(kibbix), 0);
}

// The writers of a kibbix's stats stop at the limits the careers' mend reads,
// so that no value the game wrote is cut when the career is read again: a
// kibbix a point short of every limit, its rolls as high as they go, through
// each writer.
TEST(StatLimitsTest, NoLevelGainOrMetamorphosisRaisesAStatPastItsLimit) {
  KibbixRecord near = Plain(kBeastie);
  near.Prowess = 100;
  near.Strength = near.Power = near.Psyche = kMostStat - 1;
  near.Agility = kMostAgility - 1;
  near.EnduranceBase = kMostEnduranceBase - 1;
  near.StaminaBase = kMostStaminaBase - 1;
  near.Stamina = kMostStamina - 1;
  near.Flags = "|PREENHANCED_STRENGTH|PREENHANCED_ENDURANCE|PILL_ENDURANCE|PILL_STAMINA|";
  struct Writer {
    const char* name;
    std::function<void(KibbixRecord&, Dice&)> write;
  };
  const std::vector<Writer> writers = {
      {"level gains",
       [](KibbixRecord& k, Dice& dice) {
         for (int i = 0; i < 5; ++i) LevelUp(k, {.quality = 100}, dice);
       }},
      {"a metamorphosis",
       [](KibbixRecord& k, Dice& dice) { Metamorphose(k, {.quality = 100}, dice); }},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    KibbixRecord k = near;
    Dice dice;
    // Each roll gives the top of its own range, and the queue is long enough for five gains in a
    // row.
    dice.ForceScript(std::vector<ForcedRoll>(2000, ForcedRoll::Max()));
    w.write(k, dice);
    // Strength and the endurance base must land exactly on their limits, as each writer raises
    // them by at least the missing point. The stats below may rise less, so only their upper bound
    // is checked.
    EXPECT_EQ(k.Strength, kMostStat);
    EXPECT_EQ(k.EnduranceBase, kMostEnduranceBase);
    EXPECT_LE(k.Endurance, kMostEndurance);
    EXPECT_LE(k.Agility, kMostAgility);
    EXPECT_LE(k.StaminaBase, kMostStaminaBase);
    KibbixRecord mended = k;
    EXPECT_EQ(MendKennelledKibbix(mended), std::vector<std::string>{});
  }
}

// A pill lifts the Endurance a kibbix is filled to a tenth above its base:
// the mend's limit of Endurance leaves room for it at the base's limit.
TEST(StatLimitsTest, APillsTenthAboveTheBasesLimitIsWithinTheLimit) {
  KibbixRecord k = Plain(kBeastie);
  k.EnduranceBase = kMostEnduranceBase;
  k.StaminaBase = kMostStaminaBase;
  k.Flags = "|PILL_ENDURANCE|";
  // Equality ties the two constants together: whoever raises the limit of the base must raise the
  // limit of the filled value with it.
  EXPECT_EQ(MaxEndurance(k, 0, true), kMostEndurance);
  k.Flags = "|PILL_STAMINA|";
  EXPECT_EQ(MaxStamina(k, 0, true), kMostStamina);
}

}  // namespace
}  // namespace kv
