/*
 * Checks the built-in data of breeds 91 to 180, first by sampling single fields and then by rules
 * that hold over several breeds or states. The sampling tests pass CheckSpots rows of a breed id,
 * options for the kibbix's state, a label and the tokens expected for that label. The later tests
 * go to the data directly: one counts the conditions held in BuiltInBreeds(), the others read or
 * compare what GetBreedDetails gives for a chosen BreedVariant.
 */
#include <gtest/gtest.h>

#include <set>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_spot_check.h"
#include "breeds/part_types.h"

namespace kv {
namespace {

using namespace part;
using test::CheckSpots;
using test::VariantFrom;

// A lineage spans three consecutive ids, lineage n ending at id 3n: lineage 31 is 91 to 93 and
// lineage 40 is 118 to 120. The test names count lineages while the rows give ids.
TEST(BreedDataTest, LineagesThirtyOneToForty) {
  // A value with blanks in it is split into one string per word, so the chain (eye stalk, eye) of
  // breed 91 takes three. An empty list differs from outer=0: tucked up, breed 110 has a horn with
  // outer=0 and has=true, whereas breed 111 has an empty list and no horn at all. A chain may
  // still name a part with an empty list, as skill 13 of breed 104 does with the tentacle.
  CheckSpots({
      {91, "", "SightChain =", {"(eye", "stalk,", "eye)"}},
      {91, "", "part 32 eye stalk", {"outer=2", "eyes=2"}},
      {93, "", "PowerRating =", {"5"}},
      {93, "", "ClawStrikes =", {"3"}},
      {93, "", "BalanceChain =", {"toe"}},
      {95, "", "SenseChain =", {"(ear)"}},
      {95, "", "skill 39 ", {"rating=4"}},
      {98, "", "Flyer =", {"false"}},
      {98, "", "NaturalMoves =", {"PECK,", "POUNCE,", "POUNCE"}},
      // The divisor of the spine cost and the spines drawn are two fields.
      {99, "", "SpineDivisor =", {"15"}},
      {99, "", "SpineShots =", {"1"}},
      {99, "", "Flyer =", {"true"}},
      {99, "", "skill 51 ", {"rating=2", "chains=(spine)"}},
      {99, "", "part 44 spine", {}},
      {101, "", "part 18 venom gland", {"outer=0", "inner=2", "cover=6", "attr1=100"}},
      {102, "", "part 10 tail", {"outer=30", "count=2", "single=false"}},
      {102, "", "skill 14 ", {"rating=4", "factor=2"}},
      {103, "", "part 33 brain", {"inner=2", "cover=1"}},
      {103, "", "SpineDivisor =", {"44"}},
      {103, "", "SpineShots =", {"5"}},
      {104, "", "skill 13 ", {"rating=3", "chains=(tentacle)"}},
      {104, "", "part 8 tentacle", {}},
      {108, "", "AttrSingle =", {"3"}},
      {108, "", "part 39 tusk", {"outer=24", "attr8=50"}},
      {109, "", "part 1 body", {"outer=60"}},
      {109, "--tucked-up", "part 1 body", {"outer=40"}},
      {109, "--tucked-up", "part 5 tooth", {"outer=0", "has=true"}},
      {109, "--tucked-up", "part 18 venom gland", {"inner=1", "cover=1", "single=true"}},
      {109, "", "Aquatic =", {"true"}},
      {109, "", "VariationCount =", {"4"}},
      {110, "--tucked-up", "part 38 horn", {"outer=0", "has=true"}},
      {110, "", "part 6 head", {"outer=40", "attr7=6"}},
      {111, "", "part 38 horn", {"outer=16"}},
      {111, "--tucked-up", "part 38 horn", {}},
      {111, "--tucked-up", "part 6 head", {"outer=30", "attr3=30", "attr7=9"}},
      {111, "--tucked-up", "skill 4 ", {"rating=4", "chains=(head,", "horn)"}},
      {114, "", "ClawStrikes =", {"4"}},
      {114, "", "part 16 finger", {"outer=30", "count=10"}},
      {117, "", "skill 6 ", {"rating=5"}},
      {118, "", "NeverFalls =", {"true"}},
      {118, "", "LowSlung =", {"true"}},
      {119, "", "AttrSingle =", {"7"}},
      {120, "", "part 1 body", {"attr2=20"}},
      {120, "", "part 3 leg", {"attr2=10", "attr3=10"}},
      {120, "", "part 10 tail", {"attr2=90"}},
      {120, "", "HornStrikes =", {"3"}},
      {120, "", "TuskStrikes =", {"2"}},
  });
}

// Counts have to be read on the part that bears them. Breed 125 has eyes=1 on the body and eyes=2
// on the eye stalk; breed 139 has sphincters=2 on the head, while its sphincter part has outer=3
// and sphincters=0.
TEST(BreedDataTest, LineagesFortyOneToFifty) {
  CheckSpots({
      {121, "", "VariationCount =", {"3"}},
      {122, "", "TailKind =", {"2"}},
      {122, "", "TailClaws =", {"1"}},
      {123, "", "part 27 hand", {"attr9=28"}},
      {123, "", "part 4 arm", {}},
      {125, "", "part 1 body", {"eyes=1"}},
      {125, "", "part 32 eye stalk", {"outer=4", "eyes=2"}},
      {125, "", "SightChain =", {"(eye", "/", "eye,", "stalk)"}},
      {129, "", "Camouflage =", {"40"}},
      {133, "", "part 40 mandible", {"outer=2", "attr1=90"}},
      {134, "", "skill 52 ", {"factor=1.5"}},
      {134, "", "skill 53 ", {"chains=(-", "/", "arm,", "chela)"}},
      {135, "", "skill 23 ", {"chains=(head,", "body,", "chela)"}},
      {137, "", "TailKind =", {"1"}},
      {137, "", "part 34 club", {"outer=4", "single=true"}},
      {139, "", "part 6 head", {"sphincters=2"}},
      {139, "", "part 22 sphincter", {"outer=3", "sphincters=0"}},
      {140, "", "SlipChance =", {"6"}},
      {140, "", "skill 29 ", {"rating=3"}},
      {141, "", "AttrSingle =", {"7"}},
      {143, "", "SteeringChain =", {"tail"}},
      {143, "", "Flyer =", {"false"}},
      {143, "", "PsycheRating =", {"2"}},
      {145, "", "LowSlung =", {"true"}},
      {146, "", "LowSlung =", {"false"}},
      {146, "", "part 7 air sac", {"inner=30", "cover=1"}},
      {147, "", "part 11 eye", {"outer=2", "single=true"}},
      {148, "", "part 1 body", {"outer=0", "has=true"}},
      {148, "", "part 3 leg", {"outer=26", "single=true"}},
  });
}

// Outer, inner and cover change together with the state: withdrawing takes the eye of breed 157
// from 12, 0 and 0 to 0, 6 and 32. Breed 165 differs, as withdrawn its eye still has outer=8 and
// inner=0, and it is prone that gives outer=0, inner=8 and cover=14.
TEST(BreedDataTest, LineagesFiftyOneToFiftyFive) {
  CheckSpots({
      {151, "", "BalanceChain =", {"finger,", "fin"}},
      {151, "", "part 47 cheek", {"outer=20"}},
      {152, "", "part 17 toe", {"count=18"}},
      {153, "", "skill 27 ", {"rating=5", "chains=(cheek)"}},
      {155, "", "HornStrikes =", {"1"}},
      {156, "", "MirroredStrikes =", {"true"}},
      {157, "", "part 11 eye", {"outer=12", "inner=0", "cover=0"}},
      {157, "--withdrawn", "part 11 eye", {"outer=0", "inner=6", "cover=32"}},
      {157, "--withdrawn", "part 32 eye stalk", {"outer=4", "inner=4", "cover=14", "eyes=2"}},
      {157, "", "NeverFalls =", {"true"}},
      {158, "", "part 5 tooth", {"outer=6", "inner=0", "cover=0"}},
      {158, "--prone", "part 5 tooth", {"outer=0", "inner=6", "cover=14"}},
      {158, "--prone", "part 1 body", {"outer=0", "inner=76", "cover=14"}},
      {158, "--withdrawn --prone", "part 3 leg", {"outer=0", "inner=16", "cover=14", "count=2"}},
      {158, "--withdrawn --prone", "part 14 shell", {"outer=100"}},
      {159, "", "skill 11 ", {"factor=2"}},
      {159, "", "part 49 jaw", {"outer=16", "inner=0", "cover=0", "single=false"}},
      {159, "--prone", "part 5 tooth", {"outer=4", "inner=12", "cover=14"}},
      {159, "--prone", "part 49 jaw", {"outer=0", "inner=16", "cover=14"}},
      {159, "--withdrawn", "part 10 tail", {"outer=0", "inner=0", "has=true"}},
      {159, "--withdrawn", "part 15 tongue", {}},
      {159, "--withdrawn", "part 3 leg", {"outer=0", "inner=10", "cover=14"}},
      {160, "", "NaturalMoves =", {"BITE,", "POUNCE,", "POUNCE"}},
      {161, "", "SightChain =", {"(eye", "/", "tentacle,", "eye)"}},
      {162, "", "skill 60 ", {"chains=(leg", "/", "body,", "tail)"}},
      {163, "", "part 6 head", {"outer=4", "inner=16", "cover=14"}},
      {163, "", "part 49 jaw", {}},
      {163, "--prone", "part 6 head", {"outer=0", "inner=16"}},
      {163, "--prone", "part 11 eye", {"outer=0", "inner=4", "cover=14"}},
      {163, "--tucked-up", "part 1 body", {"outer=0", "inner=10", "cover=14"}},
      {163, "--tucked-up --prone", "part 14 shell", {"outer=36"}},
      {163, "--withdrawn", "part 15 tongue", {"inner=1", "cover=1"}},
      {164, "--tucked-up", "part 11 eye", {"outer=4", "inner=0"}},
      {164, "--withdrawn", "part 1 body", {"outer=2", "inner=7", "cover=14"}},
      {164, "--withdrawn", "part 17 toe", {"outer=8", "count=4"}},
      {164, "--withdrawn", "part 15 tongue", {"cover=1", "has=true"}},
      {164, "--withdrawn --prone", "part 14 shell", {"outer=36"}},
      {165, "--prone", "part 11 eye", {"outer=0", "inner=8", "cover=14"}},
      {165, "--prone", "part 6 head", {"outer=6", "inner=20"}},
      {165, "--withdrawn", "part 11 eye", {"outer=8", "inner=0"}},
  });
}

// The withdrawn rows pin what stays as well as what moves. The leg of breed 178 goes from outer=36
// to outer=2 with inner=20 and cover=14, but count=3 holds in both states; the shell of breed 180
// drops from 130 to 120 and keeps attr3=30.
TEST(BreedDataTest, LineagesFiftySixToSixty) {
  // Breed 175 has no eye, so its sight chain is a lone dash. The rule in breed_data_spot_test.cpp
  // that sight starts with kEye therefore cannot be stretched from breed 90 to 180.
  CheckSpots({
      {166, "", "HeatSensitive =", {"true"}},
      {166, "", "part 1 body", {"outer=120", "attr14=100"}},
      {168, "", "part 15 tongue", {"outer=3"}},
      {168, "", "part 2 wing", {"attr13=100"}},
      {168, "", "SteeringChain =", {"tail"}},
      {168, "", "Flyer =", {"true"}},
      {169, "", "ColdSensitive =", {"true"}},
      {170, "", "PiercingBeak =", {"true"}},
      {171, "", "ColdSensitive =", {"false"}},
      {174, "", "skill 60 ", {"rating=0", "chains=(leg,", "foot)"}},
      {174, "", "part 27 hand", {"outer=16", "count=1"}},
      {174, "", "part 1 body", {"attr2=100", "attr12=40"}},
      {174, "", "NaturalMoves =", {"POUNCE,", "BITE,", "SCRATCH,", "POUNCE"}},
      {175, "", "SightChain =", {"-"}},
      {175, "", "part 11 eye", {}},
      {175, "", "SenseWeight =", {"100"}},
      {175, "", "GillsPart =", {"1"}},
      {176, "", "TailKind =", {"2"}},
      {176, "", "AirBalance =", {"2"}},
      {177, "", "part 8 tentacle", {"outer=30", "attr1=90"}},
      {178, "", "part 3 leg", {"outer=36", "inner=0", "cover=0", "count=3"}},
      {178, "--withdrawn", "part 3 leg", {"outer=2", "inner=20", "cover=14", "count=3"}},
      {178, "--withdrawn", "part 6 head", {"outer=0", "inner=20", "cover=14"}},
      {178, "--withdrawn", "part 14 shell", {"outer=120", "attr6=100"}},
      {179, "--withdrawn", "part 10 tail", {"outer=0", "inner=10", "cover=14"}},
      {179, "", "part 10 tail", {"outer=30", "inner=0"}},
      {180, "", "part 14 shell", {"outer=130", "attr3=30", "attr6=100"}},
      {180, "--withdrawn", "part 14 shell", {"outer=120", "attr3=30"}},
  });
}

// The branches of each breed whose body depends on the kibbix's state, the
// closing "else" included; every other breed has none.
TEST(BreedDataTest, BranchingBreedsOfNinetyOneTo180) {
  struct Case {
    int id;
    // Two means one tested condition plus the closing else, as for breed 157, where only
    // withdrawing matters. Breed 163 has three although it reacts to three states, because tucked
    // up and withdrawn give it the same body.
    std::size_t branches;
  };
  // Filled by the first loop and read by the second, so that together they cover 91 to 180 without
  // a gap: 12 ids have a branch count and the other 78 must have no conditions.
  std::set<int> branching;
  for (const Case& c :
       {Case{109, 2}, Case{110, 2}, Case{111, 2}, Case{157, 2}, Case{158, 3}, Case{159, 3},
        Case{163, 3}, Case{164, 3}, Case{165, 2}, Case{178, 2}, Case{179, 2}, Case{180, 2}}) {
    branching.insert(c.id);
    EXPECT_EQ(BuiltInBreeds().Find(c.id)->conditions.size(), c.branches) << c.id;
  }
  for (int id = 91; id <= 180; ++id) {
    // A breed that gains a state-dependent body fails here until it is entered in the table above
    // with its branch count.
    if (!branching.count(id)) {
      EXPECT_TRUE(BuiltInBreeds().Find(id)->conditions.empty()) << id;
    }
  }
}

// Kibbix states that must give the same body: the state a breed does not
// test, and the drawn-in state winning over prone.
TEST(BreedDataTest, SameBodyForStatesABreedTreatsAlike) {
  struct Case {
    int id;
    const char* options;
    const char* same_as;
  };
  // Breed 158 withdrawn and prone equals withdrawn alone, so its withdrawn branch must win over
  // the prone one. Breed 163 treats tucked up like withdrawn, even when prone as well, while breed
  // 164 ignores tucked up and, with prone added, gives the prone body. Breeds 120 and 145 have no
  // branches, so their options must change nothing.
  const Case cases[] = {
      {109, "--withdrawn --prone --barding 1", ""},
      {111, "--tucked-up --withdrawn --prone", "--tucked-up"},
      {157, "--tucked-up --prone", ""},
      {158, "--withdrawn --prone", "--withdrawn"},
      {158, "--tucked-up", ""},
      {159, "--withdrawn --prone", "--withdrawn"},
      {163, "--tucked-up", "--withdrawn"},
      {163, "--tucked-up --prone", "--withdrawn"},
      {164, "--tucked-up", ""},
      {164, "--tucked-up --prone", "--prone"},
      {164, "--withdrawn --prone", "--withdrawn"},
      {165, "--withdrawn --tucked-up", ""},
      {178, "--tucked-up --prone", ""},
      {180, "--withdrawn --prone --tucked-up", "--withdrawn"},
      {120, "--withdrawn --prone --tucked-up --barding 1", ""},
      {145, "--withdrawn --prone --tucked-up", ""},
  };
  for (const Case& c : cases) {
    // The same comparison runs for each row, so a failure needs the id and options attached to
    // show which row it came from.
    SCOPED_TRACE(::testing::Message() << c.id << " " << c.options);
    EXPECT_EQ(GetBreedDetails(c.id, VariantFrom(c.options)),
              GetBreedDetails(c.id, VariantFrom(c.same_as)));
  }
}

// Tucking up leaves breed 110 its horn part, with outer=0 and has=true in the first test's rows,
// but takes the head's horn attribute from 6 to 0. In breed 111 the horn part itself goes. The
// attribute and Has can thus disagree about a horn, and the two breeds need separate handling.
TEST(BreedDataTest, TuckedUpBlacklickHasNoHornAttribute) {
  BreedVariant tucked_up;
  tucked_up.tucked_up = true;
  EXPECT_EQ(GetBreedDetails(110).PartAttr[kHead][attribute::kHorns], 6);
  EXPECT_EQ(GetBreedDetails(110, tucked_up).PartAttr[kHead][attribute::kHorns], 0);
  EXPECT_FALSE(GetBreedDetails(111, tucked_up).Has[kHorn]);
}

}  // namespace
}  // namespace kv
