/*
 * Samples the data of breeds 1 to 90 and then checks two rules over it. Table rows give CheckSpots
 * a breed id, options for the kibbix, a label and the tokens expected there, with an empty list
 * where the breed lacks the part. The last two tests call GetBreedDetails themselves, one for
 * where sight starts, the other for breeds that ignore the state.
 */
#include <gtest/gtest.h>

#include "breeds/breed_lookup.h"
#include "breeds/breed_spot_check.h"
#include "breeds/part_types.h"

namespace kv {
namespace {

using namespace part;
using test::CheckSpots;

// States can interact, so pairs are sampled too. The foot of breed 28 has outer=0, inner=8 and
// cover=14 when withdrawn, but outer=8 and cover=0 when also prone; withdrawn does not simply win
// here as it does for breed 158.
TEST(BreedDataTest, LineagesOneToTen) {
  // The blank ending a skill label closes the number, so that "skill 4 " is not also the start of
  // "skill 40 " or "skill 41 ". The barding number matters as well: the head of breed 4 has
  // outer=20 under barding 3 and outer=28 under barding 1.
  CheckSpots({
      {1, "", "PowerRating =", {"0"}},
      {1, "", "part 34 club", {"outer=12", "count=2", "hard=false", "multiplier=0.1"}},
      {1, "", "skill 2 ", {"rating=1", "chains=(leg,", "toe,", "foot,", "claw)"}},
      {1, "", "part 37 claw", {}},  // named in a chain, never given hit points
      {3, "", "part 34 club", {"attr3=30"}},
      {4, "--barding 3", "part 6 head", {"outer=20"}},
      {4, "--barding 3", "part 1 body", {"multiplier=1"}},
      {4, "--barding 1", "part 6 head", {"outer=28", "attr5=90"}},
      {4, "--barding 1", "part 20 neck", {"attr5=60"}},
      {4, "--barding 2", "part 1 body", {"attr5=40", "attr3=10"}},
      {6, "", "SlipChance =", {"1"}},
      {8, "", "NaturalMoves =", {"BITE,", "POUNCE,", "POUNCE"}},
      {9, "", "AttrSingle =", {"7"}},
      {9, "", "HornStrikes =", {"1"}},
      {10, "", "part 22 sphincter", {}},
      {10, "--prone", "part 22 sphincter", {"outer=16", "single=true"}},
      {12, "", "part 22 sphincter", {"outer=8", "attr1=60"}},
      {13, "", "part 1 body", {"eyes=2"}},
      {13, "", "part 6 head", {"sphincters=6"}},
      {13, "", "part 33 brain", {"inner=12", "cover=1"}},
      {16, "", "NoDefaultEyes =", {"true"}},
      {17, "", "skill 23 ", {"rating=4", "factor=2"}},
      {22, "--tucked-up", "part 3 leg", {"outer=0", "has=true"}},
      {22, "--tucked-up", "part 11 eye", {"outer=0", "inner=20", "cover=1"}},
      {23, "--prone --tucked-up", "part 4 arm", {"outer=12"}},
      {23, "--prone --tucked-up", "part 22 sphincter", {"outer=80"}},
      {23, "--prone --tucked-up", "part 17 toe", {"outer=12"}},
      {23, "--prone --tucked-up", "part 23 foot", {"outer=30"}},
      {24, "--prone", "part 26 nostril", {}},
      {24, "", "part 26 nostril", {"outer=2"}},
      {24, "", "part 1 body", {"nostrils=2"}},
      {25, "--barding 1", "skill 4 ", {"rating=4"}},
      {25, "--barding 1", "skill 20 ", {"rating=0"}},
      {25, "--barding 2", "skill 20 ", {"rating=5"}},
      {25, "", "SenseWeight =", {"20"}},
      {28, "--prone --withdrawn", "part 1 body", {"outer=20", "inner=40"}},
      {28, "--prone --withdrawn", "part 6 head", {"outer=16", "inner=12"}},
      {28, "--prone --withdrawn", "part 23 foot", {"outer=8", "cover=0"}},
      {28, "--withdrawn", "part 23 foot", {"outer=0", "inner=8", "cover=14"}},
      {29, "--withdrawn", "part 3 leg", {"outer=0", "inner=8"}},
      {29, "--prone", "part 3 leg", {"outer=2"}},
      {30, "--withdrawn", "part 35 hoof", {"outer=0", "inner=10", "cover=14"}},
      {30, "--prone", "part 11 eye", {"outer=8"}},
  });
}

TEST(BreedDataTest, LineagesElevenToTwenty) {
  // The tokens for skill 16 of breed 51 stop before the chain's closing bracket, so a list need
  // not reach the end of the value.
  CheckSpots({
      {32, "", "skill 41 ", {"factor=2"}},
      {36, "", "SteeringChain =", {"fin,", "tail"}},
      {39, "", "part 23 foot", {"outer=10", "count=1"}},
      {40, "", "part 3 leg", {"count=4"}},
      {41, "", "part 3 leg", {"count=2"}},
      {43, "", "GillsPart =", {"1"}},
      {46, "", "part 1 body", {"outer=0", "inner=0"}},
      {48, "", "skill 4 ", {"factor=3"}},
      {48, "", "SightChain =", {"(eye,", "eye", "stalk)"}},
      {49, "--withdrawn", "part 11 eye", {"outer=0", "has=true"}},
      {49, "--withdrawn", "part 20 neck", {"outer=0", "inner=10", "cover=14"}},
      {49, "--withdrawn", "part 1 body", {"inner=20"}},
      {49, "--tucked-up --prone", "part 6 head", {"outer=20", "cover=0"}},
      {51, "--withdrawn", "part 17 toe", {"outer=6", "cover=0"}},
      {51, "", "skill 16 ", {"chains=(-", "/", "arm,"}},
      {57, "", "skill 4 ", {"factor=4"}},
      {58, "", "skill 51 ", {"chains=(spine)"}},
      {58, "", "part 44 spine", {}},
      {60, "", "SpineDivisor =", {"18"}},
      {60, "", "part 6 head", {"attr7=10", "attr14=100"}},
  });
}

TEST(BreedDataTest, LineagesTwentyOneToThirty) {
  // Flyer does not follow from NaturalMoves: breed 69 has FLY HIGH there, yet Flyer is false.
  // Breeds of one lineage can differ as well, since prone gives breed 82 a sphincter with outer=2
  // but breed 84 none.
  CheckSpots({
      {62, "", "PiercingBeak =", {"true"}},
      {63, "", "TailKind =", {"2"}},
      {69, "", "Flyer =", {"false"}},
      {69, "", "NaturalMoves =", {"FLY", "HIGH"}},
      {78, "", "part 1 body", {"attr4=30"}},
      {82, "", "part 22 sphincter", {}},
      {82, "--prone", "part 22 sphincter", {"outer=2"}},
      {84, "--prone", "part 22 sphincter", {}},
      {82, "", "part 11 eye", {"outer=6"}},
      {82, "", "Camouflage =", {"15"}},
      {83, "", "Camouflage =", {"10"}},
      {84, "", "Camouflage =", {"5"}},
      {85, "", "skill 6 ", {"rating=2"}},
      {87, "", "part 1 body", {"outer=20", "attr6=30"}},
      {90, "", "part 34 club", {"hard=false", "multiplier=0.1"}},
      {90, "", "skill 40 ", {"rating=5"}},
  });
}

TEST(BreedDataTest, EveryBreedSeesWithItsEyeFirst) {
  for (int id = 1; id <= 90; ++id) {
    // The start of the chain is read at index 1 in both dimensions, not at index 0.
    EXPECT_EQ(GetBreedDetails(id).SightChain[1][1], kEye) << id;
  }
}

TEST(BreedDataTest, BreedsWithoutBranchesIgnoreTheKibbixState) {
  // A sample of the breeds without branches. An id such as 10, whose sphincter appears only in the
  // prone row, would not belong in this list.
  for (int id : {1, 12, 46, 69, 84, 90}) {
    SCOPED_TRACE(id);
    BreedVariant everything;
    // Setting the three states and a barding together needs just one comparison per breed.
    everything.tucked_up = everything.withdrawn = everything.prone = true;
    everything.barding = 1;
    EXPECT_EQ(GetBreedDetails(id, everything), GetBreedDetails(id));
  }
}

}  // namespace
}  // namespace kv
