/*
 * Checks the phases in which a target's force field, an attacker's electric charge, the force of a
 * blow and the attacker's natural weapons change the list of hits. A BlowPhase holds the context
 * of one move; a test sets conditions on it, enters hits, and runs a single phase on forced rolls.
 * The phases share that context: a field marks strikes or the whole move as blocked, and the
 * discharge and the knock-through respect those marks. Hits that a phase adds are appended, so
 * entry 1 stays the original blow if there was one. An empty script shows that a phase ends
 * without drawing.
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

TEST(Swallowing, AFieldOfHundredAlwaysHolds) {
  BlowPhase b("SWALLOW WHOLE");
  b.c.T.ConditionCounters[kForceFielded] = 100;
  b.c.A.ConditionCounters[kElectricallyCharged] = 5;
  // The highest roll still meets a field of 100, so no luck gets the swallow through.
  const NextPhase next = b.Run({ForcedRoll::Max()}, Swallow);
  EXPECT_EQ(next, NextPhase::kContactEffects);
  EXPECT_EQ(b.c.M.Messages[kHitsPage], "Spot's forcefield protects her!" + kBreak);
  EXPECT_EQ(b.c.M.Swallows, kFalse);
  // AllBlocked is what keeps the later discharge from happening, which is why the charge of 5 must
  // still be there.
  EXPECT_TRUE(b.c.AllBlocked);
  EXPECT_EQ(b.c.M.AttackerChargeSpent, kFalse);  // the charge stays
  EXPECT_FALSE(b.c.TargetKilled);
}

TEST(Swallowing, NoFieldNeverHoldsEvenAtXZero) {
  BlowPhase b("SWALLOW WHOLE", 0);
  b.Run({}, Swallow);  // the field roll of figure 0 draws nothing
  EXPECT_TRUE(b.c.TargetKilled);
}

TEST(Swallowing, KillsAndTheBreederDropsOutWhenThePartnerCannotFight) {
  BlowPhase b("SWALLOW WHOLE");
  b.arena.Fighter(2, 2) = testing::MakeFighter("Bess");
  b.arena.Fighter(2, 2).ConditionFlags[kUnconscious] = kTrue;
  b.c.A.ConditionCounters[kElectricallyCharged] = 1;
  b.c.T.EnduranceBase = 1;
  // The field roll, then the shock reaches the nerves and stuns.
  const NextPhase next =
      b.Run({ForcedRoll::Max(), ForcedRoll::Of(1, 1), ForcedRoll::Of(1, 1)}, Swallow);
  EXPECT_EQ(next, NextPhase::kContactEffects);
  EXPECT_EQ(b.c.M.Messages[kHitsPage],
            "Rex shocks Spot for 2 damage!" + kBreak + "Spot is swallowed whole!" + kBreak);
  EXPECT_EQ(b.c.M.Messages[kConsequencesPage], "");  // the swallowing stun has no sentence
  EXPECT_EQ(b.c.M.Messages[kFinalStatesPage],
            "Spot is dead!" + kBreak + "Bob is out of the fight!" + kBreak);
  EXPECT_EQ(b.c.FellThisTurn[2][1], kFellDead);
  EXPECT_TRUE(b.c.TargetKilled);
  EXPECT_EQ(b.c.M.CrowdCheers, kTrue);
  EXPECT_EQ(b.c.M.TargetStunned, kTrue);
  // Both entries come from the discharge, 1 damage outside and 1 in the nerves, which the page
  // adds up to 2. A shock is entered as a hit but does not count as a landed strike.
  EXPECT_EQ(b.c.M.StrikesLanded, 0);
  ASSERT_EQ(b.c.M.HitCount, 2);
  EXPECT_EQ(b.Entry(1).PartType, 0);
  EXPECT_EQ(b.Entry(1).Damage, 1);
  EXPECT_EQ(b.Entry(2).PartType, part::kNervousSystem);
  EXPECT_EQ(b.Entry(2).Damage, 1);

  BlowPhase fit("SWALLOW WHOLE");
  fit.arena.Fighter(2, 2) = testing::MakeFighter("Bess");
  fit.Run({ForcedRoll::Max()}, Swallow);
  EXPECT_EQ(fit.c.M.Messages[kFinalStatesPage], "Spot is dead!" + kBreak);
}

// The swallow's strike carries the body it takes in, so the target's spikes
// have a power to turn against the swallower; a discharge is no blow, and a
// swallow the field keeps out carries nothing.
TEST(Swallowing, TheStrikeCarriesTheCapacityOfTheSwallowedBody) {
  BlowPhase b("SWALLOW WHOLE");
  b.c.T.BodyTable[part::kBody].Capacity = 47;
  b.c.T.BodyTable[part::kBody].Damage = 20;  // a wounded body is still taken in whole
  b.c.A.ConditionCounters[kElectricallyCharged] = 5;
  // Entry 1 stands for the swallow's own strike; the discharge is appended behind it.
  b.Hit(0, 0);
  // the field roll, then the shock misses the nerves and does not stun
  b.Run({ForcedRoll::Max(), ForcedRoll::Max(), ForcedRoll::Max()}, Swallow);
  ASSERT_EQ(b.c.M.HitCount, 2);
  // The full Capacity of 47 counts, not the 27 left after the damage of 20.
  EXPECT_EQ(b.Entry(1).StrikePower, 47);
  EXPECT_EQ(b.Entry(1).Damage, 0);
  EXPECT_EQ(b.Entry(2).StrikePower, 0);
  EXPECT_EQ(b.Entry(2).Damage, 5);

  BlowPhase kept_out("SWALLOW WHOLE");
  kept_out.c.T.ConditionCounters[kForceFielded] = 100;
  kept_out.Hit(0, 0);
  kept_out.Run({ForcedRoll::Max()}, Swallow);
  EXPECT_EQ(kept_out.Entry(1).StrikePower, 0);
}

TEST(ForceField, StopsOnlyStrikesWithUnabsorbedDamage) {
  BlowPhase b("BODYSLAM");
  b.c.T.ConditionCounters[kForceFielded] = 50;
  b.Hit(1, 5);
  b.Hit(1, 0);
  b.Hit(1, 7);
  b.c.AbsorbedBy[3] = true;
  // Each strike gets a roll low enough to be stopped. The first loses its 5 damage, the second has
  // none to stop, and the third was already absorbed and keeps its 7. Two strikes remain
  // unblocked, so AllBlocked stays false.
  b.Run({ForcedRoll::Min(), ForcedRoll::Min(), ForcedRoll::Min()}, BlockSingleStrikes);
  EXPECT_TRUE(b.c.Blocked[1]);
  EXPECT_FALSE(b.c.Blocked[2]);
  EXPECT_FALSE(b.c.Blocked[3]);
  EXPECT_EQ(b.Entry(1).Damage, 0);
  EXPECT_EQ(b.Entry(3).Damage, 7);
  EXPECT_FALSE(b.c.AllBlocked);
  EXPECT_EQ(b.c.M.EffectSounds, "none|forcefield2");
  EXPECT_EQ(b.c.DefenceList, "forcefield, ");

  BlowPhase all("BODYSLAM");
  all.c.T.ConditionCounters[kForceFielded] = 50;
  all.Hit(1, 5);
  all.Hit(1, 6);
  all.Run({ForcedRoll::Min(), ForcedRoll::Min()}, BlockSingleStrikes);
  EXPECT_TRUE(all.c.AllBlocked);

  BlowPhase mind("CONFUSE");
  mind.c.T.ConditionCounters[kForceFielded] = 100;
  mind.Hit(0, 5);
  // A mind move passes even a field of 100, and no roll is drawn for it.
  mind.Run({}, BlockSingleStrikes);
  EXPECT_FALSE(mind.c.AllBlocked);
}

TEST(Discharge, ShockFactorOfSkinAndBarding) {
  // Slippery skin or barding alone leaves the shock at 100; only the two together raise it. The
  // charge of 100 makes the effect of a single point of barding visible as 101.
  struct Case {
    bool slippery;
    int barding;
    int shock;
  } cases[] = {{false, 0, 100}, {true, 0, 100}, {false, 1, 100}, {true, 1, 101}};
  for (const Case& k : cases) {
    BlowPhase b("BODYSLAM");
    b.c.A.ConditionCounters[kElectricallyCharged] = 100;
    b.c.TD.Slippery = k.slippery;
    b.c.T.Barding = static_cast<std::int16_t>(k.barding);
    b.c.T.EnduranceBase = 1000;
    // The dice have as many sides as the Endurance base. Rolling 1000 of 1000 misses both the
    // nerves and the stun, so entry 1 holds the whole shock.
    b.Run({ForcedRoll::Of(1000, 1000), ForcedRoll::Of(1000, 1000)}, ElectricDischarge);
    EXPECT_EQ(b.Entry(1).Damage, k.shock);
    EXPECT_EQ(b.c.M.AttackerChargeSpent, kTrue);
    EXPECT_EQ(b.c.M.EffectSounds, "none|thunder");
    EXPECT_EQ(b.c.M.TargetStunned, kFalse);
  }
  BlowPhase blocked("BODYSLAM");
  blocked.c.A.ConditionCounters[kElectricallyCharged] = 100;
  blocked.c.AllBlocked = true;
  // With everything blocked the discharge ends before its first draw: no hit is entered and the
  // charge is kept.
  blocked.Run({}, ElectricDischarge);
  EXPECT_EQ(blocked.c.M.HitCount, 0);
  EXPECT_EQ(blocked.c.M.AttackerChargeSpent, kFalse);
}

TEST(Discharge, AFailedMoveTellsTheStunAndTheFall) {
  BlowPhase b("BODYSLAM");
  b.c.A.ConditionCounters[kElectricallyCharged] = 1;
  b.c.T.EnduranceBase = 1;
  b.c.M.MoveFailed = kTrue;
  b.dice.Seed(3);
  b.dice.ForceScript({ForcedRoll::Of(1, 1), ForcedRoll::Of(1, 1)});
  ElectricDischarge(b.c);
  // After a failed move the stun gets its sentence, unlike the stun during a swallow. Only the
  // opening is compared, because the text of the fall after it depends on further dice.
  EXPECT_TRUE(b.c.M.Messages[kConsequencesPage].starts_with("Spot is stunned!" + kBreak));
  EXPECT_EQ(b.c.M.TargetFalls, kTrue);
}

TEST(KnockThrough, AForceMovePassesThroughUntilTheResistanceHolds) {
  BlowPhase b("BODYSLAM");
  b.c.M.StrikingPart = -1;  // T's own Endurance 60 is the impact
  // The weights 30 and 32 make a die of 62. A 1 falls within the body's 30, a 40 lies beyond it
  // and picks the leg.
  b.OnlyParts({{part::kBody, 30}, {part::kLeg, 32}});
  b.Hit(part::kBody, 10);  // resistance Round(60 / 140 x 30) = 13
  // The leg (+14: 27, 60 >= 54 goes on), then the body again (+13: 40) stops.
  b.Run(
      {ForcedRoll::Of(62, 1), ForcedRoll::Of(62, 40), ForcedRoll::Of(62, 1), ForcedRoll::Of(62, 1)},
      KnockThrough);
  // The blow goes on while the impact is at least twice the summed resistance: 60 against 2 x 27 =
  // 54 passes, against 2 x 40 = 80 it stops. The body, struck already, gets no second entry.
  ASSERT_EQ(b.c.M.HitCount, 2);
  EXPECT_EQ(b.Entry(2).PartType, part::kLeg);
  EXPECT_EQ(b.Entry(2).Damage, 6);
  EXPECT_EQ(b.Entry(2).FollowThrough, kTrue);
  EXPECT_EQ(b.Entry(2).Concussive, b.Entry(1).Concussive);
}

TEST(KnockThrough, PiercingBlockedAndWeightlessBlowsStay) {
  BlowPhase piercing("BODYSLAM");
  piercing.c.M.Piercing = kTrue;
  piercing.Hit(part::kBody, 10);
  piercing.Run({}, KnockThrough);
  BlowPhase blocked("BODYSLAM");
  blocked.Hit(part::kBody, 0);
  blocked.c.Blocked[1] = true;
  blocked.Run({}, KnockThrough);
  BlowPhase bite("BITE");
  bite.Hit(part::kBody, 10);
  bite.Run({}, KnockThrough);
  // Three in total means that each blow still has just the hit entered here.
  EXPECT_EQ(piercing.c.M.HitCount + blocked.c.M.HitCount + bite.c.M.HitCount, 3);
}

TEST(KnockThrough, ABodyWithoutResistanceEndsWhenEveryPartIsStruck) {
  BlowPhase b("BODYSLAM");
  b.c.M.StrikingPart = -1;
  // For the body, 60 / 30000 x 30 = 0.06. With nothing to add up, the resistance never stops the
  // blow, and only running out of unstruck parts ends the loop.
  b.c.TD.TotalOuterHP = 30000;  // every part's share rounds to 0
  b.Hit(part::kBody, 10);
  b.dice.Seed(11);
  KnockThrough(b.c);
  EXPECT_EQ(b.c.M.HitCount, 9);  // BEASTIE's nine parts with outer hit points, each once
}

// BEASTIE kicks along leg and foot (two links).
TEST(NaturalWeapons, NamesAndNumberOfTheWeapons) {
  struct Case {
    int leg_attribute;
    bool leg_single;
    int foot_attribute;
    std::string page;
  } cases[] = {
      {attribute::kHorns, true, 0, "Rex's horn causes additional damage!" + kBreak},
      {attribute::kSpikes, false, attribute::kHorns,
       "Rex's spikes and horn cause additional damage!" + kBreak},
      {attribute::kHorns, false, 0, "Rex's horns cause additional damage!" + kBreak},
  };
  for (const Case& k : cases) {
    BlowPhase b("KICK");
    b.c.AD.PartAttr[part::kLeg][k.leg_attribute] = 100;
    b.c.AD.AttrSingle[k.leg_attribute] = k.leg_single;
    if (k.foot_attribute != 0) {
      b.c.AD.PartAttr[part::kFoot][k.foot_attribute] = 100;
      b.c.AD.AttrSingle[k.foot_attribute] = true;
    }
    b.Hit(part::kBody, 10);
    // An attribute of 100 on one of the two links gives a chance of 100 / 2 = 50, which the first
    // roll just meets. The second roll decides the bleeding.
    b.Run({ForcedRoll::Of(100, 50), ForcedRoll::Of(1000, 900)}, NaturalWeapons);
    EXPECT_EQ(b.c.M.Messages[kAttemptPage], k.page);
    EXPECT_GT(b.Entry(1).Damage, 10);
    EXPECT_EQ(b.Entry(1).Penetration, 1);
    EXPECT_EQ(b.Entry(1).Bleeds, kTrue);
    EXPECT_EQ(b.c.M.CausesBleeding, kTrue);
  }
}

TEST(NaturalWeapons, TheChanceTheMovesOwnWeaponAndTheBleedRoll) {
  BlowPhase low("KICK");
  low.c.AD.PartAttr[part::kLeg][attribute::kSpikes] = 100;  // 100 over two links
  low.Hit(part::kBody, 10);
  low.Run({ForcedRoll::Of(100, 51)}, NaturalWeapons);
  EXPECT_EQ(low.Entry(1).Damage, 10);
  EXPECT_TRUE(low.c.M.Messages[kAttemptPage].empty());

  BlowPhase claws("SCRATCH");  // a claw attack's claws are not counted again
  claws.c.AD.PartAttr[part::kLeg][attribute::kClaws] = 100;
  claws.Hit(part::kBody, 10);
  // Even the lowest roll adds nothing, so the damage stays at 10.
  claws.Run({ForcedRoll::Of(100, 1)}, NaturalWeapons);
  EXPECT_EQ(claws.Entry(1).Damage, 10);

  BlowPhase shell("KICK");  // the bleed roll is drawn on every wound
  shell.c.AD.PartAttr[part::kLeg][attribute::kSpikes] = 100;
  shell.Hit(part::kShell, 10);
  shell.Run({ForcedRoll::Of(100, 1), ForcedRoll::Of(1000, 1000)}, NaturalWeapons);
  EXPECT_EQ(shell.Entry(1).Bleeds, kFalse);
  EXPECT_EQ(shell.Entry(1).Penetration, 1);

  BlowPhase gentle("GENTLE LICK");
  gentle.Hit(0, 10);
  // The empty script is the check here: this move must not draw for natural weapons at all.
  gentle.Run({}, NaturalWeapons);
}

}  // namespace
}  // namespace kv
