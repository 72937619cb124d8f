/*
 * Checks how the damage of an action is settled on the target. SettleTargetWounds reads the hit
 * entries, the absorbed totals and the Endurance loss, and from them decides on recoil from
 * armour, destroyed parts, death, dropping out and humiliation. It writes sentences to the
 * record's pages and leaves marks such as EyeLost, TargetKilled and FellThisTurn in the context.
 * Each run scripts one roll, the one for humiliation, so the other outcomes follow from the
 * numbers alone.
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

// The HUMILIATION roll every settling draws, here a miss.
const ForcedRoll kNoHumiliation = D(10000, 10000);

// Sets up strikes stopped by armour: each gets a body hit of 0 damage, while its force goes into
// the absorbed total. The count must match the hits added here, since comparing it with all hits
// tells whether anything got through. Call it once per blow, because a second call would overwrite
// the totals but keep the earlier hits.
void Absorb(Blow& blow, std::initializer_list<int> damages) {
  int absorbed = 0;
  for (const int d : damages) {
    blow.Hit(part::kBody, 0);
    absorbed += d;
  }
  // The list ends in a separator, as if more pieces could follow. The sentence must name "barding"
  // without it.
  blow.context.ArmourList = "barding, ";
  blow.context.AbsorbedCount = static_cast<std::int16_t>(damages.size());
  blow.context.AbsorbedDamage = static_cast<std::int16_t>(absorbed);
}

// Armour hurts the part that strikes it: 30 absorbed costs Rex 9 on her claws. The damage to the
// armour is a separate figure, set by hand below, and has its own sentence on another page.
TEST(TargetWounds, ArmourHurtsAClawStrokeButNotAKick) {
  Arena arena;
  Blow claw(arena, "SCRATCH");
  Absorb(claw, {12, 9, 9});
  claw.M().TargetBardingDamage = 30;
  claw.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(claw.Page(kHitsPage), "Rex injures her claws on Spot's barding for 9 damage!" + kBreak);
  EXPECT_EQ(claw.M().AttackerPartDamage[part::kClaw], 9);
  EXPECT_EQ(claw.Page(kFinalStatesPage), "Spot's armour is hit for 30 damage!" + kBreak);

  Blow kick(arena, "KICK");
  Absorb(kick, {12, 9, 9});
  kick.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(kick.Page(kHitsPage), "");
  // Comparing with a fresh record checks every part at once, so no other part can have taken the
  // recoil instead.
  EXPECT_EQ(kick.M().AttackerPartDamage, TurnRecord{}.AttackerPartDamage);
}

// Parts are judged in the order they were hit. The legs are crippled without killing, the head
// kills, and the brain after it is no longer reported, although its damage was entered as well.
TEST(TargetWounds, TheFirstVitalPartDestroyedKillsAndEndsTheSearch) {
  Arena arena;
  Blow blow(arena, "SCRATCH");
  blow.Hit(part::kLeg, 32);
  blow.Hit(part::kHead, 12);
  blow.Hit(part::kBrain, 4);
  // This loss alone would drop Spot out. Death takes precedence, so she is reported dead and
  // marked kFellDead, not out of the fight.
  blow.M().TargetEnduranceLoss = 60;
  blow.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot's legs are crippled!" + kBreak +
                                              "Spot's head is destroyed, killing her!" + kBreak);
  // the partner of hand 2 is not in the match: Bob is out
  EXPECT_EQ(blow.Page(kFinalStatesPage),
            "Spot is dead!" + kBreak + "Bob is out of the fight!" + kBreak);
  EXPECT_TRUE(blow.context.TargetKilled);
  EXPECT_EQ(blow.context.FellThisTurn[2][1], kFellDead);
  EXPECT_EQ(blow.M().TargetFalls, kTrue);
  EXPECT_EQ(blow.M().CrowdCheers, kTrue);
}

TEST(TargetWounds, APartWreckedBeforeIsNeverReportedAgainAndAnEyeBlinds) {
  Arena arena;
  // The legs start at the damage that cripples them, so 6 more must stay silent. The two eye hits
  // of 1 add up to the eyes' capacity of 2 and are reported once.
  arena.Spot().BodyTable[part::kLeg].Damage = 32;
  Blow blow(arena, "SCRATCH");
  blow.Hit(part::kLeg, 6);
  blow.Hit(part::kEye, 1);
  blow.Hit(part::kEye, 1);
  blow.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(blow.Page(kConsequencesPage), "Spot's eyes are destroyed, blinding her!" + kBreak);
  EXPECT_TRUE(blow.context.EyeLost);
  EXPECT_FALSE(blow.context.TargetKilled);
}

// TAUNT humiliates by itself, here for 3 points despite the missed roll. The talent depends on its
// roll and gives 1 point: at 100 a roll of 100 still succeeds and 101 fails.
TEST(TargetWounds, HumiliationByTheMoveOrTheTalent) {
  Arena arena;
  Blow taunt(arena, "TAUNT");
  taunt.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(taunt.Page(kConsequencesPage), "Bob is humiliated!" + kBreak);
  EXPECT_EQ(taunt.M().Humiliation, 3);
  EXPECT_EQ(taunt.M().CrowdCheers, kTrue);

  struct Case {
    int roll;
    int points;
  } cases[] = {{100, 1}, {101, 0}};
  for (const Case& c : cases) {
    Blow talent(arena, "SCRATCH");
    talent.Talents("|HUMILIATION:100|");
    talent.Run({D(10000, c.roll)}, SettleTargetWounds);
    EXPECT_EQ(talent.M().Humiliation, c.points);
    EXPECT_EQ(talent.Page(kConsequencesPage), c.points ? "Bob is humiliated!" + kBreak : "");
  }
}

// Spot has 20 Endurance: a loss of 20 uses it up and a loss of 19 leaves her 1 and still fighting.
// Bob goes out with her only when he has no second fighter, so adding Tip removes his sentence.
TEST(TargetWounds, AnEnduranceUsedUpDropsTheTargetOut) {
  struct Case {
    int loss;
    bool partner;
    const char* page4;
  } cases[] = {
      {20, false,
       "Spot is out of the fight!&NEWLINE&&NEWLINE&Bob is out of the fight!&NEWLINE&&NEWLINE&"},
      {20, true, "Spot is out of the fight!&NEWLINE&&NEWLINE&"},
      {19, false, ""}};
  for (const Case& c : cases) {
    Arena arena;
    arena.Spot().Endurance = 20;
    if (c.partner) arena.Fighter(2, 2) = testing::MakeFighter("Tip");
    Blow blow(arena, "SCRATCH");
    blow.Hit(part::kBody, c.loss);
    blow.M().TargetEnduranceLoss = static_cast<std::int16_t>(c.loss);
    blow.Run({kNoHumiliation}, SettleTargetWounds);
    EXPECT_EQ(blow.Page(kFinalStatesPage), c.page4) << c.loss;
    EXPECT_EQ(blow.context.FellThisTurn[2][1], c.loss >= 20 ? kFellOut : 0);
  }

  // a target unconscious before the action does not drop out again
  Arena arena;
  arena.Spot().ConditionFlags[kUnconscious] = kTrue;
  Blow blow(arena, "SCRATCH");
  blow.M().TargetEnduranceLoss = 80;
  blow.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(blow.Page(kFinalStatesPage), "");
}

// Bleeding and poison need at least one strike that gets through. With two of two absorbed both
// are cleared, while one absorbed out of two keeps the poison.
TEST(TargetWounds, EveryStrikeAbsorbedStopsBleedingAndPoison) {
  Arena arena;
  Blow blow(arena, "BITE");
  Absorb(blow, {4, 4});
  blow.M().CausesBleeding = kTrue;
  blow.M().Poisons = kTrue;
  blow.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(blow.M().CausesBleeding, kFalse);
  EXPECT_EQ(blow.M().Poisons, kFalse);
  EXPECT_EQ(blow.Page(kHitsPage), "Rex injures her teeth on Spot's barding for 3 damage!" + kBreak);

  Blow through(arena, "BITE");
  Absorb(through, {4});
  through.Hit(part::kLeg, 5);
  through.M().Poisons = kTrue;
  through.Run({kNoHumiliation}, SettleTargetWounds);
  EXPECT_EQ(through.M().Poisons, kTrue);
}

}  // namespace
}  // namespace kv
