/*
 * Checks ReportDamage, which turns the HitList into the sentences of the hits page and sums the
 * target's Endurance loss. The fixture offers one arena and one SCRATCH blow; tests that need a
 * second case build another Blow from the same arena, which starts with a fresh record. HitList,
 * Blocked and AbsorbedBy are all indexed from 1 in the order the hits were laid. The Concussion
 * tests add dice, because a head blow can append further entries for the brain and the neck while
 * the report is being made.
 */
#include <gtest/gtest.h>

#include "breeds/part_types.h"
#include "consequence_fixture.h"

namespace kv {
namespace {

using testing::Arena;
using testing::Blow;
using testing::D;
using testing::kBreak;

class DamageReport : public ::testing::Test {
 protected:
  // Must stay above blow: members are initialised in order of declaration, and blow copies its
  // records from the arena.
  Arena arena;
  Blow blow{arena, "SCRATCH"};
  // The default empty script is for reports that should need no dice.
  void Report(std::vector<ForcedRoll> script = {}) { blow.Run(std::move(script), ReportDamage); }
};

TEST_F(DamageReport, PartsAreNamedOnceAndATotalOnlyForSeveral) {
  // Gives "tail" in the singular beside the plural "legs".
  blow.context.TD.SinglePart[part::kTail] = true;
  blow.Hit(part::kLeg, 5);
  blow.Hit(part::kLeg, 4);
  blow.Hit(part::kTail, 3);
  Report();
  EXPECT_EQ(blow.Page(kHitsPage),
            "Spot is hit in the legs and tail for a total of 12 damage!" + kBreak);
  // 5 + 4 + 3: both leg entries count, though the legs are named once.
  EXPECT_EQ(blow.M().TargetEnduranceLoss, 12);

  Blow single(arena, "SCRATCH");
  single.Hit(part::kBody, 7);
  single.Run({}, ReportDamage);
  EXPECT_EQ(single.Page(kHitsPage), "Spot is hit in the body for 7 damage!" + kBreak);
}

TEST_F(DamageReport, PassedOnPartsFollowTheStruckOnesAndTheOpenedShellIsNotNamed) {
  HitEntry& shell = blow.Hit(part::kShell, 0);
  // An entry of 0 damage that bleeds is the opened shell, which is left out of the sentence.
  shell.Bleeds = kTrue;
  // Laid before the leg but named after it, because a passed-on part follows the struck ones. Both
  // count towards the total of 9.
  blow.Hit(part::kVitalOrgan, 6).PassedOn = kTrue;
  blow.Hit(part::kLeg, 3);
  Report();
  EXPECT_EQ(blow.Page(kHitsPage),
            "Spot is hit in the legs and vital organs for a total of 9 damage!" + kBreak);
}

TEST_F(DamageReport, BlockedStrikesAreNotNamed) {
  blow.Hit(part::kLeg, 0);
  blow.Hit(part::kHead, 0);
  blow.context.Blocked[1] = true;
  blow.context.Blocked[2] = true;
  // Set by hand along with the single flags, as the test runs only the report.
  blow.context.AllBlocked = true;
  Report();
  EXPECT_EQ(blow.Page(kHitsPage), "Spot is unaffected!" + kBreak);

  // one strike of two blocked: only the other is named
  Blow half(arena, "SCRATCH");
  half.Hit(part::kHead, 0);
  half.Hit(part::kLeg, 4);
  // Index 1 is the head, the first entry laid.
  half.context.Blocked[1] = true;
  half.Run({}, ReportDamage);
  EXPECT_EQ(half.Page(kHitsPage), "Spot is hit in the legs for 4 damage!" + kBreak);
}

TEST_F(DamageReport, ADischargeCountsApartAsAdditionalDamage) {
  blow.Hit(part::kLeg, 10);
  // An entry of part type 0 has no part to name. It gets its own clause but still counts towards
  // the Endurance loss, 10 + 6 = 16.
  blow.Hit(0, 6);
  Report();
  EXPECT_EQ(blow.Page(kHitsPage),
            "Spot is hit in the legs for 10 damage, and suffers 6 additional damage!" + kBreak);
  EXPECT_EQ(blow.M().TargetEnduranceLoss, 16);

  Blow only(arena, "SCRATCH");
  // Without a struck part before it, the clause stands alone and drops "additional".
  only.Hit(0, 6);
  only.Run({}, ReportDamage);
  EXPECT_EQ(only.Page(kHitsPage), "Spot suffers 6 damage!" + kBreak);
}

TEST_F(DamageReport, AHealIsCappedAtWhatTheTargetLacksAndBringsItTo) {
  blow.T().Endurance = 48;  // of 60
  blow.T().ConditionFlags[kUnconscious] = kTrue;
  // Negative damage heals. Only 60 - 48 = 12 of the 30 can be regained, and 12 is the figure told.
  blow.Hit(0, -30);
  Report();
  EXPECT_EQ(blow.Page(kHitsPage), "Spot regains 12 Endurance!" + kBreak);
  EXPECT_EQ(blow.M().Revives, kTrue);

  // a target at full Endurance hears nothing and stays as it is
  Blow full(arena, "SCRATCH");
  full.Hit(0, -30);
  full.Run({}, ReportDamage);
  EXPECT_EQ(full.Page(kHitsPage), "");
  EXPECT_EQ(full.M().Revives, kFalse);
}

TEST_F(DamageReport, StaminaSentenceUsesTheSmallerFigure) {
  // A loss is capped at the Stamina left (9 of 15) and a gain at what is missing (40 - 30 = 10 of
  // 25). A figure of 0 gives no sentence.
  struct Case {
    int stamina;
    int loss;
    const char* text;
  } cases[] = {{9, 15, "Spot loses 9 Stamina!"},
               {0, 15, ""},
               {30, -25, "Spot regains 10 Stamina!"},
               {40, -25, ""}};
  for (const Case& c : cases) {
    Blow b(arena, "SCRATCH");
    b.T().Stamina = static_cast<std::int16_t>(c.stamina);  // of 40
    b.M().TargetStaminaLoss = static_cast<std::int16_t>(c.loss);
    b.Run({}, ReportDamage);
    EXPECT_EQ(b.Page(kHitsPage), std::string(c.text) + (*c.text ? kBreak : "")) << c.stamina;
    // The cap applies to the sentence alone; the recorded loss keeps its full figure.
    EXPECT_EQ(b.M().TargetStaminaLoss, c.loss);
  }
}

TEST_F(DamageReport, CriticalHitsAddTheirDamageOnceMoreToEndurance) {
  blow.Hit(part::kLeg, 5).Critical = kTrue;
  blow.Hit(part::kArm, 8).Critical = kTrue;
  blow.Hit(part::kBody, 2);
  Report();
  // The hits make 15, and the two critical ones count again for 5 + 8 = 13.
  EXPECT_EQ(blow.M().TargetEnduranceLoss, 28);
  EXPECT_EQ(blow.Page(kHitsPage),
            "Spot is hit in the legs, arms and body for a total of 15 damage!" + kBreak +
                "Spot is critically hit two times for a further 13 damage to her Endurance!" +
                kBreak);
  EXPECT_EQ(blow.M().HitList[1].Damage, 5);  // the part itself takes nothing more

  Blow one(arena, "SCRATCH");
  one.Hit(part::kLeg, 5).Critical = kTrue;
  one.Run({}, ReportDamage);
  EXPECT_EQ(one.Page(kHitsPage),
            "Spot is hit in the legs for 5 damage!" + kBreak +
                "Spot is critically hit for a further 5 damage to her Endurance!" + kBreak);
}

TEST_F(DamageReport, SeverityRoundsHalfToEven) {
  // At level 100 the extra is a tenth of the damage, and it is the extra that is rounded, not the
  // sum: 25 gives 2.5, rounded to 2, so 27, while 15 gives 1.5, rounded to 2, so 17.
  struct Case {
    int damage;
    int level;
    int loss;
  } cases[] = {{40, 100, 44}, {4, 100, 4}, {25, 100, 27}, {15, 100, 17}, {5, 100, 5}};
  for (const Case& c : cases) {
    Blow b(arena, "SCRATCH");
    b.Talents("|SEVERITY:" + std::to_string(c.level) + "|");
    b.Hit(part::kBody, c.damage);
    b.Run({}, ReportDamage);
    EXPECT_EQ(b.M().TargetEnduranceLoss, c.loss) << c.damage;
    const bool told = b.Page(kHitsPage).find("severity") != std::string::npos;
    // An extra that rounds to 0, as 0.5 does for a blow of 5, is not mentioned.
    EXPECT_EQ(told, c.loss > c.damage) << c.damage;
  }
  Blow b(arena, "SCRATCH");
  b.Talents("|SEVERITY:100|");
  b.Hit(part::kBody, 40);
  b.Run({}, ReportDamage);
  EXPECT_EQ(b.Page(kHitsPage),
            "Spot is hit in the body for 40 damage!" + kBreak +
                "The severity of the attack diminishes Spot's Endurance by a further 4!" + kBreak);
}

class Concussion : public DamageReport {
 protected:
  // The head's capacity sets the die for concussion and whiplash: on a D40, a blow of 30 succeeds
  // on a roll of 30 and misses on 31.
  Concussion() { blow.T().BodyTable[part::kHead].Capacity = 40; }
  HitEntry& HeadBlow(Blow& b, int damage) {
    HitEntry& hit = b.Hit(part::kHead, damage);
    hit.Concussive = kTrue;
    return hit;
  }
};

TEST_F(Concussion, AHeadBlowConcussesTheBrainBelow) {
  HeadBlow(blow, 30);
  // concussion 30 of 40, the head's cover roll (12 outer, brain 4 under
  // it) reaches the brain; whiplash rolled apart and missed
  Report({D(40, 30), D(12, 9), D(40, 31)});
  EXPECT_EQ(blow.M().HitCount, 2);
  EXPECT_EQ(blow.M().HitList[2].PartType, part::kBrain);
  // A tenth of the head blow's 30, appended as an entry of its own and added to the Endurance
  // loss.
  EXPECT_EQ(blow.M().HitList[2].Damage, 3);
  EXPECT_EQ(blow.M().HitList[2].Concussive, kTrue);
  EXPECT_EQ(blow.M().TargetEnduranceLoss, 33);
  EXPECT_EQ(blow.Page(kHitsPage),
            "Spot is hit in the head for 30 damage!" + kBreak +
                "The blow to Spot's head causes concussion to her brain for an "
                "additional 3 damage!" +
                kBreak);
}

TEST_F(Concussion, ABlowThatStaysInTheHeadGivesOnlyWhiplash) {
  HeadBlow(blow, 30);
  // The concussion roll succeeds, but a cover roll of 8 stays in the head; the brain's share of
  // the 12 starts at 9. Whiplash has its own roll and needs no cover roll.
  Report({D(40, 30), D(12, 8), D(40, 30)});
  EXPECT_EQ(blow.M().HitCount, 2);
  EXPECT_EQ(blow.M().HitList[2].PartType, part::kNeck);
  EXPECT_EQ(blow.M().HitList[2].Damage, 3);
  // The slot after the neck is still blank, so no brain entry was added.
  EXPECT_EQ(blow.M().HitList[3], HitEntry{});
  EXPECT_EQ(blow.M().TargetEnduranceLoss, 33);
  EXPECT_EQ(blow.Page(kHitsPage), "Spot is hit in the head for 30 damage!" + kBreak +
                                      "The blow to Spot's head causes whiplash to her neck for an "
                                      "additional 3 damage!" +
                                      kBreak);
}

TEST_F(Concussion, TwoHeadBlowsNameTheBrainOnceAndASmallBlowStillDealsOne) {
  HeadBlow(blow, 4);
  HeadBlow(blow, 30);
  // first: concussion (1 by the floor) and whiplash; second: concussion only
  Report({D(40, 4), D(12, 12), D(40, 1), D(40, 2), D(12, 10), D(40, 40)});
  // Two blows laid, then brain and neck from the first and brain from the second.
  EXPECT_EQ(blow.M().HitCount, 5);
  EXPECT_EQ(blow.M().TargetEnduranceLoss, 34 + 1 + 1 + 3);
  EXPECT_EQ(blow.Page(kHitsPage),
            "Spot is hit in the head for 34 damage!" + kBreak +
                "The blows to Spot's head cause concussion to her brain and whiplash "
                "to her neck for an additional 5 damage!" +
                kBreak);
}

TEST_F(Concussion, OnlyUnabsorbedConcussiveHeadBlowsAreTested) {
  HeadBlow(blow, 30);
  // The first blow is ruled out by absorption and the second by its missing Concussive mark.
  blow.context.AbsorbedBy[1] = true;
  blow.Hit(part::kHead, 30).Concussive = kFalse;
  Report();  // no draw at all
  EXPECT_EQ(blow.M().HitCount, 2);
}

TEST_F(Concussion, WithoutEarlierLossTheConcussionIsNotAdditional) {
  // Without a neck there is no whiplash roll, so the script ends after the cover roll.
  blow.context.TD.Has[part::kNeck] = false;
  HeadBlow(blow, 5);
  // Cancels the 5 of the head blow. With no net loss before it, the hit sentence gives no figure
  // and the concussion's 1 damage is not called additional.
  blow.Hit(0, -5);
  Report({D(40, 5), D(12, 9)});
  EXPECT_EQ(blow.Page(kHitsPage),
            "Spot is hit in the head!" + kBreak +
                "The blow to Spot's head causes concussion to her brain for 1 damage!" + kBreak);
}

}  // namespace
}  // namespace kv
