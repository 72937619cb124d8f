/*
 * Checks ContactEffects, the step in which an attacker who touches the target suffers from its
 * shields, flames, spikes, poison and charge. A test shapes the arena's records first, builds a
 * Blow from them, changes breed details on the Blow's context, lays hits and then runs the step.
 * The scripts are joined in the order the step draws: a star shield roll per HitList entry, the
 * fire shield, the flames, a spike roll per entry and a poison roll per entry. With no entry laid,
 * only the fire shield and flame blocks remain, and a charge draws after those.
 */
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/engine_phases.h"
#include "consequence_fixture.h"

namespace kv {
namespace {

using testing::Any;
using testing::Arena;
using testing::Blow;
using testing::D;
using testing::kBreak;

using Script = std::vector<ForcedRoll>;

// A failed accuracy roll: the highest the skill roll can give.
const ForcedRoll kAccuracyMissed = ForcedRoll::Max();
// A SCRATCH of Rex (BEASTIE) finds its first limb chain's first part, a leg.
const Script kLegPicked = {D(4, 1), D(4, 1)};
// The wound reduction of a part without barding, plates, nails, blubber or
// scales: five rolls.
const Script kNoReduction = {D(100, 100), D(100, 100), D(100, 100), D(100, 100), D(100, 100)};

using testing::Join;

// The three percentile draws follow the accuracy roll whether it succeeds or misses, so a miss
// still takes up four places in a script. Leaving them out would shift the later draws onto the
// wrong rolls.
const Script kNoFireShield = {kAccuracyMissed, D(100, 100), D(100, 100), D(100, 100)};
// The flames make their own four draws even when the target's Burning is 0.
const Script kNoFlames = {kAccuracyMissed, D(100, 100), D(100, 100), D(100, 100)};

TEST(ContactEffects, ATargetWithoutDefencesChangesNothing) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  blow.Hit(part::kLeg, 4);
  // Copied after the hit is laid, so the comparison at the end covers the HitList as well as
  // pages, gains and sounds.
  const TurnRecord before = blow.M();
  // One entry gives one star shield roll, one spike roll and one poison roll around the two fixed
  // blocks of four.
  blow.Run(Join({{kAccuracyMissed}, kNoFireShield, kNoFlames, {kAccuracyMissed}, {D(100, 100)}}),
           ContactEffects);
  EXPECT_EQ(blow.M(), before);

  // a failed action and a move that does not touch draw nothing
  Blow failed(arena, "SCRATCH");
  failed.M().MoveFailed = kTrue;
  failed.Hit(part::kLeg, 4);
  failed.Run({}, ContactEffects);
  Blow ranged(arena, "GUNK SQUIRT");
  ranged.Hit(part::kLeg, 4);
  ranged.Run({}, ContactEffects);
}

TEST(ContactEffects, TheStarShieldStrikesBackOnlyWhereItsRollSucceeds) {
  Arena arena;
  // Set before the Blow is built, because the Blow copies the records; a later change to the arena
  // would not reach the context.
  arena.Spot().ConditionCounters[kStarShielded] = 50;
  Blow blow(arena, "SCRATCH");
  blow.Hit(part::kLeg, 4);
  // The second entry adds a second roll to the star shield, the spikes and the poison alike. The
  // first entry's counterblow is settled, limb and reduction included, before the second entry's
  // star shield roll is drawn.
  blow.Hit(part::kLeg, 4);
  // the first entry's roll strikes back (Power 10: 6 damage), the second's
  // misses and adds nothing
  blow.Run(Join({{Any(1)},
                 kLegPicked,
                 kNoReduction,
                 {kAccuracyMissed},
                 kNoFireShield,
                 kNoFlames,
                 {kAccuracyMissed, kAccuracyMissed},
                 {D(100, 100), D(100, 100)}}),
           ContactEffects);
  EXPECT_EQ(blow.M().AttackerPartDamage[part::kLeg], 6);
  EXPECT_EQ(blow.Page(kHitsPage),
            "Rex sustains 6 damage to her legs from Spot's star shield!" + kBreak);
  // Sounds are appended to the "none" already there, and only the entry that struck back adds a
  // blast.
  EXPECT_EQ(blow.M().EffectSounds, "none|blast");
}

TEST(ContactEffects, ABardingTakesTheStarShieldsBlow) {
  Arena arena;
  arena.Spot().ConditionCounters[kStarShielded] = 50;
  Blow blow(arena, "SCRATCH");
  // Barding goes into the context's breed details, which the Blow's constructor has already filled
  // from the record. At 100 it covers even the highest percentile roll, so the script has one draw
  // after the limb is picked instead of the five in kNoReduction.
  blow.context.AD.PartAttr[part::kLeg][attribute::kBardingArmour] = 100;
  blow.Hit(part::kLeg, 4);
  blow.Run(Join({{Any(1)},
                 kLegPicked,
                 {D(100, 100)},
                 kNoFireShield,
                 kNoFlames,
                 {kAccuracyMissed},
                 {D(100, 100)}}),
           ContactEffects);
  EXPECT_EQ(blow.M().AttackerBardingDamage, 6);
  // The barding takes all 6, and nothing is left over for the leg behind it.
  EXPECT_EQ(blow.M().AttackerPartDamage[part::kLeg], 0);
  EXPECT_EQ(blow.Page(kHitsPage),
            "Rex sustains 6 damage to her barding from Spot's star shield!" + kBreak);
}

TEST(ContactEffects, FireShieldAndFlamesSetTheAttackerAlight) {
  Arena arena;
  arena.Spot().ConditionCounters[kFlameShielded] = 40;
  arena.Spot().Burning = 5;
  Blow blow(arena, "SCRATCH");
  // No hit is laid, so the star shield, spikes and poison draw nothing and the script is just the
  // two blocks of four.
  blow.Run(Join({{Any(1), D(100, 100), D(100, 100), D(100, 100)},
                 {Any(1), D(100, 100), D(100, 100), D(100, 100)}}),
           ContactEffects);
  EXPECT_EQ(blow.Page(kHitsPage), "Rex is burned by Spot's fire shield and catches fire!" + kBreak +
                                      "Rex is burned by the fire, worsening her own flames!" +
                                      kBreak);
  // One from the shield and one from the flames. The second sentence already says "worsening"
  // because the shield set Rex alight earlier in the same action.
  EXPECT_EQ(blow.M().AttackerBurningGain, 2);
  EXPECT_EQ(blow.M().EffectSounds, "none|fire|fire");

  Arena burning;
  burning.Spot().Burning = 5;
  // Here the fire is on the record beforehand, so the flames alone, after a missed shield, must
  // give the "worsening" wording.
  burning.Rex().Burning = 1;
  Blow flames(burning, "SCRATCH");
  flames.Run(Join({kNoFireShield, {Any(1), D(100, 100), D(100, 100), D(100, 100)}}),
             ContactEffects);
  EXPECT_EQ(flames.Page(kHitsPage),
            "Rex is burned by the fire, worsening her own flames!" + kBreak);
}

TEST(ContactEffects, ShieldsAndFlamesOfZeroPassOnlyOnAnAccuracyRollOfZero) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  blow.context.X = 0;  // the skill roll of 0 draws nothing and gives 0
  // Each block is one draw shorter because the accuracy roll takes no die. Spot has neither shield
  // nor flames, yet a roll of 0 against a value of 0 counts as a success, so equality passes.
  blow.Run(Join({{D(100, 100), D(100, 100), D(100, 100)}, {D(100, 100), D(100, 100), D(100, 100)}}),
           ContactEffects);
  EXPECT_EQ(blow.Page(kHitsPage), "Rex is burned by Spot's fire shield and catches fire!" + kBreak +
                                      "Rex is burned by the fire, worsening her own flames!" +
                                      kBreak);
}

TEST(ContactEffects, SpikesAndClawsWoundTheLimbThatStruck) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  // Spikes and claws on the struck part are summed, 50 + 20 = 70, and share one sentence.
  blow.context.TD.PartAttr[part::kLeg][attribute::kSpikes] = 50;
  blow.context.TD.PartAttr[part::kLeg][attribute::kClaws] = 20;
  // The wound is measured by StrikePower, not by the 4 damage the strike dealt.
  blow.Hit(part::kLeg, 4).StrikePower = 10;
  blow.Hit(part::kLeg, 4).StrikePower = 10;
  // the first strike is wounded (70 x 0.01 x 10 = 7), its covered-part roll
  // below 900; the second entry's roll misses and wounds nothing
  blow.Run(Join({{kAccuracyMissed, kAccuracyMissed},
                 kNoFireShield,
                 kNoFlames,
                 {Any(1)},
                 kLegPicked,
                 kNoReduction,
                 {D(1000, 899)},
                 {kAccuracyMissed},
                 {D(100, 100), D(100, 100)}}),
           ContactEffects);
  EXPECT_EQ(blow.M().AttackerPartDamage[part::kLeg], 7);
  // Only the first entry reached the covered-part roll, and 899 is just under its bound, so one
  // wound is counted.
  EXPECT_EQ(blow.M().SpikeWounds, 1);
  EXPECT_EQ(blow.Page(kHitsPage),
            "Rex sustains 7 damage to her legs from Spot's spikes and claws!" + kBreak);
}

TEST(ContactEffects, AHardPartIsNotWoundedButStillHurt) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  // A hard limb skips the covered-part roll: the script has no draw of 1000 between the reduction
  // and the poison roll.
  blow.context.AD.Hard[part::kLeg] = true;
  blow.context.TD.PartAttr[part::kLeg][attribute::kHorns] = 100;
  // Makes the sentence say "horn" instead of "horns".
  blow.context.TD.AttrSingle[attribute::kHorns] = true;
  blow.Hit(part::kLeg, 4).StrikePower = 10;
  blow.Run(Join({{kAccuracyMissed},
                 kNoFireShield,
                 kNoFlames,
                 {Any(1)},
                 kLegPicked,
                 kNoReduction,
                 {D(100, 100)}}),
           ContactEffects);
  EXPECT_EQ(blow.M().SpikeWounds, 0);
  // The damage is still 100 x 0.01 x 10 = 10; hardness prevents the counted wound, not the hurt.
  EXPECT_EQ(blow.Page(kHitsPage), "Rex sustains 10 damage to her legs from Spot's horn!" + kBreak);
}

TEST(ContactEffects, AWholeBodyEntryMeetsTheMeanOfTheOuterParts) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  // BEASTIE has nine parts with outer hit points: 90 on the body is 10 each
  blow.context.TD.PartAttr[part::kBody][attribute::kSpikes] = 90;
  blow.context.TD.PartAttr[part::kBody][attribute::kPoison] = 90;
  blow.context.TD.SkillRating[kPoisonSkill] = 5;  // a dose of 1 x 5 x 10 / 5 = 10
  // Part type 0 is an entry for the whole body, with no struck part to look up. The mean spikes of
  // 10 give 10 x 0.01 x 20 = 2 damage.
  blow.Hit(0, 4).StrikePower = 20;
  blow.Run(Join({{kAccuracyMissed},
                 kNoFireShield,
                 kNoFlames,
                 {Any(1)},
                 kLegPicked,
                 kNoReduction,
                 {D(1000, 1)},
                 {D(100, 10)}}),
           ContactEffects);
  EXPECT_EQ(blow.M().AttackerPartDamage[part::kLeg], 2);
  // The mean poison is 90 / 9 = 10 as well, and the scripted roll of 10 still passes.
  EXPECT_EQ(blow.M().AttackerPoisonGain, 10);
  EXPECT_EQ(blow.Page(kHitsPage), "Rex sustains 2 damage to her legs from Spot's spikes!" + kBreak +
                                      "Rex is poisoned!" + kBreak);
}

TEST(ContactEffects, ASwallowerIsWoundedInsideAndPoisonedByEveryPoisonousPart) {
  Arena arena;
  Blow blow(arena, "SWALLOW WHOLE");
  for (const int p : {part::kBody, part::kLeg, part::kArm}) {
    blow.context.TD.PartAttr[p][attribute::kSpikes] = 90;
    blow.context.TD.PartAttr[p][attribute::kPoison] = 10;
  }
  blow.context.TD.SkillRating[kPoisonSkill] = 5;
  // barding on the organ would take a blow from outside; not one from inside
  blow.context.AD.PartAttr[part::kVitalOrgan][attribute::kBardingArmour] = 100;
  blow.Hit(0, 0).StrikePower = 10;  // the mean spikes: 270 / 9 = 30
  // Nothing is drawn after the spike roll: the wound goes to the vital organs without picking a
  // limb or rolling a reduction, and the poison needs no chance roll.
  blow.Run(Join({{kAccuracyMissed}, kNoFireShield, kNoFlames, {Any(1)}}), ContactEffects);
  EXPECT_EQ(blow.M().AttackerPartDamage[part::kVitalOrgan], 3);
  EXPECT_EQ(blow.M().AttackerBardingDamage, 0);
  // Three poisonous parts give a dose of 10 each. The parts are added up here, whereas the spikes
  // use their mean.
  EXPECT_EQ(blow.M().AttackerPoisonGain, 30);
  EXPECT_EQ(blow.Page(kHitsPage), "Rex sustains 3 damage to her vital organs from Spot's spikes!" +
                                      kBreak + "Rex is poisoned!" + kBreak);
}

TEST(ContactEffects, ABiteOrALickTriplesThePoisonChance) {
  // The cases stand on both sides of each bound. A poison of 10 lets a SCRATCH roll of 10 through
  // but not 11; tripled to 30 for a bite or a lick, it lets 30 through but not 31.
  struct Case {
    const char* move;
    int roll;
    bool poisoned;
  } cases[] = {{"SCRATCH", 10, true},
               {"SCRATCH", 11, false},
               {"BITE", 30, true},
               {"POISON LICK", 31, false}};
  for (const Case& c : cases) {
    Arena arena;
    Blow blow(arena, c.move);
    blow.context.TD.PartAttr[part::kLeg][attribute::kPoison] = 10;
    blow.context.TD.SkillRating[kPoisonSkill] = 5;
    blow.Hit(part::kLeg, 1);
    blow.Run(
        Join({{kAccuracyMissed}, kNoFireShield, kNoFlames, {kAccuracyMissed}, {D(100, c.roll)}}),
        ContactEffects);
    // Only the chance is tripled; a bite that passes still takes in the plain dose of 10.
    EXPECT_EQ(blow.M().AttackerPoisonGain, c.poisoned ? 10 : 0) << c.move << " " << c.roll;
  }
}

TEST(ContactEffects, TheChargeShocksAndMayStunTheAttacker) {
  Arena arena;
  arena.Spot().ConditionCounters[kElectricallyCharged] = 10;
  Blow blow(arena, "SCRATCH");
  // The stun makes Rex fall, and the fall draws beyond the script, so the seeded dice must take
  // over after the two charge rolls.
  blow.RunThenFree(Join({kNoFireShield, kNoFlames, {D(60, 10), D(60, 10)}}), ContactEffects);
  EXPECT_EQ(blow.M().AttackerPartDamage[part::kNervousSystem], 6);
  EXPECT_EQ(blow.M().TargetChargeSpent, kTrue);
  EXPECT_EQ(blow.M().AttackerStunned, kTrue);
  EXPECT_EQ(blow.M().AttackerFalls, kTrue);
  // The charge of 10 plus the 6 to the nervous system make 16. With both rolls at 11, one above
  // the charge, the blow below gets only the 10.
  EXPECT_EQ(blow.Page(kHitsPage), "Rex is shocked for 16 damage!" + kBreak);
  // Compares only the start of the page, since the fall may add text that depends on the seeded
  // dice.
  EXPECT_EQ(blow.Page(kConsequencesPage).rfind("Rex is stunned!" + kBreak, 0), 0u);
  EXPECT_EQ(blow.M().EffectSounds, "none|thunder");

  // Spending the charge was noted on the first Blow's own TurnRecord, so the arena's Spot still
  // has all 10 for this one.
  Blow mild(arena, "SCRATCH");
  mild.Run(Join({kNoFireShield, kNoFlames, {D(60, 11), D(60, 11)}}), ContactEffects);
  EXPECT_EQ(mild.M().AttackerEnduranceLoss, 10);
  EXPECT_EQ(mild.Page(kHitsPage), "Rex is shocked for 10 damage!" + kBreak);
  EXPECT_EQ(mild.M().AttackerStunned, kFalse);

  Blow blocked(arena, "SCRATCH");
  // With every strike blocked the charge is neither rolled nor spent, though the fire shield and
  // flames still make their draws.
  blocked.context.AllBlocked = true;
  blocked.Run(Join({kNoFireShield, kNoFlames}), ContactEffects);
  EXPECT_EQ(blocked.M().TargetChargeSpent, kFalse);
}

TEST(ContactEffects, ALeapThatEndsDownFallsOnPageOne) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  // The fall is already decided before the step runs; no hit or charge here could cause it.
  blow.M().AttackerFalls = kTrue;
  blow.M().Leaped = kTrue;
  blow.RunThenFree(Join({kNoFireShield, kNoFlames}), ContactEffects);
  // The fall is told on the attempt page, not the hits page. Only the opening is compared because
  // the damage comes from the seeded dice.
  EXPECT_EQ(blow.Page(kAttemptPage).rfind("Hitting the ground, Rex sustains ", 0), 0u)
      << blow.Page(kAttemptPage);
}

}  // namespace
}  // namespace kv
