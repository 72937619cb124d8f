/*
 * Checks the armour step and the penetration step of a blow separately, on a working state built
 * by hand with scripted dice. A test edits the breed copies, target record or turn record of a
 * BlowPhase, adds struck parts with Hit and runs one step over the hit list. The outcome is read
 * from the same state: entries, absorbed counters and report pages. Penetration tests set Bleeds
 * and AbsorbedBy, the marks armour leaves, themselves, so neither group needs the other to have
 * run.
 */
#include <gtest/gtest.h>

#include <string>

#include "blow_fixture.h"
#include "breeds/part_types.h"
#include "combat/blow_steps.h"

namespace kv {
namespace {

using testing::BlowPhase;
using testing::kBreak;

// Every armour roll of X 100 lands in 1..100; Min keeps a defence of any
// value in the way.
const ForcedRoll kInTheWay = ForcedRoll::Min();

void SetAttribute(BlowPhase& b, int part_type, int attribute, int value) {
  b.c.TD.PartAttr[part_type][attribute] = static_cast<std::uint8_t>(value);
}

TEST(Armour, PlatesAndNailsCrushingAndShatter) {
  struct Case {
    const char* name;
    bool crushing;
    std::string talents;
    int damage;
  } cases[] = {
      {"plain", false, "", 2}, {"crushing", true, "", 6}, {"shatter 50", false, "|SHATTER:50|", 3}};
  for (const Case& k : cases) {
    BlowPhase b("BODYSLAM");
    b.c.M.HardBlow = ToTruth(k.crushing);
    b.Talents(k.talents);
    SetAttribute(b, part::kBody, attribute::kBonyPlate, 50);
    b.Hit(part::kBody, 20);
    b.Entry(1).Penetration = 2;
    b.Run({ForcedRoll::Max(), kInTheWay}, ApplyArmour);  // barding 0, then the plate
    EXPECT_EQ(b.Entry(1).Damage, k.damage) << k.name;
    EXPECT_EQ(b.Entry(1).Penetration, 0) << k.name;
    EXPECT_TRUE(b.c.AbsorbedBy[1]) << k.name;
    // AbsorbedDamage keeps the full 20 that met the plate, not the part it stopped, so it is the
    // same whether 2, 3 or 6 gets through.
    EXPECT_EQ(b.c.AbsorbedDamage, 20) << k.name;
    EXPECT_EQ(b.c.AbsorbedCount, 1) << k.name;
    EXPECT_EQ(b.c.ArmourList, "bony plates, ") << k.name;
    EXPECT_EQ(b.c.M.Messages[kHitsPage], "Protected by her bony plates, ") << k.name;
  }
  BlowPhase nail("BODYSLAM");
  SetAttribute(nail, part::kBody, attribute::kHornyNail, 50);
  nail.c.TD.AttrSingle[attribute::kHornyNail] = true;
  nail.Hit(part::kBody, 20);
  // Barding and plates stand at 0 here but still take a draw each before the nail, hence three
  // rolls where the plate needed two.
  nail.Run({ForcedRoll::Max(), kInTheWay, kInTheWay}, ApplyArmour);
  EXPECT_EQ(nail.Entry(1).Damage, 2);
  EXPECT_EQ(nail.c.DefenceList, "horny nail");
}

// Lightning passes everything; electricity meets barding and hard parts.
TEST(Armour, LightningAndElectricityAgainstEachDefence) {
  struct Case {
    const char* name;
    int attribute;  // 0: a hard part
    int lightning;
    int electricity;
  } cases[] = {
      {"barding", attribute::kBardingArmour, 20, 0}, {"plates", attribute::kBonyPlate, 20, 20},
      {"nails", attribute::kHornyNail, 20, 20},      {"blubber", attribute::kBlubber, 20, 20},
      {"scales", attribute::kToughScales, 20, 20},   {"hard part", 0, 20, 20}};
  for (const Case& k : cases) {
    for (const char* move : {"THUNDERBOLT", "SHOCK"}) {
      BlowPhase b(move);
      b.c.M.Kind = kContactMove;
      if (k.attribute == 0) {
        b.c.TD.Hard[part::kBody] = true;
      } else {
        SetAttribute(b, part::kBody, k.attribute, 100);
      }
      b.Hit(part::kBody, 20);
      b.dice.ForceScript({kInTheWay, kInTheWay, kInTheWay, kInTheWay});
      ApplyArmour(b.c);
      const bool lightning = std::string(move) == "THUNDERBOLT";
      EXPECT_EQ(b.Entry(1).Damage, lightning ? k.lightning : k.electricity) << k.name << move;
      // Damage alone can't tell a hard part from a plate under electricity, as both leave 20. The
      // hard part still counts as having taken the blow, so the count is 1 there and 0 for the
      // plate.
      const bool taken =
          !lightning && (k.attribute == 0 || k.attribute == attribute::kBardingArmour);
      EXPECT_EQ(b.c.AbsorbedCount, taken ? 1 : 0) << k.name << move;
    }
  }
}

TEST(Armour, BlubberSoftensAndAHardPartStillTakesTheBlow) {
  BlowPhase b("BODYSLAM");
  SetAttribute(b, part::kBody, attribute::kBlubber, 100);
  b.c.TD.Hard[part::kBody] = true;
  b.Hit(part::kBody, 20);
  // Barding, plates and nails are rolled out of the way and the fourth draw brings in the blubber.
  // It acts before the hard body, so the body takes 12 and not 20.
  b.Run({ForcedRoll::Max(), ForcedRoll::Max(), ForcedRoll::Max(), kInTheWay}, ApplyArmour);
  EXPECT_EQ(b.Entry(1).Damage, 12);  // x 0.6, then taken in full by the hard body
  // AbsorbedBy marks an entry that armour stopped. A hard part raises the count and joins the
  // armour list without that mark, and its damage stays in the entry.
  EXPECT_FALSE(b.c.AbsorbedBy[1]);
  EXPECT_EQ(b.c.AbsorbedCount, 1);
  EXPECT_EQ(b.c.AbsorbedDamage, 12);
  EXPECT_EQ(b.c.ArmourList, "body, ");
  EXPECT_EQ(b.c.M.Messages[kHitsPage], "Protected by her blubber, ");
}

TEST(Armour, BardingAbsorbsOneStrikeWhileAChinkIsFoundOnTheNext) {
  BlowPhase b("BODYSLAM");
  b.Talents("|CHINK:100|");
  // Both strikes meet the barding. Against the chink limit of 800, Min lies within it and the
  // first strike is lost; Max lies above it and the second goes through, the last four draws
  // keeping other defences away.
  SetAttribute(b, part::kBody, attribute::kBardingArmour, 100);
  b.Hit(part::kBody, 20);
  b.Hit(part::kBody, 15);
  // Chink limit 1000 - 200: the first chink roll holds, the second finds one.
  b.Run({kInTheWay, ForcedRoll::Min(), kInTheWay, ForcedRoll::Max(), ForcedRoll::Max(),
         ForcedRoll::Max(), ForcedRoll::Max(), ForcedRoll::Max()},
        ApplyArmour);
  EXPECT_EQ(b.Entry(1).Damage, 0);
  EXPECT_TRUE(b.c.AbsorbedBy[1]);
  EXPECT_EQ(b.Entry(2).Damage, 15);
  EXPECT_EQ(b.c.M.TargetBardingDamage, 20);
  EXPECT_EQ(b.c.ArmourList, "barding, ");
  EXPECT_EQ(b.c.M.EffectSounds, "none|armour");
  EXPECT_EQ(b.c.M.Messages[kAttemptPage], "Rex finds a chink in Spot's armour!" + kBreak);
}

TEST(Armour, WithoutChinkTheBardingAlwaysHolds) {
  BlowPhase b("BODYSLAM");
  SetAttribute(b, part::kBody, attribute::kBardingArmour, 100);
  b.Hit(part::kBody, 20);
  b.Run({kInTheWay}, ApplyArmour);  // no chink draw, and plates pass the absorbed blow over
  EXPECT_EQ(b.Entry(1).Damage, 0);
}

TEST(Armour, AChinkOpensTheShellButNoOtherHardPart) {
  for (const int part_type : {part::kShell, part::kBody}) {
    BlowPhase b("BODYSLAM");
    b.Talents("|CHINK:100|");
    b.c.TD.Hard[part_type] = true;
    b.Hit(part_type, 20);
    b.Entry(1).Penetration = 1;
    b.Run({ForcedRoll::Max(), ForcedRoll::Max(), ForcedRoll::Max(), ForcedRoll::Max(),
           ForcedRoll::Max(), ForcedRoll::Max()},
          ApplyArmour);
    const bool shell = part_type == part::kShell;
    // Bleeds on a shell entry tells the next step that the shell was opened: Penetrate then
    // reports the chink and sends the damage inside. The hard body takes the blow as usual, and
    // the old Penetration is cleared in both cases.
    EXPECT_EQ(IsSet(b.Entry(1).Bleeds), shell) << part_type;
    EXPECT_EQ(b.c.AbsorbedCount, shell ? 0 : 1) << part_type;
    EXPECT_EQ(b.Entry(1).Penetration, 0) << part_type;
  }
}

TEST(Armour, FireResistanceAndPartFactorsAndMindMoves) {
  BlowPhase fire("FIREBALL");
  fire.c.M.Kind = kContactMove;
  SetAttribute(fire, part::kBody, attribute::kFireResistance, 25);
  fire.c.TD.DamageMultiplier[part::kBody] = 0.5F;
  fire.Hit(part::kBody, 20);
  fire.dice.ForceScript({ForcedRoll::Max(), ForcedRoll::Max(), ForcedRoll::Max(), ForcedRoll::Max(),
                         ForcedRoll::Max()});
  ApplyArmour(fire.c);
  EXPECT_EQ(fire.Entry(1).Damage, 8);  // 20 x 0.75 = 15, then x 0.5 = 7.5
  EXPECT_EQ(fire.c.M.Messages[kHitsPage], "Protected by her fire-resistance, ");

  BlowPhase mind("CONFUSE");
  // A factor of 0 would wipe out the 20 if it applied. This move keeps its damage and uses no draw
  // at all, hence the empty script.
  mind.c.TD.DamageMultiplier[part::kBody] = 0;
  mind.Hit(part::kBody, 20);
  mind.Run({}, ApplyArmour);
  EXPECT_EQ(mind.Entry(1).Damage, 20);
}

TEST(Penetration, SharpTeethPassOnFourBlowsAndOneFindsNothing) {
  BlowPhase b("BITE");
  // Four strikes give four picks behind the body: 10 and 10 reach the vital organ, 1 stays on the
  // body and is lost, 30 reaches the reproductive organ. The list grows from one entry to four,
  // while PenetratingHits counts the one entry pierced.
  b.c.AD.BiteStrikes = 4;
  b.c.M.Piercing = kTrue;
  b.Hit(part::kBody, 5);
  // Behind BEASTIE's body (30): 3 stay, then gland, vital organ (25), organ.
  b.Run({ForcedRoll::Max(), ForcedRoll::Of(30, 10), ForcedRoll::Of(30, 10), ForcedRoll::Of(30, 1),
         ForcedRoll::Of(30, 30)},
        Penetrate);
  ASSERT_EQ(b.c.M.HitCount, 4);
  EXPECT_EQ(b.c.M.PenetratingHits, 1);
  EXPECT_EQ(b.Entry(1).Penetration, 1);
  EXPECT_EQ(b.Entry(1).Bleeds, kTrue);
  EXPECT_EQ(b.c.M.CausesBleeding, kTrue);
  for (int k = 2; k <= 4; ++k) {
    EXPECT_EQ(b.Entry(k).Damage, 1) << k;  // 5 x 0.6 / 4 is held at 1
    EXPECT_EQ(b.Entry(k).PassedOn, kTrue) << k;
    EXPECT_EQ(b.Entry(k).Penetration, 1) << k;
  }
  EXPECT_EQ(b.Entry(2).PartType, part::kVitalOrgan);
  EXPECT_EQ(b.Entry(4).PartType, part::kReproductiveOrgan);
  EXPECT_EQ(b.c.M.Messages[kAttemptPage], "A penetrating hit!" + kBreak);
}

TEST(Penetration, TheRollDecidesUnlessTheEntryBleeds) {
  BlowPhase stays("BITE");
  stays.c.M.Piercing = kTrue;
  stays.c.M.StrikesTried = 2;
  stays.Hit(part::kBody, 10);
  stays.Run({ForcedRoll::Min()}, Penetrate);
  EXPECT_EQ(stays.c.M.PenetratingHits, 0);
  EXPECT_TRUE(stays.c.M.Messages[kAttemptPage].empty());

  BlowPhase bleeds("BODYSLAM");  // goes deeper anyway, the roll still drawn
  bleeds.c.M.StrikesTried = 2;
  bleeds.Hit(part::kBody, 10);
  bleeds.Entry(1).Bleeds = kTrue;
  bleeds.Run({ForcedRoll::Min(), ForcedRoll::Of(30, 10)}, Penetrate);
  EXPECT_EQ(bleeds.Entry(2).Damage, 6);
  EXPECT_EQ(bleeds.c.M.Messages[kAttemptPage], "A penetrating attack!" + kBreak);

  BlowPhase rigid("BITE");
  rigid.c.M.Piercing = kTrue;
  rigid.Hit(part::kHead, 10);
  rigid.Hit(part::kBody, 10);
  // The mark from the armour step keeps the body out, and the head lets nothing through either, so
  // even a piercing move draws no roll here.
  rigid.c.AbsorbedBy[2] = true;
  rigid.Run({}, Penetrate);
  EXPECT_EQ(rigid.c.M.PenetratingHits, 0);
}

TEST(Penetration, APiercedShellPassesOnNineTenthsAndTakesNothing) {
  BlowPhase b("BODYSLAM");
  b.c.TD.OuterHP[part::kShell] = 20;
  // Puts the organ behind the shell, whose 20 outer points set the die for the pick. The first
  // roll is low, but the Bleeds mark sends the blow inside regardless.
  b.c.TD.Cover[part::kVitalOrgan] = part::kShell;
  b.Hit(part::kShell, 10);
  b.Entry(1).Bleeds = kTrue;
  b.Run({ForcedRoll::Min(), ForcedRoll::Of(20, 20)}, Penetrate);
  ASSERT_EQ(b.c.M.HitCount, 2);
  // The shell differs from the body: 9 of 10 go inside rather than 6, its own entry drops to 0 and
  // the move isn't marked as causing bleeding.
  EXPECT_EQ(b.Entry(1).Damage, 0);
  EXPECT_EQ(b.Entry(1).Penetration, 0);
  EXPECT_EQ(b.Entry(2).PartType, part::kVitalOrgan);
  EXPECT_EQ(b.Entry(2).Damage, 9);
  EXPECT_EQ(b.c.M.CausesBleeding, kFalse);
  EXPECT_EQ(b.c.M.Messages[kAttemptPage],
            "Rex finds a chink in Spot's shell!" + kBreak + "A penetrating hit!" + kBreak);
}

TEST(Penetration, LightningConductsThroughBardingAndMoistSkin) {
  struct Case {
    int barding;
    std::string flags;
    int damage;
    std::string page;
  } cases[] = {
      {1, "|GREASEDUP|", 13, "Spot's barding and moist skin increase her conductivity!" + kBreak},
      {1, "", 12, "Spot's barding increases her conductivity!" + kBreak},
      {0, "|SLOBBERY|", 11, "Spot's moist skin increases her conductivity!" + kBreak},
      {0, "", 10, ""},
  };
  for (const Case& k : cases) {
    BlowPhase b("THUNDERBOLT");
    // Conductivity reads the barding of the fighter's record, not the breed's armour attribute. On
    // 10 damage it adds 2, moist skin adds 1 and both together give 13.
    b.c.T.Barding = static_cast<std::int16_t>(k.barding);
    b.c.T.Flags = k.flags;
    b.Hit(part::kBody, 10);
    b.Run({ForcedRoll::Of(60, 60)}, Penetrate);  // no nerve shock
    EXPECT_EQ(b.Entry(1).Damage, k.damage) << k.flags;
    EXPECT_EQ(b.c.M.Messages[kAttemptPage], k.page) << k.flags;
  }
  BlowPhase nerves("THUNDERBOLT");
  nerves.Hit(part::kBody, 13);
  nerves.Hit(part::kBody, 4);
  // The blocked 4 must stay out of the sum: 13 x 0.6 gives 7.8, while 17 x 0.6 would give 10.2.
  // The roll of 13 equals the unblocked damage and still reaches the nerves.
  nerves.c.Blocked[2] = true;
  nerves.Run({ForcedRoll::Of(60, 13)}, Penetrate);
  ASSERT_EQ(nerves.c.M.HitCount, 3);
  EXPECT_EQ(nerves.Entry(3).PartType, part::kNervousSystem);
  EXPECT_EQ(nerves.Entry(3).Damage, 8);  // 7.8 rounded up
}

TEST(Penetration, TheTongueAndTheLostPartsOfAnUnconsciousTarget) {
  for (const int roll : {6, 7}) {
    BlowPhase b("BODYSLAM");
    b.c.TD.Has[part::kTongue] = true;
    b.Hit(part::kTooth, 10);
    b.Run({ForcedRoll::Of(100, roll)}, Penetrate);
    ASSERT_EQ(b.c.M.HitCount, roll == 6 ? 2 : 1) << roll;
    if (roll != 6) continue;
    EXPECT_EQ(b.Entry(2).PartType, part::kTongue);
    EXPECT_EQ(b.Entry(2).Damage, 6);
    EXPECT_EQ(b.Entry(2).Penetration, 1);
    EXPECT_EQ(b.Entry(2).Concussive, kTrue);
  }
  BlowPhase out("BODYSLAM");
  out.c.T.ConditionFlags[kUnconscious] = kTrue;
  // Damage equal to capacity makes the leg a lost part; a hit on it counts for nothing on an
  // unconscious target, while the body keeps its 10.
  out.c.T.BodyTable[part::kLeg].Damage = out.c.T.BodyTable[part::kLeg].Capacity;
  out.Hit(part::kLeg, 10);
  out.Hit(part::kBody, 10);
  out.Run({}, Penetrate);
  EXPECT_EQ(out.Entry(1).Damage, 0);
  EXPECT_EQ(out.Entry(2).Damage, 10);
}

}  // namespace
}  // namespace kv
