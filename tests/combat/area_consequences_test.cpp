#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area_fixture.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/body_tests.h"

namespace kv {
namespace {

using testing::AreaBlow;
using testing::Arena;
using testing::D;
using testing::kBreak;

using Script = std::vector<ForcedRoll>;

using testing::Join;

const ForcedRoll kHighest = ForcedRoll::Max();
// A coat's three rolls and the flame's roll, none of them passing.
const Script kNoFlame = {D(100, 100), D(100, 100), D(100, 100), D(100, 100)};
const Script kNoStarShield = {D(100, 100)};
const Script kNoWeapons = {kHighest};  // the accuracy roll at its highest
const Script kNoPoisonSkin = {D(100, 100)};
const Script kQuietContact = Join({kNoFlame, kNoFlame, kNoStarShield, kNoWeapons, kNoPoisonSkin});
// The move's fire finding nothing: the plain roll, then each coat's gate and
// roll, on a die of 10000 for a struck part and of 100 without one.
const Script kNoMoveFireOnPart = {D(10000, 10000), D(100, 100), D(10000, 10000), D(100, 100),
                                  D(10000, 10000), D(100, 100), D(10000, 10000)};
const Script kNoMoveFire = {D(10000, 10000), D(100, 100), D(100, 100), D(100, 100),
                            D(100, 100),     D(100, 100), D(100, 100)};
// The attacker's flame shield and flames (Endurance base 60) finding nothing.
const Script kNoAttackerFire = {D(100, 100), D(60, 60),   D(100, 100), D(100, 100), D(100, 100),
                                D(60, 60),   D(100, 100), D(100, 100), D(100, 100), D(60, 60),
                                D(100, 100), D(100, 100), D(100, 100), D(60, 60)};
const ForcedRoll kNoBlinding = D(100, 100);
const ForcedRoll kBrainUnhurt = D(4, 4);
const ForcedRoll kNoVenom = D(100, 100);

void Everywhere(BreedDetails& breed, int attribute, int percent) {
  for (int p = 1; p <= kBodyPartTypeCount; ++p) {
    breed.PartAttr[p][attribute] = static_cast<std::uint8_t>(percent);
  }
}

bool PageHolds(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

int CountOn(const std::string& page, const std::string& text) {
  int n = 0;
  for (std::size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1)) {
    ++n;
  }
  return n;
}

TEST(AreaContact, AVictimWithoutDefencesChangesNothing) {
  Arena arena;
  AreaBlow a(arena, "THRASH ABOUT");
  a.victim.part = part::kBody;
  const TurnRecord before = a.M();
  a.Run(kQuietContact, AreaContact);
  EXPECT_EQ(a.M(), before);
}

TEST(AreaContact, AChargedAttackerShocksEachVictimAndMaySendItDown) {
  Arena arena;
  arena.Rex().ConditionCounters[kElectricallyCharged] = 10;
  AreaBlow a(arena, "THRASH ABOUT");
  // the nerves take 6 of the charge of 10, the shock 16 and then stuns
  a.Run(Join({{D(60, 10), D(60, 16)}, kQuietContact}), AreaContact);
  EXPECT_EQ(a.Page(kHitsPage),
            "Rex shocks Spot for 16 damage!" + kBreak + "Spot is stunned!" + kBreak);
  EXPECT_EQ(a.R().PartDamage[part::kNervousSystem], 6);
  EXPECT_EQ(a.R().EnduranceLoss, 16);
  EXPECT_EQ(a.R().Stunned, kTrue);
  EXPECT_EQ(a.R().Down, kTrue);
  EXPECT_EQ(a.M().AttackerChargeSpent, kTrue);
  EXPECT_EQ(a.M().EffectSounds, "none|thunder");
  // a barded victim with slippery skin takes 1.01 times the charge
  a.victim.V.Barding = 1;
  a.victim.VD.Slippery = true;
  a.C().A.ConditionCounters[kElectricallyCharged] = 50;
  a.Run(Join({{D(60, 60), D(60, 60)}, kQuietContact}), AreaContact);
  EXPECT_TRUE(PageHolds(a.Page(kHitsPage), "Rex shocks Spot for 50 damage!"))
      << a.Page(kHitsPage);  // 50.5 to even
  EXPECT_EQ(a.R().EnduranceLoss, 16 + 50);
}

TEST(AreaContact, AFireShieldOfThirtySetsACoatedAttackerAlightAndThenWorsens) {
  Arena arena;
  arena.Spot().ConditionCounters[kFlameShielded] = 30;
  AreaBlow a(arena, "THRASH ABOUT");
  for (const int coat : {12, 13, 14}) Everywhere(a.C().AD, coat, 100);
  // 30 x 2 x 2 x 4 = 480: even the highest roll of 100 passes
  const Script shield = {D(100, 1), D(100, 1), D(100, 1), D(100, 100)};
  a.Run(Join({shield, kNoFlame, kNoStarShield, kNoWeapons, kNoPoisonSkin}), AreaContact);
  a.Run(Join({shield, kNoFlame, kNoStarShield, kNoWeapons, kNoPoisonSkin}), AreaContact);
  EXPECT_EQ(a.Page(kConsequencesPage), "Spot's fire shield sets Rex alight!" + kBreak +
                                           "Spot's fire shield burns Rex, worsening her flames!" +
                                           kBreak);
  EXPECT_EQ(a.M().AttackerBurningGain, 2);
  EXPECT_EQ(a.M().EffectSounds, "none|fire|fire");
}

TEST(AreaContact, ALegHitMeetsNoBackSpikesAndAtXZeroOnlySplutsWithoutAPart) {
  Arena arena;
  AreaBlow a(arena, "THRASH ABOUT");
  a.victim.VD.PartAttr[part::kBody][attribute::kSpikes] = 80;
  a.victim.part = part::kLeg;
  a.Run(Join({kNoFlame, kNoFlame, kNoStarShield, {D(0, 1) /*any accuracy*/}, kNoPoisonSkin}),
        AreaContact);
  EXPECT_EQ(a.M().EffectSounds, "none");

  // X 0: the accuracy roll is 0 without a draw, so W 0 passes it and only
  // the sound is left (the move part and the d1000 on free dice)
  AreaBlow zero(arena, "THRASH ABOUT");
  zero.C().X = 0;
  zero.victim.part = part::kLeg;
  const TurnRecord before = zero.M();
  zero.RunThenFree(Join({kNoFlame, kNoFlame, kNoStarShield}), AreaContact);
  EXPECT_EQ(zero.M().EffectSounds, "none|splut");
  EXPECT_EQ(zero.M().AttackerPartDamage, before.AttackerPartDamage);
  EXPECT_EQ(zero.Page(kConsequencesPage), "");
}

// A part 0 from the move-part pick indexes no table: the star shield and
// the weapons' covered part are skipped, their draws kept.
TEST(AreaContact, NoMovingPartMeetsAStarShieldAndSpikesWithoutHarm) {
  Arena arena;
  arena.Spot().ConditionCounters[kStarShielded] = 100;
  arena.Spot().Power = 50;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    // a beak move of a breed without a beak: the move-part pick gives 0
    Dice probe(seed);
    ASSERT_EQ(PickMovePart(testing::kBeastie, "PECK", probe), 0);
    AreaBlow a(arena, "PECK");
    a.blow.dice.Seed(seed);
    a.victim.VD.PartAttr[part::kBody][attribute::kSpikes] = 100;
    a.victim.part = part::kBody;
    a.victim.power = 40;
    a.RunThenFree(Join({kNoFlame, kNoFlame, {D(100, 1)}}), AreaContact);
    EXPECT_EQ(a.M().EffectSounds, "none|blast|splut");
    const OneBased<std::int16_t, kBodyPartTypeCount> unhurt{};
    EXPECT_EQ(a.M().AttackerPartDamage, unhurt);
    EXPECT_EQ(a.M().AttackerBardingDamage, 0);
    EXPECT_EQ(a.Page(kConsequencesPage), "");
  }
}

TEST(AreaContact, TwoChargedVictimsEachShockAndStunTheAttacker) {
  Arena arena;
  arena.Spot().ConditionCounters[kElectricallyCharged] = 100;
  arena.Fighter(2, 2) = testing::MakeFighter("Pal");
  arena.Fighter(2, 2).ConditionCounters[kElectricallyCharged] = 100;
  AreaBlow spot(arena, "THRASH ABOUT");
  AreaVictim pal;
  pal.breeder = 2;
  pal.hand = 2;
  pal.V = arena.Fighter(2, 2);
  pal.VD = spot.victim.VD;
  // the charge before its increase goes to the Endurance loss; 60 of the
  // rounded-up share to the nerves; the stun starts a fall (free dice)
  const Script shock =
      Join({kNoFlame, kNoFlame, kNoStarShield, kNoWeapons, {D(60, 60)}, {D(60, 60)}});
  spot.RunThenFree(shock, AreaContact);
  spot.blow.RunThenFree(shock, [&](ActionContext& c) { AreaContact(c, pal); });
  EXPECT_EQ(CountOn(spot.Page(kConsequencesPage), " shocks Rex for 160 damage!"), 2)
      << spot.Page(kConsequencesPage);
  EXPECT_EQ(CountOn(spot.Page(kConsequencesPage), "Rex is stunned!"), 2);
  EXPECT_EQ(spot.M().AttackerStunned, kTrue);
  EXPECT_EQ(spot.M().AttackerFalls, kTrue);
  EXPECT_GE(spot.M().AttackerEnduranceLoss, 200);
  EXPECT_EQ(spot.M().AttackerPartDamage[part::kNervousSystem], 120);
  EXPECT_EQ(spot.R().ChargeSpent, kTrue);
  EXPECT_EQ(spot.M().FighterResult[2][2].ChargeSpent, kTrue);
}

// Concussion and bleeding need no knock-down: a prone victim skips them.
const Script kNoBleeding = {D(10000, 10000)};

TEST(AreaBodyBlows, AProneOrStunnedVictimIsNotKnockedDownHere) {
  for (const bool prone : {true, false}) {
    Arena arena;
    AreaBlow a(arena, "FIRE WAVE");
    if (prone) {
      a.victim.V.ConditionFlags[kProne] = kTrue;
    } else {
      a.R().Stunned = kTrue;
      a.R().Down = kTrue;
    }
    a.R().EnduranceLoss = 80;  // above the Endurance of 60
    a.Run(kNoBleeding, AreaBodyBlows);
    EXPECT_EQ(a.Page(kConsequencesPage), "") << prone;
    EXPECT_FALSE(a.victim.knock_out_reported);
    // the knock-out is then told on page 4, with the breeder's fall
    a.Run(Join({{kNoVenom}, kNoMoveFire}), AreaMindAndFire);
    EXPECT_EQ(a.Page(kFinalStatesPage),
              "Spot is knocked out!" + kBreak + "Bob is out of the fight!" + kBreak);
    EXPECT_EQ(a.Fell(), kFellOut);
    EXPECT_EQ(a.R().Blinded, kFalse);
    EXPECT_EQ(a.R().Confused, kFalse);
  }
}

TEST(AreaBodyBlows, AKnockOutOnPageThreeIsNotToldAgain) {
  Arena arena;
  AreaBlow a(arena, "FIRE WAVE");
  a.R().EnduranceLoss = 60;
  a.Run(Join({kNoBleeding, {D(2, 1)}}), AreaBodyBlows);  // a fall of severity 0
  EXPECT_EQ(a.Page(kConsequencesPage), "Spot is knocked out!" + kBreak);
  EXPECT_EQ(a.R().Down, kTrue);
  a.Run(Join({{kNoVenom}, kNoMoveFire}), AreaMindAndFire);
  EXPECT_EQ(a.Page(kFinalStatesPage), "Bob is out of the fight!" + kBreak);
  EXPECT_EQ(a.Fell(), kFellOut);
}

TEST(AreaBodyBlows, AFlyerKnockedOutOfTheSkyFallsHard) {
  Arena arena;
  arena.Spot().ConditionFlags[kFlying] = kTrue;
  AreaBlow a(arena, "FIRE WAVE");
  a.R().EnduranceLoss = 30;
  // the sky roll within the loss, balance lost, severity 2 x 3, two impacts
  a.RunThenFree(Join({kNoBleeding, {D(60, 30), D(100, 100), D(3, 3), D(3, 1)}}), AreaBodyBlows);
  EXPECT_TRUE(PageHolds(a.Page(kConsequencesPage), "Spot is knocked out of the sky!" + kBreak))
      << a.Page(kConsequencesPage);
  EXPECT_EQ(a.R().Down, kTrue);
  // each impact 60 / 6 / 5 x 6 = 12; the same part twice counts once
  const int fall = a.R().EnduranceLoss - 30;
  EXPECT_TRUE(fall == 12 || fall == 24) << fall;
  EXPECT_TRUE(
      PageHolds(a.Page(kConsequencesPage), "Hitting the ground, Spot sustains an additional " +
                                               std::to_string(fall) + " damage to her "))
      << a.Page(kConsequencesPage);

  AreaBlow stays(arena, "FIRE WAVE");  // a good balance roll keeps it aloft
  stays.victim.VD.AirBalance = 5;
  stays.R().EnduranceLoss = 30;
  stays.Run(Join({kNoBleeding, {D(60, 30), D(100, 1)}}), AreaBodyBlows);
  EXPECT_EQ(stays.Page(kConsequencesPage),
            "Spot is almost knocked out of the sky, but manages to stay aloft!" + kBreak);
  EXPECT_EQ(stays.R().Down, kFalse);
}

TEST(AreaBodyBlows, AFallNamesEachPartOnce) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Arena arena;
    arena.Spot().ConditionFlags[kFlying] = kTrue;
    AreaBlow a(arena, "FIRE WAVE");
    a.blow.dice.Seed(seed);
    a.R().EnduranceLoss = 30;
    a.RunThenFree(Join({kNoBleeding, {D(60, 1), D(100, 100), D(3, 1), D(3, 3)}}), AreaBodyBlows);
    const std::string& page = a.Page(kConsequencesPage);
    const std::size_t from = page.find("damage to her ");
    ASSERT_NE(from, std::string::npos) << page;
    const std::string parts = page.substr(from, page.find('!', from) - from);
    for (const char* noun :
         {"body", "legs", "arms", "head", "eyes", "toes", "neck", "feet", "clubs"}) {
      EXPECT_LE(CountOn(parts, std::string(" ") + noun), 1) << parts;
    }
    // four impacts of 4 (severity 2): the total is 4 for every part named
    const int named = CountOn(parts, ", ") + CountOn(parts, " and ") + 1;
    EXPECT_EQ(a.R().EnduranceLoss - 30, 4 * named) << parts;
  }
}

TEST(AreaBodyBlows, HeadAndBrainWreckedTogetherKillTwice) {
  Arena arena;  // Bob's second kibbix is not in the match
  AreaBlow a(arena, "FIRE WAVE");
  a.R().PartDamage[part::kHead] = 12;
  a.R().PartDamage[part::kBrain] = 4;
  a.R().EnduranceLoss = 16;
  a.Run({kNoBleeding[0], D(60, 60)}, AreaBodyBlows);  // not knocked over
  EXPECT_EQ(a.Page(kConsequencesPage), "Spot's head is destroyed, killing her!" + kBreak +
                                           "Spot's brain is destroyed, killing her!" + kBreak)
      << a.Page(kConsequencesPage);
  EXPECT_EQ(a.Page(kFinalStatesPage), "Spot is dead!" + kBreak + "Bob is out of the fight!" +
                                          kBreak + "Spot is dead!" + kBreak +
                                          "Bob is out of the fight!" + kBreak);
  EXPECT_TRUE(a.victim.dead);
  EXPECT_EQ(a.Fell(), kFellDead);
}

TEST(AreaBodyBlows, KnockingOverNeedsAFallingBreedAndForce) {
  struct Case {
    bool never_falls;
    int knock_force;
    Script script;
  } cases[] = {
      {true, 60, {kNoBleeding}},               // a NoFall breed draws nothing
      {false, 0, {kNoBleeding[0], D(60, 1)}},  // no force: even the lowest roll fails
  };
  for (const Case& c : cases) {
    Arena arena;
    AreaBlow a(arena, "FIRE WAVE");
    a.victim.VD.NeverFalls = c.never_falls;
    a.M().KnockForce = static_cast<std::int16_t>(c.knock_force);
    a.Run(c.script, AreaBodyBlows);
    EXPECT_EQ(a.R().Down, kFalse);
    EXPECT_EQ(a.Page(kConsequencesPage), "");
  }
}

TEST(AreaBodyBlows, AGreasyVictimSlipsAndIsKnockedOver) {
  Arena arena;
  arena.Spot().Flags = "|GREASEDUP|GUNKY|";
  AreaBlow a(arena, "FIRE WAVE");
  a.M().KnockForce = 30;
  AddToPage(a.M(), kHitsPage, "Spot is hit for 5 damage!" + kBreak);
  a.Run(Join({kNoBleeding, {D(60, 30), D(100, 100), D(2, 1)}}), AreaBodyBlows);
  EXPECT_EQ(a.Page(kHitsPage),
            "Spot is hit for 5 damage!" + kBreak + "Slipping on her body grease and the gunk, ");
  EXPECT_EQ(a.Page(kConsequencesPage), "Spot is knocked over by the attack!" + kBreak);
  EXPECT_EQ(a.R().Down, kTrue);
}

TEST(AreaBodyBlows, APiercingBlowBleedsAndSplashesTheEyes) {
  Arena arena;
  AreaBlow a(arena, "THRASH ABOUT");
  a.M().Cut = 2;
  a.victim.part = part::kHead;  // the head carries the eyes
  a.victim.damage = 15;
  a.victim.VD.Eyes[part::kHead] = 255;
  a.blow.Talents("|CARNAGE:100|");
  a.Run({D(10000, 800), D(12, 12), D(60, 60)}, AreaBodyBlows);  // (300 + 100) x 2 = 800
  EXPECT_EQ(a.R().BleedingGain, 2);
  EXPECT_EQ(a.Page(kConsequencesPage),
            "Spot is bleeding badly from the attack..." + kBreak +
                "Blood splashes into Spot's eyes, temporarily blinding her!" + kBreak);
  EXPECT_TRUE(a.victim.blood_in_eyes);
  // the blinding itself is the next steps'
  a.Run(Join({{kNoBlinding, kBrainUnhurt, kNoVenom}, kNoMoveFireOnPart, kNoAttackerFire}),
        AreaMindAndFire);
  EXPECT_EQ(a.R().Blinded, kTrue);

  AreaBlow shielded(arena, "THRASH ABOUT");  // armour that took the blow stops it
  shielded.M().Cut = 3;
  shielded.victim.armour_struck = true;
  shielded.Run({D(60, 60)}, AreaBodyBlows);
  EXPECT_EQ(shielded.R().BleedingGain, 0);
}

// After the knock-out and confusion steps: the venom roll, then the move's
// fire with a struck part (plain, three coats of two rolls each).
TEST(AreaMindAndFire, FireWaveChancesAndASlobberyVictimHalvingThem) {
  struct Case {
    int plain_roll;
    int fur_roll;
    bool slobbery;
    int burning_gain;
  } cases[] = {
      {1800, 3600, false, 2},  // 18 x 100 in 10000 and 2 x 18 x 100 behind the gate
      {1801, 3601, false, 0},
      {900, 1800, true, 2},
      {901, 1801, true, 0},
  };
  for (const Case& c : cases) {
    Arena arena;
    if (c.slobbery) arena.Spot().Flags = "|SLOBBERY|";
    AreaBlow a(arena, "FIRE WAVE");
    a.victim.part = part::kLeg;
    a.victim.VD.PartAttr[part::kLeg][14] = 50;
    // blinding, brain, venom, plain, the fur-14 gate at 50 and its roll,
    // then the other two coats
    a.Run({kNoBlinding, kBrainUnhurt, kNoVenom, D(10000, c.plain_roll), D(100, 50),
           D(10000, c.fur_roll), D(100, 100), D(10000, 1), D(100, 100), D(10000, 1)},
          AreaMindAndFire);
    EXPECT_EQ(a.R().BurningGain, c.burning_gain) << c.plain_roll;
    EXPECT_EQ(a.Page(kConsequencesPage), c.burning_gain > 0 ? "Spot catches fire!" + kBreak : "");
  }
}

TEST(AreaMindAndFire, WithoutAStruckPartAnyHighSingePassesTheGate) {
  Arena arena;
  arena.Spot().Burning = 3;  // already burning: the flames worsen
  AreaBlow a(arena, "FIRE WAVE");
  a.M().IgniteChance = 0;
  a.M().EnergyBurn = 1;  // 1 x 100 on a die of 100
  for (const int coat : {12, 13, 14}) Everywhere(a.victim.VD, coat, 100);
  a.Run({kNoBlinding, kBrainUnhurt, kNoVenom, D(10000, 1), D(100, 100), D(100, 100), D(100, 100),
         D(100, 100), D(100, 100), D(100, 100)},
        AreaMindAndFire);
  EXPECT_EQ(a.R().BurningGain, 3);
  EXPECT_EQ(a.Page(kConsequencesPage), "Spot' flames worsen!" + kBreak);
}

TEST(AreaMindAndFire, TheAttackersFlamesAlsoBurnAKnockedOutVictim) {
  Arena arena;
  arena.Spot().ConditionFlags[kUnconscious] = kTrue;
  arena.Rex().ConditionCounters[kFlameShielded] = 100;
  AreaBlow a(arena, "THRASH ABOUT");
  Script fire = kNoAttackerFire;
  fire[0] = D(100, 100);  // the shield of 100 always passes
  a.Run(Join({{kNoVenom}, kNoMoveFire, fire}), AreaMindAndFire);
  EXPECT_EQ(a.Page(kConsequencesPage),
            "Spot is burned by Rex's flames, and catches fire!" + kBreak);
  EXPECT_EQ(a.R().BurningGain, 1);
}

TEST(AreaMindAndFire, VenomIsADieOfTheAttackersPoisonSkill) {
  Arena arena;
  arena.Rex().ConditionCounters[kVenomous] = 50;
  AreaBlow a(arena, "THRASH ABOUT");
  a.C().AD.SkillRating[kPoisonSkill] = 5;  // 100 / 100 x 5 x Prowess 10 / 5 = 10 sides
  a.Run(Join({{kNoBlinding, kBrainUnhurt, D(100, 50), D(10, 7)}, kNoMoveFire, kNoAttackerFire}),
        AreaMindAndFire);
  EXPECT_EQ(a.R().PoisonGain, 7);
  EXPECT_EQ(a.Page(kConsequencesPage), "Spot is poisoned!" + kBreak);
}

TEST(AreaMindAndFire, BrainDamageConfusesAndASecondConfusionOnlyDisobeys) {
  {
    Arena arena;  // a scream confuses through the brain alone
    AreaBlow a(arena, "PSYCHIC SCREAM");
    a.R().PartDamage[part::kBrain] = 2;
    a.Run(Join({{kNoBlinding, D(4, 2), D(100, 9), kNoVenom}, kNoMoveFire}), AreaMindAndFire);
    EXPECT_EQ(a.Page(kConsequencesPage),
              "The damage to Spot's brain causes her to become confused and disobedient!" + kBreak);
    EXPECT_EQ(a.R().Confused, kTrue);
    EXPECT_EQ(a.R().Disobedient, kTrue);
  }
  struct Case {
    std::vector<ConditionFlag> states;
    int roll;
    const char* text;
  } cases[] = {
      {{}, 10, "Spot is confused and becomes disobedient!"},
      {{}, 11, "Spot is confused!"},
      {{kConfused}, 10, "Spot becomes disobedient!"},
      {{kConfused, kComputerConfused}, 10, ""},  // made disobedient again, silently
  };
  for (const Case& c : cases) {
    Arena arena;
    for (const ConditionFlag flag : c.states) arena.Spot().ConditionFlags[flag] = kTrue;
    AreaBlow a(arena, "DANCE");
    a.Run(Join({{kNoBlinding, D(100, c.roll), kNoVenom}, kNoMoveFire, kNoAttackerFire}),
          AreaMindAndFire);
    const std::string expected = *c.text == 0 ? "" : c.text + kBreak;
    EXPECT_EQ(a.Page(kConsequencesPage), expected) << c.text;
    EXPECT_EQ(a.R().Confused, kTrue);
    EXPECT_EQ(a.R().Disobedient, c.roll <= 10 ? kTrue : kFalse) << c.text;
  }
}

TEST(AreaMindAndFire, AFlashBlindsAConsciousVictimOnThirtyInAHundred) {
  for (const int roll : {30, 31}) {
    Arena arena;
    AreaBlow a(arena, "FLASH");
    a.Run(Join({{D(100, roll), kBrainUnhurt, kNoVenom}, kNoMoveFire}), AreaMindAndFire);
    EXPECT_EQ(a.R().Blinded, roll == 30 ? kTrue : kFalse);
    EXPECT_EQ(a.Page(kConsequencesPage), roll == 30 ? "Spot is blinded!" + kBreak : "");
  }
}

}  // namespace
}  // namespace kv
