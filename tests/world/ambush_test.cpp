/*
 * Plays attacks by wild kibbix on the breeder with forced dice and checks the recorded lines and
 * the breeder's record afterwards. A helper supplies the rolls that lead up to the attack, each
 * test appends the rolls that decide it, and the fixture runs the encounter on a record set up
 * beforehand. The order of the rolls matters, since each one stands for a particular step. The
 * last tests need no dice: they apply a single blow straight to a record and check its text and
 * its effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "breeds/breed_lookup.h"
#include "model/encounter_texts/death_texts.h"
#include "model/rules/body_part_words.h"
#include "model/rules/fielding_fitness.h"
#include "util/text_file.h"
#include "world/defence_blow.h"
#include "world/encounter_fixture.h"

namespace kv::testing {
namespace {

constexpr int kDangerousBreed = 6;

// An unspotted ambush in zone 1 with the first ambush track; the pendant
// roll draws in a harmless kibbix when the breeder wears it.
std::vector<ForcedRoll> Ambushed(std::vector<ForcedRoll> after, int pendant_roll = 2) {
  // The d120 of 120 leaves the kibbix unnoticed, where the 1 in FailedAttempt lets a breeder with
  // Tracking 100 spot it. The default pendant roll of 2 draws nothing in; a test that wants the
  // pendant to act passes 1.
  std::vector<ForcedRoll> rolls = {D(30, 1),    D(2, 1), D(3, pendant_roll),
                                   D(120, 120), D(2, 1), D(6, 1)};
  rolls.insert(rolls.end(), after.begin(), after.end());
  return rolls;
}

// Looks the text up in the file the game itself resolves, so the expectation follows the data.
// value() throws when the breed has no entry, which fails the test instead of comparing with an
// empty text.
std::string DeathTextOf(EncounterFixture& f, int breed) {
  std::string text;
  for (const std::string& line : ReadTextLines(f.game.data.Resolve(kDeathTextsPath)))
    text += line + "\n";
  return FindDeathText(text, GetBreedDetails(breed).Name).value();
}

const std::string kGotAway = "SIGN Somehow, you manage to get away from the wild UNKNOWN KIBBIX.";
const std::string kBadlyHurt =
    "SIGN However, you are badly injured in the struggle. You should seek medical attention as "
    "soon as possible.";
const std::string kLucky = "SIGN By an amazing stroke of luck, you manage to escape unharmed...";
const std::string kLuckWarning =
    "SIGN You should be more careful in future, though: you can't always rely on your luck to "
    "save you.";

struct UndefendedCase {
  const char* what;
  const char* map;
  bool horse;
  bool injured;
  int luck;
  std::vector<int> d3;
  std::vector<std::string> lines;  // "<death>" stands for the breed's death text
  int luck_after;
};

// The first d3 can cost the horse, but the same 1 that does so on WORLD changes nothing in Jasper.
// A second d3 of 2 hurts a healthy breeder, while a 1 spends a point of Luck: from 3 to 2 is an
// escape. If Luck falls from 1 to 0, a third d3 decides, 2 for hurt and 1 for death. For a breeder
// already injured with Luck 0, rolls of 2, 2, 2 take Luck to -1 and kill.
TEST(Ambush, UndefendedOutcomes) {
  // The tail of a recorded line is a pair of coordinates. A breeder hurt by the second d3 gets the
  // world pair, one hurt after luck has run out gets the town pair, so the tail also tells the two
  // paths to the same injury apart.
  const std::string town = " @3,4";
  const std::string world = " @250,250";
  const UndefendedCase cases[] = {
      {"the horse is lost",
       "WORLD",
       true,
       false,
       3,
       {1},
       {"SIGN By an amazing stroke of fortune, you manage to escape unharmed..." + town,
        "SIGN Unfortunately, your horse is not so lucky, and you are forced to abandon it to the "
        "wild UNKNOWN KIBBIX!" +
            town,
        "TAKEHORSE" + town, "REDRAW" + town, "SIGN You should be more careful in future!" + town},
       3},
      {"no horse in a town",
       "Jasper",
       true,
       false,
       3,
       {1, 2},
       {"REDRAW" + world, kGotAway + world, kBadlyHurt + world, "FLAG Injured" + world},
       3},
      {"hurt",
       "WORLD",
       false,
       false,
       3,
       {2, 2},
       {"REDRAW" + world, kGotAway + world, kBadlyHurt + world, "FLAG Injured" + world},
       3},
      {"saved by luck",
       "WORLD",
       false,
       false,
       3,
       {2, 1},
       {"REDRAW" + town, kLucky + town, kLuckWarning + town},
       2},
      {"luck runs out: hurt",
       "WORLD",
       false,
       false,
       1,
       {2, 1, 2},
       {"REDRAW" + town, kGotAway + town, kBadlyHurt + town, "FLAG Injured" + town},
       0},
      {"luck runs out: death", "WORLD", false, false, 1, {2, 1, 1}, {"SIGN <death>" + town}, 0},
      {"an injured breeder out of luck dies",
       "WORLD",
       false,
       true,
       0,
       {2, 2, 2},
       {"SIGN <death>" + town},
       -1},
  };
  for (const UndefendedCase& c : cases) {
    SCOPED_TRACE(c.what);
    EncounterFixture f;
    f.wild_breed = kDangerousBreed;
    f.Breeder().MapName = c.map;
    f.Breeder().HasHorse = ToTruth(c.horse);
    f.Breeder().Luck = static_cast<std::int16_t>(c.luck);
    if (c.injured) f.Breeder().Flags = "|INJURED|";
    std::vector<ForcedRoll> after;
    for (int roll : c.d3) after.push_back(D(3, roll));
    f.Run(Ambushed(after));
    std::vector<std::string> lines = c.lines;
    // Must be read before the placeholder is replaced, as the real text no longer matches it.
    const bool dies = lines.front() == "SIGN <death>" + town;
    if (dies) lines.front() = "SIGN " + DeathTextOf(f, kDangerousBreed) + town;
    EXPECT_EQ(f.lines, lines);
    EXPECT_EQ(f.Breeder().Luck, c.luck_after);
    EXPECT_EQ(f.Breeder().HasHorse, ToTruth(c.horse));  // TAKEHORSE is the verb's to do
    EXPECT_EQ(f.game.session.QuitRequest, dies);
    EXPECT_EQ(f.Breeder().Name, dies ? "(EMPTY)" : "Ada");
    EXPECT_TRUE(f.game.platform.Input.CursorShown);
  }
}

TEST(Ambush, AHarmlessKillerAndAForgottenBreedGetTheFixedTextAndTheExplanationFollows) {
  const std::string fixed =
      "SIGN Most kibbix are not dangerous to humans, but in this case, your adversary is lethal. "
      "Your last thought as you hit the floor in a confused flash of darkening vision is that "
      "perhaps you should have been more careful, or just more lucky. @3,4";
  {
    SCOPED_TRACE("drawn in by the pendant, a known breed");
    EncounterFixture f;
    f.Breeder().Flags = "|WEARING_KIBNIPPENDANT|HELPED_WARWICK_MINE|";
    f.Breeder().KnownBreeds = "|1|";
    f.Breeder().Luck = 1;
    // Pendant roll 1 brings in the harmless kibbix; after that 2, 1, 1 with Luck 1 is the same
    // path to death as in UndefendedOutcomes.
    f.Run(Ambushed({D(3, 2), D(3, 1), D(3, 1)}, 1));
    EXPECT_EQ(f.lines, (std::vector<std::string>{
                           fixed, "REDRAW @250,250",
                           "SIGN BEASTIEs are not usually dangerous to humans. The kibnip you are "
                           "wearing probably attracted that one. @250,250"}));
    EXPECT_TRUE(f.game.session.QuitRequest);
  }
  {
    SCOPED_TRACE("a dangerous breed the death texts forgot");
    EncounterFixture f;
    // Written before the run, with a single entry under another name, so the lookup for this breed
    // finds nothing and the fixed text takes its place. No explanation follows it here.
    f.WriteText("str/death.dat", "[SOMEONE ELSE] A text for another breed.\r\n");
    f.wild_breed = kDangerousBreed;
    f.Breeder().Luck = 1;
    f.Run(Ambushed({D(3, 2), D(3, 1), D(3, 1)}));
    EXPECT_EQ(f.lines, std::vector<std::string>{fixed});
  }
}

// A dangerous wild kibbix, spotted and met, gets away from the net and attacks.
std::vector<ForcedRoll> FailedAttempt(std::vector<ForcedRoll> after) {
  // The d120 of 1 spots the kibbix, so the d6 that ends the list in Ambushed is absent, and the
  // d100 of 100 makes the catch fail. The rolls in after begin with the attack.
  std::vector<ForcedRoll> rolls = {D(30, 1), D(2, 1), D(3, 2), D(120, 1), D(2, 1), D(100, 100)};
  rolls.insert(rolls.end(), after.begin(), after.end());
  return rolls;
}

// Here the first d3 already decides, with no roll for a horse ahead of it. A 2 hurts, a 1 falls
// back on Luck, and with Luck 0 that single 1 kills. Both survivors' runs end in a redraw, while
// the death sign is the last line of its run.
TEST(Ambush, TheAttackAfterAFailedAttempt) {
  const std::string attacks = "SIGN The UNKNOWN KIBBIX attacks you! @3,4";
  const std::string spotted =
      "SIGN Do you want to encounter a wild {BOLD:TRUE}UNKNOWN KIBBIX{BOLD:FALSE}? @3,4";
  const std::string failed = "SIGN You fail to catch the UNKNOWN KIBBIX. @3,4";
  {
    SCOPED_TRACE("hurt");
    EncounterFixture f;
    f.wild_breed = kDangerousBreed;
    f.Breeder().Tracking = 100;
    f.answers = {true, true};
    f.Run(FailedAttempt({D(3, 2), D(3, 1), D(3, 1)}));
    EXPECT_EQ(f.lines, (std::vector<std::string>{spotted, failed, attacks, "REDRAW @3,4",
                                                 kGotAway + " @250,250", kBadlyHurt + " @250,250",
                                                 "FLAG Injured @250,250", "REDRAW @3,4"}));
    // This gives 43, against 37 after the lucky escape below: the last deduction is 6 for a
    // breeder who is hurt and 12 for one saved by luck.
    EXPECT_EQ(f.Breeder().Bravado, 50 - 1 - 6);
  }
  {
    SCOPED_TRACE("saved by luck");
    EncounterFixture f;
    f.wild_breed = kDangerousBreed;
    f.Breeder().Tracking = 100;
    f.Breeder().Luck = 2;
    f.answers = {true, true};
    f.Run(FailedAttempt({D(3, 1), D(3, 1), D(3, 1)}));
    EXPECT_EQ(f.Breeder().Luck, 1);
    EXPECT_EQ(f.Breeder().Bravado, 50 - 1 - 12);
    EXPECT_EQ(f.lines.back(), "REDRAW @3,4");
  }
  {
    SCOPED_TRACE("out of luck: the encounter ends at the death");
    EncounterFixture f;
    f.wild_breed = kDangerousBreed;
    f.Breeder().Tracking = 100;
    f.Breeder().Luck = 0;
    f.answers = {true, true};
    f.Run(FailedAttempt({D(3, 1)}));
    EXPECT_EQ(f.lines.back(), "SIGN " + DeathTextOf(f, kDangerousBreed) + " @3,4");
    EXPECT_EQ(f.Breeder().Name, "(EMPTY)");
    EXPECT_TRUE(f.game.session.QuitRequest);
  }
}

// The kibbix rolls a die with as many sides as its Agility, 40, and has to exceed the wild one's
// 10. An 11 defends; a 10 is a tie and leaves the breeder to be hurt.
TEST(Ambush, DefendedOnlyWhenTheAgilityRollBeatsTheWildKibbix) {
  for (const int roll : {10, 11}) {
    SCOPED_TRACE(roll);
    EncounterFixture f;
    f.wild_breed = kDangerousBreed;
    f.wild_agility = 10;
    f.GiveHand(1, 2, 8, "Pip");
    f.Breeder().Kibbix[1].Agility = 40;
    const int endurance = f.Breeder().Kibbix[1].Endurance;
    std::vector<ForcedRoll> after = {D(40, roll)};
    const bool defends = roll > 10;
    // A defended ambush takes one d3 for each of 18 frames. An undefended one goes on to the two
    // d3 rolls of 2 that hurt the breeder.
    if (defends)
      for (int frame = 1; frame <= 18; ++frame) after.push_back(D(3, 1));
    else
      after.insert(after.end(), {D(3, 2), D(3, 2)});
    f.RunLoose(Ambushed(after));
    EXPECT_EQ(f.Sent("SIGN Pip is hit "), defends);
    EXPECT_EQ(f.Sent("FLAG Injured"), !defends);
    EXPECT_EQ(f.Breeder().Kibbix[1].InMatch, kFalse);
    if (defends) {
      EXPECT_LT(f.Breeder().Kibbix[1].Endurance, endurance);
    }
  }
}

// Even the highest roll on its d40 does not let a chrysalis defend. The list still holds that
// roll, ahead of the two d3 rolls that hurt the breeder.
TEST(Ambush, AChrysalisNeverDefends) {
  EncounterFixture f;
  f.wild_breed = kDangerousBreed;
  f.GiveHand(1, 2, 8, "Pip");
  f.Breeder().Kibbix[1].Agility = 40;
  f.Breeder().Kibbix[1].Flags = "|CHRYSALIS:3|";
  f.Run(Ambushed({D(40, 40), D(3, 2), D(3, 2)}));
  EXPECT_TRUE(f.Sent("FLAG Injured"));
}

// Only a kibbix that cannot come to stays back: one knocked out cold, or one
// too badly injured to come to whatever its Endurance (a refill to its base
// lifts that above its maximum); one that has come to defends by its roll,
// however far it is from the Endurance a match needs. The player is told of
// each kibbix that stayed back, as it is, whatever the other one did.
TEST(Ambush, OnlyAKibbixThatCannotComeToStaysBackAndThePlayerIsToldOfIt) {
  // The special states are negative so that they cannot clash with a shortfall, which counts up
  // from 0. kNone is for Bruise alone: set_state has no branch for it and would take it for a
  // shortfall of -2.
  constexpr int kOutCold = -1;
  constexpr int kNone = -2;            // no second kibbix
  constexpr int kNeedsTreatment = -3;  // too badly injured to come to, refilled
  constexpr int kFit = 0;              // Endurance below its share: 0, at it
  struct Case {
    const char* what;
    int pip_short, pip_roll;        // Endurance under its share, kOutCold or kNeedsTreatment
    int bruise_short, bruise_roll;  // likewise, or kNone
    const char* defender;           // who is hit, "" for nobody
    const char* told;               // the panel's words, "" for none
  };
  const Case cases[] = {
      {"one short of its share, beating the roll", 1, 40, kNone, 0, "Pip", ""},
      {"one short of its share, failing the roll", 1, 10, kNone, 0, "", ""},
      {"out cold", kOutCold, 40, kNone, 0, "", "Pip is out cold and cannot defend you!"},
      {"out cold beside one who defends", kOutCold, 40, kFit, 40, "Bruise",
       "Pip is out cold and cannot defend you!"},
      {"out cold beside one who fails its roll", kOutCold, 40, 1, 10, "",
       "Pip is out cold and cannot defend you!"},
      {"fit beside one out cold", kFit, 40, kOutCold, 40, "Pip",
       "Bruise is out cold and cannot defend you!"},
      {"both out cold", kOutCold, 40, kOutCold, 40, "",
       "Pip and Bruise are out cold and cannot defend you!"},
      {"too badly injured, beating the roll", kNeedsTreatment, 40, kNone, 0, "",
       "Pip is too badly injured to come to and cannot defend you!"},
      {"too badly injured beside one who defends", kNeedsTreatment, 40, kFit, 40, "Bruise",
       "Pip is too badly injured to come to and cannot defend you!"},
      {"out cold beside one too badly injured", kOutCold, 40, kNeedsTreatment, 40, "",
       "Pip is out cold and Bruise is too badly injured to come to: neither can defend you!"},
      {"both too badly injured", kNeedsTreatment, 40, kNeedsTreatment, 40, "",
       "Pip and Bruise are too badly injured to come to and cannot defend you!"},
  };
  // Base Endurance 2, every part but the vital ones destroyed, refilled to
  // its base: a maximum too low to come to, above which the refill lifts it.
  const auto too_badly_injured = [](KibbixRecord& k) {
    for (int type = 1; type <= kBodyPartTypeCount; ++type)
      if (!IsVitalPart(type)) k.BodyTable[type].Damage = k.BodyTable[type].Capacity;
    k.Endurance = k.EnduranceBase = 2;
    // Confirms the setup: if the kibbix also counted as out cold, the cases for the two states
    // could not be told apart.
    EXPECT_TRUE(NeedsTreatment(k) && !IsOutCold(k));
  };
  const auto set_state = [&](KibbixRecord& k, int below) {
    if (below == kNeedsTreatment) return too_badly_injured(k);
    // FieldingEndurance is worked out from the record, so the kibbix must be in its hand before
    // this runs. A shortfall of 1 puts it one point under its share.
    k.Endurance = static_cast<std::int16_t>(below == kOutCold ? kKnockedOutEndurance
                                                              : FieldingEndurance(k) - below);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EncounterFixture f;
    f.wild_breed = kDangerousBreed;
    f.wild_agility = 10;
    f.GiveHand(1, 2, 8, "Pip");
    KibbixRecord& pip = f.Breeder().Kibbix[1];
    pip.Agility = 40;
    set_state(pip, c.pip_short);
    // Pip's agility roll goes before Bruise's, and the list has one even for a kibbix that cannot
    // defend. The rolls for the fight or the injury follow both.
    std::vector<ForcedRoll> after = {D(40, c.pip_roll)};
    if (c.bruise_short != kNone) {
      f.GiveHand(2, 2, 8, "Bruise");
      KibbixRecord& bruise = f.Breeder().Kibbix[2];
      bruise.Agility = 40;
      set_state(bruise, c.bruise_short);
      after.push_back(D(40, c.bruise_roll));
    }
    const std::string defender = c.defender;
    if (!defender.empty())
      for (int frame = 1; frame <= 18; ++frame) after.push_back(D(3, 1));
    else
      after.insert(after.end(), {D(3, 2), D(3, 2)});
    f.RunLoose(Ambushed(after));
    EXPECT_EQ(f.Sent("SIGN Pip is hit "), defender == "Pip");
    EXPECT_EQ(f.Sent("SIGN Bruise is hit "), defender == "Bruise");
    EXPECT_EQ(f.Sent("FLAG Injured"), defender.empty());
    std::vector<std::string> told;
    // Comparing the complete list of matching lines means that a repeated notice, or one for a
    // kibbix that was able to defend, fails too.
    for (const std::string& line : f.game.transcript.lines)
      if (line.find("defend you!") != std::string::npos) told.push_back(line);
    EXPECT_EQ(told, std::string(c.told).empty()
                        ? std::vector<std::string>{}
                        : std::vector<std::string>{"PANEL " + std::string(c.told)});
  }
}

// One blow to a part with Capacity 10. An ending appears when the blow brings the damage up to
// that: 2 + 8 blinds an eye, 5 + 5 in a vital part kills, and 0 + 3 adds nothing.
struct BlowCase {
  const char* what;
  int part;
  bool single;
  int damage_before;
  int damage;
  std::string ending;  // after "for <v> damage"
  bool killed;
};

// Finds the lowest part of the wanted sort. It passes over 11, the eye, whose ending is "and
// blinded" and which has a case of its own. A result of 0 means that no part matched.
int FirstPart(bool vital) {
  for (int p = 1; p <= kBodyPartTypeCount; ++p)
    if (IsVitalPart(p) == vital && p != 11) return p;
  return 0;
}

// A part already at 10 stays there and gets no ending, yet the blow still costs Endurance: 20 - 4
// leaves 16. The vital blow kills even though its 5 damage is far below the Endurance of 20.
TEST(DefenceBlow, TheTextsAndWhatTheBlowDoes) {
  const int limb = FirstPart(false);
  const int vital = FirstPart(true);
  const std::string wound = std::string(WoundWord(limb));
  const BlowCase cases[] = {
      {"a scratch", limb, false, 0, 3, "", false},
      {"an eye", 11, false, 2, 8, " and blinded", false},
      {"a paired part", limb, false, 0, 10, ", leaving them " + wound, false},
      {"a single part", limb, true, 0, 10, ", leaving it " + wound, false},
      {"a vital part", vital, true, 5, 5, " and killed", true},
      {"a part already wrecked", limb, false, 10, 4, "", false},
  };
  for (const BlowCase& c : cases) {
    SCOPED_TRACE(c.what);
    ViduzirRecord breeder;
    breeder.Kibbix[1].Name = "Pip";
    breeder.Kibbix[1].Breed = 2;
    breeder.Kibbix[1].Endurance = 20;
    // Marks the struck part as treated; a blow that does not kill has to remove this mark.
    breeder.Kibbix[1].Flags = "|HAD_FIRST_AID:" + std::to_string(c.part) + "|";
    breeder.Kibbix[1].BodyTable[c.part] = {static_cast<std::int16_t>(c.damage_before), 10};
    breeder.Kibbix[2].Name = "Moss";
    breeder.Kibbix[2].Breed = 3;
    breeder.Kibbix[2].Endurance = 30;
    BreedDetails details;
    details.SinglePart[c.part] = c.single;
    const std::string text =
        ApplyDefenceBlow(breeder, 1, details, {.part = c.part, .damage = c.damage});
    EXPECT_EQ(text, "Pip is hit in the " + std::string(BodyPartName(c.part, c.single)) + " for " +
                        std::to_string(c.damage) + " damage" + c.ending + "!&NEWLINE&&NEWLINE&");
    if (c.killed) {
      // Moss moves up untouched.
      EXPECT_EQ(breeder.Kibbix[1].Name, "Moss");
      EXPECT_EQ(breeder.Kibbix[1].Endurance, 30);
      EXPECT_EQ(breeder.Kibbix[2].Breed, 0);
    } else {
      EXPECT_EQ(breeder.Kibbix[1].Endurance, 20 - c.damage);
      EXPECT_EQ(breeder.Kibbix[1].BodyTable[c.part].Damage,
                std::min(10, c.damage_before + c.damage));
      EXPECT_EQ(breeder.Kibbix[1].Flags.find("FIRST_AID"), std::string::npos);
    }
  }
}

// With part 0 the text leaves out "in the" and a part name. Damage of 9 against Endurance 4 stops
// at 0 and does not go to -5.
TEST(DefenceBlow, ABodyWithoutOuterHitPointsLosesOnlyEndurance) {
  ViduzirRecord breeder;
  breeder.Kibbix[1].Name = "Pip";
  breeder.Kibbix[1].Breed = 2;
  breeder.Kibbix[1].Endurance = 4;
  const ViduzirRecord before = breeder;
  const std::string text = ApplyDefenceBlow(breeder, 1, BreedDetails{}, {.part = 0, .damage = 9});
  EXPECT_EQ(text, "Pip is hit for 9 damage!&NEWLINE&&NEWLINE&");
  EXPECT_EQ(breeder.Kibbix[1].Endurance, 0);
  // Puts back the one value allowed to change, so that comparing the whole record shows nothing
  // else did.
  breeder.Kibbix[1].Endurance = 4;
  EXPECT_EQ(breeder, before);
}

}  // namespace
}  // namespace kv::testing
