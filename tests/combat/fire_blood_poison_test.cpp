/*
 * Runs the step that settles fire, bleeding, blood in the eyes, poison and coatings after a blow,
 * with the dice fixed, and compares pages and gains. Each test lets Rex attack Spot in an Arena,
 * builds a Blow, adds hits where needed and hands FireBloodAndPoison a script of forced rolls. The
 * script must follow the order of the draws: fire, one bleeding roll for each hit, the blood die,
 * then the poison rolls. A move's own fire is tested for each counted strike, a touching
 * attacker's flames once for the whole move.
 */
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "consequence_fixture.h"
#include "model/moves/talent_effectiveness.h"

namespace kv {
namespace {

using testing::Arena;
using testing::Blow;
using testing::D;
using testing::kBreak;

using Script = std::vector<ForcedRoll>;

using testing::Join;

Script Repeat(const Script& draws, int times) {
  Script all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), draws.begin(), draws.end());
  return all;
}

// The move's fire test of one strike: its ignition roll, then the three
// singeing pairs, all misses on a BEASTIE's bare skin.
Script MoveFire(int ignition_roll) {
  return Join({{D(10000, ignition_roll)}, Repeat({D(100, 100), D(10000, 10000)}, 3)});
}

// The eight tests of a touching attacker's flames (Endurance base 60).
Script AttackerFlames(int shield_roll = 100) {
  // Fourteen draws: the shield's pair, then three groups of four. Apart from the shield roll each
  // die shows its highest face, which fails against a smaller chance.
  return Join({{D(100, shield_roll), D(60, 60)},
               Repeat({D(100, 100), D(100, 100), D(100, 100), D(60, 60)}, 3)});
}

// One roll is drawn for each hit, including absorbed hits and strikes that did not land, so
// entries must equal the number of hits.
Script NoBleeding(int entries) {
  return Repeat({D(10000, 10000)}, entries);
}

// The blood-in-the-eyes die, then the poison rolls of the strikes through.
Script NoBloodNoPoison(int entries, int through) {
  // A roll of 100 fails only against a partial chance; a move that is poisonous by itself still
  // poisons on it.
  return Join({{D(entries, entries)}, Repeat({D(100, 100)}, through)});
}

TEST(FireBloodPoison, IgniteSetsADryTargetAlightWithEveryCountedStrike) {
  Arena arena;
  Blow blow(arena, "IGNITE");
  blow.Hit(part::kBody, 3);
  blow.Hit(part::kLeg, 2);
  blow.Hit(part::kArm, 2);  // not landed and not followed through: no test
  // A follow-through is tested although it lies past StrikesLanded, so strikes 1, 2 and 4 fill the
  // three MoveFire stretches below.
  blow.Hit(part::kVitalOrgan, 1).FollowThrough = kTrue;
  blow.M().StrikesLanded = 2;
  blow.Run(
      Join({MoveFire(10000), MoveFire(10000), MoveFire(1), NoBleeding(4), NoBloodNoPoison(4, 4)}),
      FireBloodAndPoison);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot catches fire!" + kBreak);
  // One step for each tested strike, 1 + 1 + 1: a dry target's chance is the full 10000, so the
  // rolls of 10000 ignite as well.
  EXPECT_EQ(blow.M().TargetBurningGain, 3);
  EXPECT_EQ(blow.M().EffectSounds, "none|fire");
}

TEST(FireBloodPoison, ADampTargetHalvesTheMovesFire) {
  for (const char* flags : {"|slobbery|", ""}) {
    // Half of 10000 is 5000, the highest roll that still ignites; 5001 is the lowest that fails.
    for (const int roll : {5000, 5001}) {
      Arena arena;
      arena.Spot().Flags = flags;
      Blow blow(arena, "IGNITE");
      if (*flags == 0) blow.context.TD.Slippery = true;  // moist skin
      blow.Hit(part::kBody, 3);
      blow.M().StrikesLanded = 1;
      blow.Run(Join({MoveFire(roll), NoBleeding(1), NoBloodNoPoison(1, 1)}), FireBloodAndPoison);
      EXPECT_EQ(blow.M().TargetBurningGain, roll == 5000 ? 1 : 0) << flags << roll;
    }
  }
}

TEST(FireBloodPoison, ABurningTargetsFlamesWorsen) {
  Arena arena;
  arena.Spot().Burning = 2;
  Blow blow(arena, "IGNITE");
  blow.Hit(part::kBody, 3);
  blow.M().StrikesLanded = 1;
  blow.Run(Join({MoveFire(1), NoBleeding(1), NoBloodNoPoison(1, 1)}), FireBloodAndPoison);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot's flames worsen!" + kBreak);
}

TEST(FireBloodPoison, AWholeBodyBlowSingesTheWholeCoat) {
  Arena arena;
  Blow blow(arena, "IGNITE");
  blow.M().IgniteChance = 0;  // singeing alone, as PSIONIC DETONATION does
  for (int p = 1; p <= kBodyPartTypeCount; ++p) blow.context.TD.PartAttr[p][13] = 100;
  blow.Hit(0, 3);
  blow.M().StrikesLanded = 1;
  // The ignition roll is drawn even at chance 0 and keeps its place ahead of the three pairs.
  const Script fire = {D(10000, 10000), D(100, 100), D(10000, 1),    D(100, 100),
                       D(10000, 1),     D(100, 100), D(10000, 10000)};
  blow.Run(Join({fire, NoBleeding(1), NoBloodNoPoison(1, 1)}), FireBloodAndPoison);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot's feathers catch fire!" + kBreak);
}

TEST(FireBloodPoison, AChancePastSixteenBitsIsFormedWholeAndAlwaysSucceeds) {
  Arena arena;
  Blow blow(arena, "IGNITE");
  blow.context.AD.SkillRating[blow.context.Skill] = 5;
  // Level 64 is the lowest that leaves the signed 16-bit range: 100 x 2 x 163 = 32600 still fits
  // below 32767. A wrapped 32800 would be negative and fail.
  blow.Talents("|IGNITION:64|");  // the first fur test: 100 x 2 x 164 = 32800
  ASSERT_EQ(EffectiveTalentLevel(blow.A(), blow.context.AD, 1, "IGNITION"), 64);
  blow.M().IgniteChance = 0;
  blow.context.TD.PartAttr[part::kBody][14] = 100;
  blow.Hit(part::kBody, 3);
  blow.M().StrikesLanded = 1;
  const Script fire = {D(10000, 10000), D(100, 100), D(10000, 10000), D(100, 100),
                       D(10000, 1),     D(100, 100), D(10000, 1)};
  blow.Run(Join({fire, NoBleeding(1), NoBloodNoPoison(1, 1)}), FireBloodAndPoison);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot's fur catches fire!" + kBreak);
  EXPECT_EQ(blow.M().TargetBurningGain, 1);
}

TEST(FireBloodPoison, AFlameShieldOfFortySetsABareTargetAlightFortyInAHundred) {
  for (const int roll : {40, 41}) {
    Arena arena;
    arena.Rex().ConditionCounters[kFlameShielded] = 40;
    Blow blow(arena, "SCRATCH");
    blow.Hit(part::kLeg, 3);
    blow.Run(Join({AttackerFlames(roll), NoBleeding(1), NoBloodNoPoison(1, 1)}),
             FireBloodAndPoison);
    EXPECT_EQ(blow.Page(kConsequencesPage),
              roll == 40 ? "Spot is burned by Rex's flames, and catches fire!" + kBreak : "");
  }

  // a furry target: the shield's fur test (attribute 12, 2 x 40)
  Arena arena;
  arena.Rex().ConditionCounters[kFlameShielded] = 40;
  Blow blow(arena, "SCRATCH");
  for (int p = 1; p <= kBodyPartTypeCount; ++p) blow.context.TD.PartAttr[p][12] = 100;
  blow.Hit(part::kLeg, 3);
  // The opening shield roll of 100 misses, so the fur must catch by itself. The eighth draw is its
  // test, and 80 just meets 2 x 40.
  const Script flames = {D(100, 100), D(60, 60),   D(100, 100), D(100, 100), D(100, 100),
                         D(60, 60),   D(100, 100), D(100, 80),  D(100, 100), D(60, 60),
                         D(100, 100), D(100, 100), D(100, 100), D(60, 60)};
  blow.Run(Join({flames, NoBleeding(1), NoBloodNoPoison(1, 1)}), FireBloodAndPoison);
  EXPECT_EQ(blow.Page(kConsequencesPage),
            "Spot is burned by Rex's flames, setting her fur alight!" + kBreak);
}

TEST(FireBloodPoison, BleedingGainsAreRoundedAsTheyAreAdded) {
  // The gains fit a tenth of the damage, added to the running total and rounded there with halves
  // going to the even number: 15 gives 1.5, so 2, and a further 5 gives 2.5, so 2 again. Two
  // wounds of 5 stay at 0, where rounding their sum once would give 1.
  struct Case {
    std::vector<int> wounds;
    int gain;
  } cases[] = {{{5}, 0}, {{15}, 2}, {{5, 5}, 0}, {{15, 5}, 2}};
  for (const Case& c : cases) {
    Arena arena;
    Blow blow(arena, "SCRATCH");
    Script bleeding;
    for (const int damage : c.wounds) {
      blow.Hit(part::kLeg, damage).Penetration = 1;
      bleeding.push_back(D(10000, 300));  // 1 x 3 x 100 with CARNAGE 0
    }
    const int n = static_cast<int>(c.wounds.size());
    blow.Run(Join({AttackerFlames(), bleeding, NoBloodNoPoison(n, n)}), FireBloodAndPoison);
    EXPECT_EQ(blow.M().TargetBleedingGain, c.gain);
    EXPECT_EQ(blow.Page(kConsequencesPage),
              c.gain > 0 ? "Spot is bleeding badly from the attack..." + kBreak : "");
    EXPECT_EQ(blow.M().CausesBleeding, ToTruth(c.gain > 0));
  }

  // an absorbed strike (penetration 0) never bleeds; CARNAGE 100 doubles
  Arena arena;
  Blow blow(arena, "SCRATCH");
  blow.Talents("|CARNAGE:100|");
  blow.Hit(part::kLeg, 15).Penetration = 1;
  blow.Hit(part::kArm, 15);
  // The first roll just meets the doubled chance of 600. The second strike adds nothing even on a
  // 1, so the gain is that of the first 15 alone.
  blow.Run(Join({AttackerFlames(), {D(10000, 600), D(10000, 1)}, NoBloodNoPoison(2, 2)}),
           FireBloodAndPoison);
  EXPECT_EQ(blow.M().TargetBleedingGain, 2);
}

TEST(FireBloodPoison, BloodSplashesOnlyFromASplashingWound) {
  Arena arena;
  Blow blow(arena, "BITE");
  blow.context.TD.Eyes[part::kLeg] = 255;  // a fixture breed: blood from the legs reaches the eyes
  blow.Hit(part::kLeg, 15).Penetration = 1;
  blow.Hit(part::kArm, 15).Penetration = 1;
  // The blood die has a side for each hit; its 1 stands for the first, the leg.
  blow.Run(Join({AttackerFlames(), {D(10000, 1), D(10000, 1), D(2, 1)}, Repeat({D(100, 100)}, 2)}),
           FireBloodAndPoison);
  EXPECT_EQ(blow.M().TargetBlinded, kTrue);
  EXPECT_EQ(blow.Page(kConsequencesPage),
            "Spot is bleeding badly from the attack..." + kBreak +
                "Blood splashes into Spot's eyes, temporarily blinding her!" + kBreak);

  // the die is not drawn when an earlier condition skips the step
  Blow lost(arena, "BITE");
  lost.context.TD.Eyes[part::kLeg] = 255;
  lost.context.EyeLost = true;
  lost.Hit(part::kLeg, 15).Penetration = 1;
  lost.Run(Join({AttackerFlames(), {D(10000, 1)}, {D(100, 100)}}), FireBloodAndPoison);
  EXPECT_EQ(lost.M().TargetBlinded, kFalse);

  // a catalogue breed never splashes, and a move without hits rolls no die
  Blow plain(arena, "BITE");
  // The attacker's flames are tested even without a hit, while the bleeding and poison rolls fall
  // away with the die.
  plain.Run(AttackerFlames(), FireBloodAndPoison);
  EXPECT_EQ(plain.M().TargetBlinded, kFalse);
}

TEST(FireBloodPoison, OnlyStrikesThatGotThroughPoison) {
  Arena arena;
  Blow blow(arena, "POISON STING");
  blow.context.AD.SkillRating[kPoisonSkill] = 5;  // a dose of 1 x 1 x 5 x 10 / 5 = 10
  for (int i = 0; i < 5; ++i) blow.Hit(part::kLeg, 1);
  blow.context.AbsorbedCount = 2;
  // Five hits less two absorbed leave three poison rolls. The sting poisons even on 100, so the
  // gain is 3 x 10 = 30.
  blow.Run(Join({AttackerFlames(), NoBleeding(5), NoBloodNoPoison(5, 3)}), FireBloodAndPoison);
  EXPECT_EQ(blow.M().TargetPoisonGain, 30);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot is poisoned!" + kBreak);
}

TEST(FireBloodPoison, VenomPoisonsOnlyByTouch) {
  // BITE touches, so the venom of 50 decides: 50 poisons, 51 does not. TAUNT fails even on a 1,
  // and POISON SQUIRT brings its own poison, which works at 100.
  struct Case {
    const char* move;
    int roll;
    int gain;
  } cases[] = {{"BITE", 50, 10}, {"BITE", 51, 0}, {"TAUNT", 1, 0}, {"POISON SQUIRT", 100, 10}};
  for (const Case& c : cases) {
    Arena arena;
    arena.Rex().ConditionCounters[kVenomous] = 50;
    Blow blow(arena, c.move);
    blow.context.AD.SkillRating[kPoisonSkill] = 5;
    blow.Hit(part::kLeg, 1);
    // Moves of another kind than contact draw none of the fourteen flame rolls.
    const Script flames = blow.M().Kind == kContactMove ? AttackerFlames() : Script{};
    blow.Run(Join({flames, NoBleeding(1), {D(1, 1), D(100, c.roll)}}), FireBloodAndPoison);
    EXPECT_EQ(blow.M().TargetPoisonGain, c.gain) << c.move << " " << c.roll;
  }
}

TEST(FireBloodPoison, SlobberAndGunkAreAlwaysReported) {
  Arena arena;
  Blow lick(arena, "SLOBBERY LICK");
  lick.Run(AttackerFlames(), FireBloodAndPoison);
  EXPECT_EQ(lick.Page(kConsequencesPage), "Spot is slathered in slobber!" + kBreak);

  Blow squirt(arena, "GUNK SQUIRT");
  squirt.Run({}, FireBloodAndPoison);
  EXPECT_EQ(squirt.Page(kConsequencesPage), "Spot is slathered in gunk!" + kBreak);
}

}  // namespace
}  // namespace kv
