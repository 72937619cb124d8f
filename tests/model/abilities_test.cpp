#include <gtest/gtest.h>

#include <map>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "model/rules/abilities.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "util/dice.h"
#include "util/game_error.h"

namespace kv {
namespace {

// A breed record with nothing in it but what a test sets.
BreedDetails EmptyBreed() {
  return BreedDetails{};
}

void SetChain(PartChain& chain, std::initializer_list<int> types) {
  int link = 1;
  for (int type : types) chain[link++] = static_cast<std::uint8_t>(type);
}

void SetPart(KibbixRecord& kibbix, int type, int damage, int capacity) {
  kibbix.BodyTable[type] = {static_cast<std::int16_t>(damage), static_cast<std::int16_t>(capacity)};
}

constexpr int kSkill = kBipedalSkill;

TEST(SkillImpairment, DamageCompoundsAlongAChainWeightedByItsRoot) {
  BreedDetails breed = EmptyBreed();
  SetChain(breed.LimbChain[kSkill][1], {part::kLeg, part::kFoot});
  KibbixRecord kibbix;
  EXPECT_EQ(SkillImpairment(kibbix, breed, kSkill), 0);  // nothing levelled, nothing hurt

  SetPart(kibbix, part::kLeg, 15, 30);
  SetPart(kibbix, part::kFoot, 5, 10);
  // 15 + (30 - 15) x 5 / 10 = 22.5 of 30: 75.
  EXPECT_EQ(SkillImpairment(kibbix, breed, kSkill), 75);

  // A second chain of capacity 30, unhurt: 22.5 of 60.
  SetChain(breed.LimbChain[kSkill][2], {part::kArm});
  SetPart(kibbix, part::kArm, 0, 30);
  EXPECT_EQ(SkillImpairment(kibbix, breed, kSkill), 38);  // 37.5 -> 38 (halves to even)

  // The brain and the nervous system compound every chain with capacity.
  SetPart(kibbix, part::kBrain, 5, 10);
  SetPart(kibbix, part::kNervousSystem, 0, 10);
  // chain 1: 22.5 + 7.5 x 0.5 = 26.25; chain 2: 15; (41.25 / 60) -> 69.
  EXPECT_EQ(SkillImpairment(kibbix, breed, kSkill), 69);

  // A destroyed root impairs its chain wholly, whatever follows.
  SetPart(kibbix, part::kBrain, 0, 10);
  SetPart(kibbix, part::kLeg, 30, 30);
  SetPart(kibbix, part::kFoot, 0, 10);
  breed.LimbChain[kSkill][2] = PartChain{};
  EXPECT_EQ(SkillImpairment(kibbix, breed, kSkill), 100);

  for (int skill : {0, 62, -1}) EXPECT_EQ(SkillImpairment(kibbix, breed, skill), 0);
}

TEST(SkillImpairment, RootIsTheFirstPartWithCapacityAndHornBlowsSkipTheHead) {
  BreedDetails breed = EmptyBreed();
  SetChain(breed.LimbChain[kSkill][1], {part::kTail, part::kLeg, part::kFoot});
  SetChain(breed.LimbChain[kHornSkill][1], {part::kHead, part::kHorn});
  KibbixRecord kibbix;
  SetPart(kibbix, part::kTail, 0, 0);  // not levelled: not the root
  SetPart(kibbix, part::kLeg, 10, 40);
  SetPart(kibbix, part::kFoot, 0, 10);
  EXPECT_EQ(SkillImpairment(kibbix, breed, kSkill), 25);
  SetPart(kibbix, part::kHead, 10, 10);
  SetPart(kibbix, part::kHorn, 0, 20);
  EXPECT_EQ(SkillImpairment(kibbix, breed, kHornSkill), 0);
}

TEST(SkillImpairment, SomeSkillsIgnoreTheNerves) {
  BreedDetails breed = EmptyBreed();
  KibbixRecord kibbix;
  SetPart(kibbix, part::kLeg, 0, 10);
  SetPart(kibbix, part::kNervousSystem, 10, 10);
  for (int skill = 1; skill <= kSkillCount; ++skill) {
    SetChain(breed.LimbChain[skill][1], {part::kLeg});
    const bool ignores = skill == 6 || skill == 7 || skill == 8 || skill == 9 || skill == 19 ||
                         skill == 29 || skill == 57;
    EXPECT_EQ(SkillUsesNerves(skill), !ignores) << skill;
    EXPECT_EQ(SkillImpairment(kibbix, breed, skill), ignores ? 0 : 100) << skill;
  }
}

TEST(Balance, CoatingsOnTheGroundAndInTheAir) {
  BreedDetails breed = EmptyBreed();
  KibbixRecord kibbix;
  EXPECT_EQ(BalanceImpairment(kibbix, breed), 0);
  kibbix.Flags = "|GREASEDUP|";
  EXPECT_EQ(BalanceImpairment(kibbix, breed), 60);
  kibbix.Flags = "|GREASEDUP|GUNKY|SLOBBERY|";
  EXPECT_EQ(BalanceImpairment(kibbix, breed), 60);

  kibbix.ConditionFlags[kFlying] = kTrue;
  kibbix.Flags = "|GREASEDUP|";
  EXPECT_EQ(BalanceImpairment(kibbix, breed), 0);
  kibbix.Flags = "|GUNKY|";
  EXPECT_EQ(BalanceImpairment(kibbix, breed), 60);

  // The air balance parts count in the air, the ground ones on the ground.
  kibbix.Flags = "";
  SetChain(breed.SteeringChain, {part::kTail});
  SetChain(breed.BalanceChain, {part::kToe});
  SetPart(kibbix, part::kTail, 5, 10);
  EXPECT_EQ(BalanceImpairment(kibbix, breed), 50);
  kibbix.ConditionFlags[kFlying] = kFalse;
  EXPECT_EQ(BalanceImpairment(kibbix, breed), 0);
}

TEST(Flight, ProneOrWingsGoneGroundsAFlyer) {
  BreedDetails flyer = EmptyBreed();
  flyer.Flyer = true;
  SetChain(flyer.LimbChain[kFlightSkill][1], {part::kWing});
  KibbixRecord kibbix;
  SetPart(kibbix, part::kWing, 0, 10);
  EXPECT_TRUE(CanFlyNow(kibbix, flyer));
  EXPECT_FALSE(UsesGroundPose(kibbix, flyer));

  kibbix.ConditionFlags[kProne] = kTrue;
  EXPECT_FALSE(CanFlyNow(kibbix, flyer));
  EXPECT_TRUE(UsesGroundPose(kibbix, flyer));

  kibbix.ConditionFlags[kProne] = kFalse;
  SetPart(kibbix, part::kWing, 10, 10);
  EXPECT_FALSE(CanFlyNow(kibbix, flyer));
  EXPECT_TRUE(UsesGroundPose(kibbix, flyer));
  // It has no walking rating: flight gone means crippled.
  EXPECT_TRUE(IsCrippled(kibbix, flyer));
  flyer.SkillRating[kWalkingSkill] = 2;
  EXPECT_FALSE(IsCrippled(kibbix, flyer));

  BreedDetails walker = EmptyBreed();
  EXPECT_FALSE(CanFlyNow(kibbix, walker));
  EXPECT_FALSE(UsesGroundPose(kibbix, walker));
  SetChain(walker.LimbChain[kWalkingSkill][1], {part::kLeg});
  SetPart(kibbix, part::kLeg, 10, 10);
  EXPECT_TRUE(IsCrippled(kibbix, walker));
  kibbix.ConditionFlags[kFlying] = kTrue;  // held aloft, it is not crippled
  EXPECT_FALSE(IsCrippled(kibbix, walker));

  // A breed of the catalogue that flies, through its own record.
  KibbixRecord weabel;
  weabel.Breed = static_cast<std::int16_t>(BreedIdByName("WEABEL"));
  EXPECT_TRUE(CanFlyNow(weabel));
  weabel.ConditionFlags[kProne] = kTrue;
  EXPECT_TRUE(UsesGroundPose(weabel));
}

TEST(EffectiveAgility, ConditionsPillsBardingAndSpeed) {
  const BreedDetails breed = EmptyBreed();
  KibbixRecord kibbix;
  kibbix.Agility = 100;
  EXPECT_EQ(EffectiveAgility(kibbix, breed, true), 100);
  kibbix.Flags = "|PILL_AGILITY|PILL_ENDURANCE|";
  EXPECT_EQ(EffectiveAgility(kibbix, breed, true), 99);  // nearest(0.9 x 110)
  kibbix.ConditionFlags[kConfused] = kTrue;
  EXPECT_EQ(EffectiveAgility(kibbix, breed, true), 66);
  kibbix.ConditionFlags[kUnconscious] = kTrue;
  EXPECT_EQ(EffectiveAgility(kibbix, breed, true), 0);

  KibbixRecord chrysalis;
  chrysalis.Agility = 50;
  chrysalis.Flags = "|CHRYSALIS:3|";
  EXPECT_EQ(EffectiveAgility(chrysalis, breed, false), 0);

  // The ceilings are exact: 7 stays 7 (the game's floating form gave 8).
  KibbixRecord seven;
  seven.Agility = 7;
  EXPECT_EQ(EffectiveAgility(seven, breed, true), 7);
  EXPECT_EQ(EffectiveAgility(seven, breed, false), 7);
  seven.SpeedModifier = 1;  // 7 x 901 / 900 rounds up to 8
  EXPECT_EQ(EffectiveAgility(seven, breed, false), 8);
  seven.SpeedModifier = -450;
  EXPECT_EQ(EffectiveAgility(seven, breed, false), 4);  // 3.5 up

  // Barding weighs: breed 4 wears type 2 at 15 %.
  KibbixRecord barded;
  barded.Breed = 4;
  barded.Barding = 2;
  barded.Agility = 7;
  EXPECT_EQ(EffectiveAgility(barded, breed, true), 6);  // 5.95 up
}

TEST(Maxima, InjuriesPillsClimateAndTheChrysalis) {
  BreedDetails breed = EmptyBreed();
  breed.Has[part::kBody] = true;
  breed.Has[part::kLeg] = true;
  breed.ColdSensitive = true;
  KibbixRecord kibbix;
  kibbix.EnduranceBase = 100;
  kibbix.StaminaBase = 50;
  EXPECT_EQ(MaxEndurance(kibbix, breed, 0, false), 100);
  EXPECT_EQ(FleshInjuryPercent(kibbix, breed), 0);
  EXPECT_FALSE(HasInjury(kibbix));

  SetPart(kibbix, part::kBody, 10, 60);
  SetPart(kibbix, part::kLeg, 5, 40);
  SetPart(kibbix, part::kWing, 40, 40);  // the breed has no wing: not counted
  EXPECT_TRUE(HasInjury(kibbix));
  EXPECT_EQ(FleshInjuryPercent(kibbix, breed), 15);
  EXPECT_EQ(MaxEndurance(kibbix, breed, 0, false), 85);
  EXPECT_EQ(MaxEndurance(kibbix, breed, 0, true), 100);
  EXPECT_EQ(MaxEndurance(kibbix, breed, -1, false), 76);  // 76.5 -> 76
  EXPECT_EQ(MaxEndurance(kibbix, breed, 1, false), 85);
  kibbix.Flags = "|PILL_ENDURANCE|";
  EXPECT_EQ(MaxEndurance(kibbix, breed, 0, false), 94);  // 93.5 -> 94

  kibbix.Flags = "|PILL_STAMINA|PILL_PSYCHE|";
  EXPECT_EQ(MaxStamina(kibbix, breed, 0, false), 50);  // 55, then 49.5 -> 50
  EXPECT_EQ(MaxStamina(kibbix, breed, -1, false), 45);
  kibbix.Psyche = 25;
  EXPECT_EQ(EffectivePsyche(kibbix), 28);  // 27.5 -> 28

  kibbix.Flags = "|PILL_ENDURANCE|CHRYSALIS:1|";
  EXPECT_EQ(MaxEndurance(kibbix, breed, -1, false), 100);
}

TEST(SkillRoll, WeightsRiseWithTheValueBySkill) {
  Dice dice;
  EXPECT_EQ(SkillRoll(dice, 0, 10), 0);
  EXPECT_EQ(SkillRoll(dice, 50, 0), 0);
  EXPECT_EQ(SkillRoll(dice, -20, 10), 0);  // a negative skill rolls like 0
  EXPECT_EQ(SkillRoll(dice, 100, 1), 1);

  // Forcing every face of the die shows the weights: skill 100 over 1..4
  // weighs 1, 2, 3, 4 (a die of 10); skill 50 weighs 1, 1, 2, 2 (a die of
  // 6); skill 30 over 1..5 weighs 1, 1, 1, 2, 2.
  struct Case {
    int skill, n;
    std::vector<int> by_face;
  };
  const Case cases[] = {
      {100, 4, {1, 2, 2, 3, 3, 3, 4, 4, 4, 4}},
      {50, 4, {1, 2, 3, 3, 4, 4}},
      {30, 5, {1, 2, 3, 4, 4, 5, 5}},
      {200, 2, {1, 1, 2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    std::vector<int> faces(c.by_face.size());
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<int>(i + 1);
    dice.Force(faces);
    for (std::size_t i = 0; i < faces.size(); ++i) {
      EXPECT_EQ(SkillRoll(dice, c.skill, c.n), c.by_face[i]) << c.skill << " face " << i + 1;
    }
    dice.Force({static_cast<int>(faces.size()) + 1});  // a face the die lacks
    EXPECT_THROW(SkillRoll(dice, c.skill, c.n), GameError) << c.skill;
  }

  // Drawn freely, a high skill favours the high end.
  Dice free(7);
  std::map<int, int> seen;
  for (int i = 0; i < 4000; ++i) ++seen[SkillRoll(free, 100, 4)];
  EXPECT_GT(seen[4], seen[3]);
  EXPECT_GT(seen[3], seen[2]);
  EXPECT_GT(seen[2], seen[1]);
}

// A body of three parts: a hard shell (sturdy), a soft body and a soft leg
// (vulnerable), plus a tail without hit points. The kibbix is levelled
// (its parts have capacity), or every soft part would count as destroyed.
BreedDetails ThreePartBody() {
  BreedDetails breed = EmptyBreed();
  breed.OuterHP[part::kShell] = 10;
  breed.Hard[part::kShell] = true;
  breed.DamageMultiplier[part::kShell] = 1;
  breed.OuterHP[part::kBody] = 20;
  breed.DamageMultiplier[part::kBody] = 1;
  breed.OuterHP[part::kLeg] = 10;
  breed.DamageMultiplier[part::kLeg] = 1;
  breed.DamageMultiplier[part::kTail] = 1;  // no hit points
  return breed;
}

KibbixRecord Levelled() {
  KibbixRecord kibbix;
  for (BodyPart& part : kibbix.BodyTable) part.Capacity = 10;
  return kibbix;
}

TEST(PickHitPart, LowRollsHitSturdyPartsAndOnlyHighRollsTheAimedOne) {
  const BreedDetails breed = ThreePartBody();
  KibbixRecord kibbix = Levelled();
  Dice dice;
  // Not aimed: a roll within the shell's 10 hits it; above it, a fresh
  // draw over the soft parts (20 body, then 10 leg) decides.
  HitAim aim{0, 1.0f, 300};  // rolls at skill 300 / 3 = 100 over the weights of 1..40
  dice.Force({1});
  EXPECT_EQ(PickHitPart(dice, kibbix, breed, aim), part::kShell);
  dice.Force({820, 25});  // the top face of the skill die: 40, then 10 + 25
  EXPECT_EQ(PickHitPart(dice, kibbix, breed, aim), part::kLeg);
  EXPECT_EQ(dice.ForcedLeft(), 0u);

  // Aimed at the leg with accuracy 2: it weighs 10 and the others 30; only
  // a skill roll above 30 hits it, one below 10 is drawn again over 1..30.
  aim = {part::kLeg, 2.0f, 150};
  dice.Force({820});  // value 40 of 1..40
  EXPECT_EQ(PickHitPart(dice, kibbix, breed, aim), part::kLeg);
  dice.Force({1, 30});  // value 1 below the aimed weight: redrawn to 30, the body
  EXPECT_EQ(PickHitPart(dice, kibbix, breed, aim), part::kBody);
  EXPECT_EQ(dice.ForcedLeft(), 0u);

  // A destroyed soft part joins the sturdy ones, where it comes first by
  // type: a strike without skill (no roll) takes it.
  kibbix.BodyTable[part::kLeg] = {10, 10};
  EXPECT_EQ(PickHitPart(dice, kibbix, breed, {0, 0.0f, 0}), part::kLeg);
}

TEST(PickHitPart, NeverHitsAPartWithoutWeight) {
  const BreedDetails breed = ThreePartBody();
  KibbixRecord kibbix = Levelled();
  Dice dice(11);
  for (int skill_value : {-30, 0, 1, 40, 100, 300}) {
    for (int aimed : {0, part::kTail, part::kLeg, 99}) {
      for (int i = 0; i < 200; ++i) {
        const int hit = PickHitPart(dice, kibbix, breed, {aimed, 1.5f, skill_value});
        EXPECT_TRUE(hit == part::kShell || hit == part::kBody || hit == part::kLeg)
            << hit << " aimed " << aimed << " skill " << skill_value;
      }
    }
  }
  // Nothing has weight: nothing is hit. Only the aimed part has weight: it is.
  EXPECT_EQ(PickHitPart(dice, kibbix, EmptyBreed(), {0, 1.0f, 100}), 0);
  BreedDetails single = EmptyBreed();
  single.OuterHP[part::kHead] = 8;
  for (int skill_value : {0, 100}) {
    EXPECT_EQ(PickHitPart(dice, kibbix, single, {part::kHead, 1.0f, skill_value}), part::kHead);
  }
}

TEST(PartAttribute, AttributeOneFollowsSkillNineteenAndCounterSix) {
  BreedDetails breed = EmptyBreed();
  breed.PartAttr[part::kTooth][1] = 50;
  breed.PartAttr[part::kTooth][3] = 7;
  SetChain(breed.LimbChain[kPoisonSkill][1], {part::kVenomGland});
  KibbixRecord kibbix;
  SetPart(kibbix, part::kVenomGland, 5, 10);
  kibbix.ConditionCounters[kPoisonous] = 3;
  EXPECT_EQ(PartAttribute(kibbix, breed, part::kTooth, 1), 28);  // 25 + 3
  EXPECT_EQ(PartAttribute(kibbix, breed, part::kTooth, 3), 7);
  EXPECT_EQ(PartAttribute(kibbix, breed, 61, 1), 0);
  EXPECT_EQ(PartAttribute(kibbix, breed, part::kTooth, 16), 0);
}

TEST(SkillAdjustedValue, RatingScalesAndImpairmentLowers) {
  BreedDetails breed = EmptyBreed();
  breed.SkillRating[kSkill] = 5;
  SetChain(breed.LimbChain[kSkill][1], {part::kLeg});
  KibbixRecord kibbix;
  SetPart(kibbix, part::kLeg, 0, 10);
  EXPECT_EQ(SkillAdjustedValue(kibbix, breed, kSkill, 50), 60);
  SetPart(kibbix, part::kLeg, 5, 10);
  EXPECT_EQ(SkillAdjustedValue(kibbix, breed, kSkill, 50), 30);
  breed.SkillRating[kSkill] = 0;
  EXPECT_EQ(SkillAdjustedValue(kibbix, breed, kSkill, 50), 18);  // 35 x 0.5 = 17.5 -> 18
}

TEST(SkillUsesPart, LooksAtEveryLinkOfTheBreedsChains) {
  const int beastie = BreedIdByName("BEASTIE");  // skill 2: leg, toe, foot, claw
  EXPECT_TRUE(SkillUsesPart(beastie, part::kClaw, 2));
  EXPECT_FALSE(SkillUsesPart(beastie, part::kWing, 2));
  EXPECT_FALSE(SkillUsesPart(beastie, 0, 2));
  EXPECT_FALSE(SkillUsesPart(beastie, part::kClaw, 62));
}

}  // namespace
}  // namespace kv
