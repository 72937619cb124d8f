/*
 * Tests the reading of the breed data notation, from text to finished record. A text is turned
 * into a catalogue, through FixtureCatalogue or BreedCatalogue::FromSources, and one side of the
 * parser is checked: that statements land in their fields, that the first matching branch is
 * applied for a given BreedVariant, or that faulty text is refused with a GameError. Values are
 * read back through GetBreedDetails, so the records compared have also been through completion.
 * Refusal comes while the catalogue is built, before any breed is looked up.
 */
#include <gtest/gtest.h>

#include <string>

#include "breeds/breed_fixture.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_notation.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "util/game_error.h"

namespace kv {
namespace {

using namespace part;

// Neighbouring values differ (strength 1, power 2, psyche 3), so that a value landing in the wrong
// field shows.
TEST(BreedNotationTest, EveryStatementReachesItsField) {
  const BreedCatalogue catalogue = test::FixtureCatalogue(R"(
# a comment line
breed 7 "SAMPLE"   # and a trailing comment
  designer "A. Designer"
  ratings strength 1, power 2, psyche 3, endurance 4, stamina 5, agility 0
  balance ground 3, air 4
  natural BITE, -, FLY HIGH
  innate ONE-LEGGED KICK
  skills 2 at 3 (leg, toe, foot, claw / - , eye stalk) factor 2.5; 26 at 4; 19 factor 0.5
  parts body 30 inner 5, attribute 2 at 80; leg 4 inner 8 x4 under shell; shell 60 paired
  parts club 12 x2 not hard multiplier 0.1; tongue present; head 10, 6 sphincters, 1 eye, 2 nostrils
  parts horn unpaired absent hard
  sight-chain (eye, eye stalk / tentacle)
  sense-chain (- / ear)
  balance-chain toe, -, tail
  steering-chain fin
  traits Flyer, ClawStrikes 3, GillsPart body, AttrSingle 7, VariationCount 4, SenseWeight 40
)");
  const BreedDetails d = GetBreedDetails(catalogue, 7);
  EXPECT_EQ(d.Name, "SAMPLE");
  EXPECT_EQ(d.DesignerCredit, "A. Designer");
  EXPECT_EQ(d.PsycheRating, 3);
  EXPECT_EQ(d.StaminaRating, 5);
  EXPECT_EQ(d.AgilityRating, 0);
  EXPECT_EQ(d.AirBalance, 4);
  EXPECT_EQ(d.NaturalMoves[1], "BITE");
  // A dash holds its slot open, so FLY HIGH stays move 3 instead of sliding to 2.
  EXPECT_EQ(d.NaturalMoves[2], "");
  EXPECT_EQ(d.NaturalMoves[3], "FLY HIGH");
  EXPECT_EQ(d.InnateMoves[1], "ONE-LEGGED KICK");
  EXPECT_EQ(d.SkillRating[kClawSkill], 3);
  // The indices are skill, chain and link. The slash starts the second chain and the dash fills
  // its first link with 0, which leaves the eye stalk at [2][2].
  EXPECT_EQ(d.LimbChain[kClawSkill][1][4], kClaw);
  EXPECT_EQ(d.LimbChain[kClawSkill][2][1], 0);
  EXPECT_EQ(d.LimbChain[kClawSkill][2][2], kEyeStalk);
  EXPECT_FLOAT_EQ(d.StrikeFactor[kClawSkill], 2.5F);
  EXPECT_EQ(d.SkillRating[kWholeBodySkill], 4);
  EXPECT_EQ(d.LimbChain[kWholeBodySkill][1][1], kBody);  // a rating alone leaves the chains
  // Skill 19 is given a factor but no rating, so the rating stays 0 while the factor is set.
  EXPECT_EQ(d.SkillRating[kPoisonSkill], 0);
  EXPECT_FLOAT_EQ(d.StrikeFactor[kPoisonSkill], 0.5F);
  EXPECT_EQ(d.OuterHP[kBody], 30);
  EXPECT_EQ(d.InnerHP[kBody], 5);
  EXPECT_EQ(d.PartAttr[kBody][2], 80);
  EXPECT_EQ(d.Cover[kLeg], kShell);
  EXPECT_FLOAT_EQ(d.Count[kLeg], 4.0F);
  EXPECT_FALSE(d.SinglePart[kShell]);
  EXPECT_FALSE(d.Hard[kClub]);
  EXPECT_FLOAT_EQ(d.DamageMultiplier[kClub], 0.1F);
  EXPECT_TRUE(d.Has[kTongue]);
  EXPECT_EQ(d.Sphincters[kHead], 6);
  EXPECT_EQ(d.Eyes[kHead], 1);
  EXPECT_EQ(d.Nostrils[kHead], 2);
  EXPECT_TRUE(d.SinglePart[kHorn]);
  EXPECT_FALSE(d.Has[kHorn]);
  EXPECT_EQ(d.SightChain[1][2], kEyeStalk);
  EXPECT_EQ(d.SightChain[2][1], kTentacle);
  // An empty first chain keeps its place, so the ear belongs to chain 2.
  EXPECT_EQ(d.SenseChain[1][1], 0);
  EXPECT_EQ(d.SenseChain[2][1], kEar);
  EXPECT_EQ(d.BalanceChain[1], kToe);
  EXPECT_EQ(d.BalanceChain[3], kTail);
  EXPECT_EQ(d.SteeringChain[1], kFin);
  EXPECT_TRUE(d.Flyer);
  EXPECT_EQ(d.ClawStrikes, 3);
  EXPECT_EQ(d.GillsPart, kBody);
  EXPECT_TRUE(d.AttrSingle[7]);
  EXPECT_EQ(d.VariationCount, 4);
  EXPECT_EQ(d.SenseWeight, 40);
}

// Branches of both kinds: overrides written over the values above them, and
// exclusive bodies ending in "else", where a branch starts from the values
// above and never sees what another branch writes.
constexpr std::string_view kBranches = R"(
breed 1 "OVERRIDES"
  designer "Test"
  parts body 40; leg 20 x2; eye 10; sphincter present
  when prone
    parts sphincter 80; leg 12
  when tucked-up or withdrawn
    parts leg 0 present; eye 0 inner 10 under body
breed 2 "EXCLUSIVE"
  designer "Test"
  parts shell 60; head under shell
  when withdrawn and not prone
    parts head inner 10; eye inner 4 under shell
  when prone
    parts head inner 16; eye inner 4 under shell
  else
    parts head 4 inner 16; eye 4
breed 3 "BARDED"
  designer "Test"
  parts body 40; head 20
  barding-type 1 toughness 3, weight 10
  barding-type 2 toughness 3, weight 15
  when barding 2
    parts head 28, attribute 5 at 90
)";

// Conditions are tried in order and at most one branch applies. Breed 1, tucked up and prone, gets
// leg 12 and not 0. Breed 2, withdrawn and prone, fails "withdrawn and not prone", so its second
// branch gives head inner 16; tucked up alone, it falls to "else" with head 4 inner 16. Breed 3
// with barding 1 or 3 matches nothing and keeps head 20.
TEST(BreedNotationTest, FirstMatchingBranchApplies) {
  const BreedCatalogue catalogue = test::FixtureCatalogue(kBranches);
  struct Case {
    int id;
    BreedVariant variant;
    int part;
    int outer;
    int inner;
  };
  const auto v = [](bool tucked, bool withdrawn, bool prone, int barding = 0) {
    BreedVariant variant;
    variant.tucked_up = tucked;
    variant.withdrawn = withdrawn;
    variant.prone = prone;
    variant.barding = barding;
    return variant;
  };
  const Case cases[] = {
      {1, v(false, false, false), kLeg, 20, 0},      {1, v(false, false, true), kLeg, 12, 0},
      {1, v(true, false, true), kLeg, 12, 0},  // prone is tested first
      {1, v(true, false, false), kLeg, 0, 0},        {1, v(false, true, false), kEye, 0, 10},
      {1, v(false, false, false), kSphincter, 0, 0}, {2, v(false, true, false), kHead, 0, 10},
      {2, v(false, true, true), kHead, 0, 16},       {2, v(false, true, true), kEye, 0, 4},
      {2, v(false, false, false), kHead, 4, 16},     {2, v(false, false, false), kEye, 4, 0},
      {2, v(true, false, false), kHead, 4, 16},      {3, v(false, false, false, 2), kHead, 28, 0},
      {3, v(false, false, false, 1), kHead, 20, 0},  {3, v(false, false, false, 3), kHead, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "breed " << c.id << " part " << c.part << " tucked " << c.variant.tucked_up
                 << " withdrawn " << c.variant.withdrawn << " prone " << c.variant.prone
                 << " barding " << c.variant.barding);
    const BreedDetails d = GetBreedDetails(catalogue, c.id, c.variant);
    EXPECT_EQ(d.OuterHP[c.part], c.outer);
    EXPECT_EQ(d.InnerHP[c.part], c.inner);
  }
  // The withdrawn body of the exclusive breed has no eye outside.
  EXPECT_EQ(GetBreedDetails(catalogue, 2, v(false, true, false)).Cover[kEye], kShell);
  // In the "else" body the eye is an outer part of 4, and the shell cover written by the other two
  // branches must not leak into it.
  EXPECT_EQ(GetBreedDetails(catalogue, 2).Cover[kEye], 0);
}

// The expected messages name the line where the fault shows, counted from 1. A missing designer
// has no line of its own, so the line that opens the breed is named instead.
TEST(BreedNotationTest, FaultsNameFileLineAndValue) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"breed 1 \"A\"\n  designer \"x\"\n  parts tial 4\n",
       "fixture.txt:3: parts: unknown part 'tial'"},
      {"breed 1 \"A\"\n  designer \"x\"\n  parts leg 4; leg 5\n",
       "fixture.txt:3: outer hit points of leg given twice (first on line 3)"},
      {"breed 1 \"A\"\n  parts leg 4\n", "fixture.txt:1: breed 1 \"A\": designer missing"},
      {"breed 1 \"A\"\n  designer \"x\"\n  when prone\n    parts leg 4\n  parts arm 2\n",
       "fixture.txt:5: 'parts' after a branch"},
      {"breed 1 \"A\"\n  designer \"x\"\n  when prone\n  else\n  when withdrawn\n",
       "fixture.txt:5: 'when' after 'else'"},
      {"breed 1 \"A\"\n  designer \"x\"\n  parts eye 4\n  when prone\n    parts eye 2\n  else\n",
       "fixture.txt:5: outer hit points of eye stands both above the branches (line 3)"},
      {"breed 1 \"A\"\n  designer \"x\"\n  when barding 1\n",
       "fixture.txt:3: when: barding 1 is not a barding-type"},
      {"breed 1 \"A\"\n  designer \"x\"\n  ratings strength 6, power 0, psyche 0, endurance 0, "
       "stamina 0, agility 0\n",
       "fixture.txt:3: ratings: strength 6 outside 0 to 5"},
      {"breed 1 \"A\"\n  designer \"x\"\n  skills 2 at 3 (leg, foot, toe, claw, arm)\n",
       "fixture.txt:3: skills: more than 4 links in a chain"},
      {"breed 1 \"A\"\n  designer \"x\"\n  skills 62 at 3\n",
       "fixture.txt:3: skills: skill 62 outside 1 to 61"},
      {"breed 1 \"A\"\n\tdesigner \"x\"\n", "fixture.txt:2: tab character"},
      {"breed 1 \"A\"\n  designer \"x\"\n  traits Flier\n",
       "fixture.txt:3: traits: unknown trait 'Flier'"},
      {"breed 262 \"A\"\n", "fixture.txt:1: breed: breed id 262 outside 1 to 261"},
      {"breed 1 A\n", "fixture.txt:1: breed: the breed name in double quotes must follow the id"},
      {"  designer \"x\"\n", "fixture.txt:1: 'designer' outside a breed block"},
      {"breed 1 \"A\"\ndesigner \"x\"\n", "fixture.txt:2: 'designer' must be indented"},
      {"breed 1 \"A\"\n  designer \"x\"\n  natural bite\n",
       "fixture.txt:3: natural: move name 'bite'"},
      {"breed 1 \"A\"\n  designer \"x\"\n  parts leg 4 inner\n",
       "fixture.txt:3: parts: inner hit points missing"},
      {"breed 1 \"A\"\n  designer \"x\"\nbreed 1 \"B\"\n  designer \"x\"\n",
       "fixture.txt:3: breed 1 already given at fixture.txt:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      test::FixtureCatalogue(c.text);
      ADD_FAILURE() << "no error";
    } catch (const GameError& error) {
      // The kind of failure is the same for all these faults. The text is searched for the
      // expected words only, so a message may say more around them.
      EXPECT_EQ(error.failure(), Failure::BadFileFormat);
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(BreedNotationTest, ABreedGivenInTwoFilesIsRefused) {
  const BreedSource sources[] = {{"one.txt", "breed 5 \"A\"\n  designer \"x\"\n"},
                                 {"two.txt", "\nbreed 5 \"B\"\n  designer \"x\"\n"}};
  try {
    BreedCatalogue::FromSources(sources);
    ADD_FAILURE() << "no error";
  } catch (const GameError& error) {
    // The whole message must match here: the place of the repeat leads and the place of the first
    // one follows.
    EXPECT_STREQ(error.what(), "two.txt:2: breed 5 already given at one.txt:1");
  }
}

}  // namespace
}  // namespace kv
