/*
 * Runs the area step AreaDefences on a single prepared victim and checks what its defences leave
 * of the blow. Each test shapes the arena, copies it into an AreaBlow, sets the victim's part and
 * damage by hand, and then runs the step on scripted dice. The results are read from the victim's
 * result entry, the turn record and the message pages. The scripts follow the order of the draws:
 * the force field roll comes first, then any armour rolls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_fixture.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"

namespace kv {
namespace {

using testing::AreaBlow;
using testing::Arena;
using testing::D;
using testing::kBreak;

using Script = std::vector<ForcedRoll>;

const ForcedRoll kNoField = D(100, 100);
const ForcedRoll kArmourMissed = D(100, 100);  // an armour roll above every cover

TEST(AreaDefences, AForceFieldSpeaksForItselfAndAHarmlessQuietMoveSaysNoMore) {
  struct Case {
    const char* move;
    std::string page;
  } cases[] = {
      {"FIRE WAVE",
       "Spot's forcefield protects her!" + kBreak + "Spot is hit for no damage!" + kBreak},
      {"FORCE WAVE", "Spot's forcefield protects her!" + kBreak},  // QuietWhenHarmless
  };
  for (const Case& c : cases) {
    Arena arena;
    // Must be set before AreaBlow is built, because its constructor copies Spot's record into the
    // victim.
    arena.Spot().ConditionCounters[kForceFielded] = 50;
    AreaBlow a(arena, c.move);
    a.victim.damage = 20;
    // A roll equal to the counter still counts as held: 50 against a field of 50. The field then
    // stops the blow, so no further roll is scripted.
    a.Run({D(100, 50)}, AreaDefences);
    EXPECT_EQ(a.Page(kHitsPage), c.page) << c.move;
    EXPECT_TRUE(a.victim.force_field);
    EXPECT_EQ(a.R().EnduranceLoss, 0);
    EXPECT_EQ(a.M().EffectSounds, "none|forcefield2");
  }
}

TEST(AreaDefences, BardingTakesTheWholeBlowAndAClawRecoilsFromIt) {
  struct Case {
    int skill;
    std::string page;
    int claw_damage;
  } cases[] = {
      {kClawSkill, "Rex injures her claws on Spot's barding for 6 damage!" + kBreak,
       6},                  // 0.3 x 20
      {kHoofSkill, "", 0},  // a kick does not recoil
  };
  for (const Case& c : cases) {
    Arena arena;
    AreaBlow a(arena, "THRASH ABOUT");
    // Both rows use the same move, so the skill set here is what decides whether the claws recoil.
    a.C().Skill = c.skill;
    a.victim.part = part::kLeg;
    a.victim.damage = 20;
    a.victim.VD.PartAttr[part::kLeg][attribute::kBardingArmour] = 100;
    // The second roll, 100, still meets the barding because its cover is 100; a cover of 50 would
    // be missed by it.
    a.Run({kNoField, D(100, 100)}, AreaDefences);
    EXPECT_EQ(a.Page(kHitsPage), c.page + "Spot is hit in the barding for 20 damage!" + kBreak);
    EXPECT_EQ(a.R().BardingDamage, 20);
    EXPECT_EQ(a.R().EnduranceLoss, 0);
    EXPECT_EQ(a.R().PartDamage[part::kLeg], 0);
    // The recoil is booked on the attacker's side of the turn record, apart from the victim's
    // result entry.
    EXPECT_EQ(a.M().AttackerPartDamage[part::kClaw], c.claw_damage);
    EXPECT_TRUE(a.victim.armour_struck);
  }
}

TEST(AreaDefences, ShatterFiftyWithACrushingMoveOnAPlateAndAHardPart) {
  struct Case {
    bool hard_part;
    Script script;
    int damage;
    const char* cover;
  } cases[] = {
      // 20 x 3.5 = 70, a tenth of it through the plate
      {false,
       {kNoField, kArmourMissed, D(100, 1), kArmourMissed, kArmourMissed, kArmourMissed},
       7,
       "legs and bony plates"},
      // the hard part takes 20 x 3.5 whole
      {true,
       {kNoField, kArmourMissed, kArmourMissed, kArmourMissed, kArmourMissed, kArmourMissed},
       70,
       "legs"},
  };
  for (const Case& c : cases) {
    Arena arena;
    AreaBlow a(arena, "THRASH ABOUT");
    a.blow.Talents("|SHATTER:50|");
    a.M().HardBlow = kTrue;
    a.victim.part = part::kLeg;
    a.victim.damage = 20;
    // With a cover of 50, the scripted 1 in the first row meets the plate and leaves 7, while the
    // 100s in the second row miss it and leave the full 70.
    a.victim.VD.PartAttr[part::kLeg][attribute::kBonyPlate] = 50;
    a.victim.VD.Hard[part::kLeg] = c.hard_part;
    a.Run(c.script, AreaDefences);
    EXPECT_EQ(a.R().EnduranceLoss, c.damage) << c.cover;
    EXPECT_EQ(a.R().PartDamage[part::kLeg], c.damage);
    EXPECT_EQ(a.Page(kHitsPage), "Spot is hit in the " + std::string(c.cover) + " for " +
                                     std::to_string(c.damage) + " damage!" + kBreak);
  }
}

TEST(AreaDefences, AnElectricBlowMeetsNoArmourAndConductsThroughBardingAndGrease) {
  Arena arena;
  arena.Spot().Barding = 1;
  arena.Spot().Flags = "|GREASEDUP|";
  AreaBlow a(arena, "THRASH ABOUT");
  a.C().Skill = kElectropsionicSkill;
  a.victim.part = part::kLeg;
  a.victim.damage = 20;
  // Full barding cover would take the whole blow of another skill, so a BardingDamage of 0 shows
  // that it was bypassed.
  a.victim.VD.PartAttr[part::kLeg][attribute::kBardingArmour] = 100;
  a.Run({kNoField}, AreaDefences);  // no armour rolls
  EXPECT_EQ(a.Page(kAttemptPage),
            "Spot's barding and moist skin increase her conductivity!" + kBreak);
  EXPECT_EQ(a.R().EnduranceLoss, 26);  // 20 x 1.2 = 24, x 1.1 = 26.4
  EXPECT_EQ(a.R().BardingDamage, 0);
}

TEST(AreaDefences, SeverityAddsItsShareRoundedToEven) {
  struct Case {
    int damage;
    int loss;
    std::string extra;
  } cases[] = {
      {4, 4, ""},  // 0.4 rounds to nothing
      {15, 17, "The severity of the attack diminishes Spot's Endurance by a further 2!" + kBreak},
  };
  for (const Case& c : cases) {
    Arena arena;
    AreaBlow a(arena, "THRASH ABOUT");
    a.blow.Talents("|SEVERITY:100|");
    a.victim.damage = static_cast<std::int16_t>(c.damage);
    // No part is set, so the field roll is the only one scripted and the sentence names no part.
    a.Run({kNoField}, AreaDefences);
    // The loss includes the extra share, while the hit sentence keeps the plain damage: a tenth of
    // 15 is 1.5, rounded to 2, giving 17.
    EXPECT_EQ(a.R().EnduranceLoss, c.loss);
    EXPECT_EQ(a.Page(kHitsPage),
              "Spot is hit for " + std::to_string(c.damage) + " damage!" + kBreak + c.extra);
  }
}

}  // namespace
}  // namespace kv
