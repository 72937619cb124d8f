/*
 * Pins values of breeds 181 to 261 against the built-in catalogue. The first six tests are tables
 * of spot checks, one breed record line per row, run by CheckSpots with the kibbix options the row
 * names. The tests after them read the records from GetBreedDetails directly, for facts that span
 * several breeds or fields: what withdrawing keeps, how eyes add up, which flags a breed reads and
 * what an id past the end gives. No test depends on another, but several rows and tests describe
 * the same breed from two sides and have to change together.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_lookup.h"
#include "breeds/breed_spot_check.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"

namespace kv {
namespace {

using namespace part;
using test::CheckSpots;
using test::VariantFrom;

// Three breeds make a lineage, so lineage n covers ids 3n - 2 to 3n, and 61 to 66 are breeds 181
// to 198. Several rows hold values that do not follow from their neighbours: 197 is no Flyer
// although FLY HIGH is innate and its AirBalance is 4, 191 has NeverFalls beside a GroundBalance
// of 0, and the lone toe of 181 is not single while its lone leg and foot are.
TEST(BreedDataTest, LineagesSixtyOneToSixtySix) {
  // A row gives the breed id, the kibbix options, the start of a record line and the words
  // expected there, split at blanks. An empty word list stands for a part or skill the breed
  // lacks, as with the leg of 184. In chains a slash separates one chain from the next and a dash
  // holds an empty place. The blank that closes a label such as skill 2 keeps it apart from skill
  // 20. A part with outer=0 and has=true, like the tongue of 183, is present without outer hit
  // points.
  CheckSpots({
      // One leg, one foot and one toe, none of them counted.
      {181, "", "part 3 leg", {"outer=4", "count=1", "single=true"}},
      {181, "", "part 23 foot", {"outer=5", "count=1", "single=true"}},
      {181, "", "part 17 toe", {"outer=2", "count=1", "single=false"}},
      {181, "", "InnateMoves =", {"HIBERNATE"}},
      {181, "", "ColdSensitive =", {"true"}},
      {182, "", "SenseChain =", {"(ear)"}},
      {182, "", "part 10 tail", {"outer=20", "attr13=100"}},
      {183, "", "part 15 tongue", {"outer=0", "has=true"}},
      {183, "", "skill 37 ", {}},
      {183, "", "part 6 head", {"outer=60", "attr7=30"}},
      {183, "", "AirBalance =", {"1"}},
      {183, "", "BalanceChain =", {"toe,", "tail"}},
      // Chains may name parts the body does not have.
      {184, "", "skill 60 ", {"rating=2", "chains=(leg)"}},
      {184, "", "part 3 leg", {}},
      {184, "", "GillsPart =", {"1"}},
      {184, "", "part 1 body", {"outer=60", "attr2=70"}},
      {185, "", "skill 32 ", {"chains=(fin", "/", "fin,", "leg,", "foot,", "toe)"}},
      {186, "", "skill 32 ", {"rating=3", "chains=(fin,", "head", "arm,", "hand)"}},
      {186, "", "part 1 body", {"attr2=10"}},
      {186, "", "Dangerous =", {"true"}},
      {188, "", "skill 15 ", {"rating=2", "chains=(arm,", "club)"}},
      {188, "", "part 34 club", {}},
      {188, "", "part 17 toe", {"outer=28", "count=4", "attr10=20", "attr12=100"}},
      {189, "", "part 17 toe", {"outer=8", "count=2", "attr10=28", "attr12=100"}},
      {189, "", "part 37 claw", {"outer=40"}},
      {189, "", "ClawStrikes =", {"2"}},
      {190, "", "GroundBalance =", {"1"}},
      {190, "", "skill 61 ", {"rating=4", "chains=(body", "/", "tail", "fin)"}},
      {191, "", "GroundBalance =", {"0"}},
      {191, "", "NeverFalls =", {"true"}},
      {191, "", "PowerRating =", {"0"}},
      {192, "", "skill 37 ", {"rating=1", "chains=(tongue)"}},
      {192, "", "part 15 tongue", {}},
      {192, "", "BalanceChain =", {"tail"}},
      // No head: the brain lies under the body, one sphincter on the head.
      {193, "", "part 33 brain", {"inner=6", "cover=1"}},
      {194, "", "part 6 head", {"outer=0", "has=false", "sphincters=1"}},
      {194, "", "part 22 sphincter", {"outer=2", "single=true", "sphincters=0"}},
      {195, "", "part 1 body", {"sphincters=0"}},
      {195, "", "ClawStrikes =", {"3"}},
      {196, "", "part 16 finger", {"count=8"}},
      {196, "", "GroundBalance =", {"5"}},
      {197, "", "Flyer =", {"false"}},
      {197, "", "InnateMoves =", {"FLY", "HIGH"}},
      {197, "", "AirBalance =", {"4"}},
      {198, "", "Flyer =", {"true"}},
      {198, "", "part 16 finger", {"count=4"}},
      {198, "", "part 18 venom gland", {"outer=0", "inner=1", "cover=10", "attr1=100"}},
      {198, "", "skill 2 ", {"chains=(arm,", "hand,", "claw", "/", "leg,", "foot,", "claw)"}},
  });
}

// Breeds 199 to 210. Withdrawing in 200 and 201 is not one fixed shift from outer to inner hit
// points: the body of 200 goes from 180 outer to 10 inner under the shell, part 14, while its head
// stays at 40 inner and its teeth drop from 6 to 2. In 201 the head does lose, from 40 to 30, and
// the wings keep 10 outside. Each part therefore has its own withdrawn row.
TEST(BreedDataTest, LineagesSixtySevenToSeventy) {
  // Counts of neighbouring parts are independent: 204 has 2 legs, 4 feet and 12 toes. A skill
  // rated 0 still has its line and factor, as skill 4 of 207 with factor 4. Lineage 70 moves the
  // eyes about: 208 has two on its eye stalks, 209 two on its hands, and 210 one on the stalk with
  // a second sight chain through hand and arm. The eyes value of a part and the SightChain have to
  // name the same carrier.
  CheckSpots({
      {199, "", "InnateMoves =", {"CONSTRICT"}},
      {199, "", "skill 60 ", {"rating=1", "chains=(body,", "tail)"}},
      {200, "", "part 6 head", {"outer=0", "inner=40", "cover=14"}},
      {200, "", "part 1 body", {"outer=180", "inner=0", "cover=0"}},
      {200, "", "part 5 tooth", {"outer=6"}},
      {200, "--withdrawn", "part 1 body", {"outer=0", "inner=10", "cover=14"}},
      {200, "--withdrawn", "part 10 tail", {"outer=10", "inner=10", "cover=14"}},
      {200, "--withdrawn", "part 5 tooth", {"outer=2"}},
      {200, "--withdrawn", "part 6 head", {"inner=40", "cover=14"}},
      {201, "", "part 2 wing", {"outer=120", "inner=0", "cover=0", "count=2"}},
      {201, "", "part 6 head", {"inner=40", "cover=14"}},
      {201, "--withdrawn", "part 2 wing", {"outer=10", "inner=10", "cover=14", "count=2"}},
      {201, "--withdrawn", "part 6 head", {"inner=30", "cover=14"}},
      {201, "--withdrawn", "part 1 body", {"outer=0", "inner=10", "cover=14"}},
      {201, "--withdrawn", "part 10 tail", {"outer=0", "inner=10", "cover=14"}},
      {201, "", "Flyer =", {"true"}},
      {202, "", "part 3 leg", {"count=4"}},
      {202, "", "AgilityRating =", {"5"}},
      {203, "", "part 15 tongue", {}},
      {203, "", "LowSlung =", {"true"}},
      {203, "", "SenseChain =", {"(nostril)"}},
      {203, "", "skill 61 ", {"chains=(leg,", "foot", "/", "body,", "tail)"}},
      {204, "", "part 3 leg", {"count=2"}},
      {204, "", "part 23 foot", {"count=4"}},
      {204, "", "part 17 toe", {"count=12"}},
      {204, "", "skill 40 ", {"rating=5", "factor=1"}},
      {204, "", "part 16 finger", {}},
      {204, "", "InnateMoves =", {"FLY", "HIGH,", "BREATHE", "FIRE"}},
      {205, "", "skill 60 ", {"rating=4", "chains=(arm)"}},
      {205, "", "skill 12 ", {"chains=(beak,", "head,", "neck)"}},
      {205, "", "part 20 neck", {}},
      {205, "", "skill 9 ", {"rating=4", "factor=1"}},
      {206, "", "skill 32 ", {"rating=3", "chains=(fin,", "leg,", "foot)"}},
      {207, "", "skill 4 ", {"rating=0", "factor=4"}},
      {207, "", "skill 27 ", {"rating=0", "factor=2"}},
      {207, "", "PiercingBeak =", {"true"}},
      {207, "", "part 16 finger", {"outer=20", "count=20"}},
      {208, "", "part 3 leg", {"count=1", "single=true"}},
      {208, "", "SightChain =", {"(eye,", "eye", "stalk)"}},
      {208, "", "part 32 eye stalk", {"outer=10", "eyes=2"}},
      {209, "", "part 27 hand", {"outer=10", "eyes=2"}},
      {209, "", "skill 20 ", {"rating=4", "chains=(-,", "body)"}},
      {209, "", "SightChain =", {"(eye,", "hand,", "arm)"}},
      {210, "", "part 32 eye stalk", {"outer=10", "eyes=1"}},
      {210, "", "part 3 leg", {"count=2", "single=false"}},
      {210, "", "SightChain =", {"(eye,", "eye", "stalk", "/", "hand,", "arm)"}},
  });
}

// Breeds 211 to 228. In lineage 75 the factor of the tail skill follows the number of tails: 221
// has 3 tails and factor 3 for skill 55, 222 has 9 tails and factor 9. A change to a tail count
// needs the factor changed with it. Eyes may be recorded on a part that is not there, as in 215,
// where the head has 9 and the absent eye stalk 5.
TEST(BreedDataTest, LineagesSeventyOneToSeventySix) {
  // Withdrawn shells can gain while the body loses: in 217 the shell rises from 40 to 44 and the
  // body falls from 30 to 22. The total of 66 for a withdrawn 223 is 6 on the body and the
  // remaining 60 on the shell, so changing either part breaks that row as well. Skill 3 of 226 has
  // factor 0.5, so factors may lie below 1. Its horn is single with one strike, while 228 has
  // three strikes and no skill 3 at all.
  CheckSpots({
      {211, "", "skill 60 ", {"rating=0", "chains=(body)"}},
      {211, "", "skill 39 ", {"rating=3", "factor=1"}},
      {211, "", "Camouflage =", {"9"}},
      {211, "", "NeverFalls =", {"true"}},
      {212, "", "part 7 air sac", {"inner=20", "cover=1"}},
      {213, "", "Camouflage =", {"18"}},
      {213, "", "InnateMoves =", {"POISON,", "VENOM,", "POISON", "SQUIRT"}},
      {214, "", "part 7 air sac", {"inner=20", "cover=6"}},
      {215, "", "part 6 head", {"eyes=9"}},
      {215, "", "part 32 eye stalk", {"outer=0", "has=false", "eyes=5"}},
      {216, "", "part 6 head", {"eyes=255"}},
      {216, "", "part 32 eye stalk", {"outer=0", "has=false", "eyes=255"}},
      {216, "", "part 1 body", {"eyes=0"}},
      {216, "", "skill 11 ", {"chains=(tooth,", "tail)"}},
      // Lineage 73: no head, no eye, no senses.
      {217, "", "SightChain =", {"-"}},
      {217, "", "part 6 head", {}},
      {217, "", "part 11 eye", {}},
      {217, "", "SenseWeight =", {"100"}},
      {217, "", "part 35 hoof", {"outer=6", "inner=0", "cover=0", "count=4"}},
      {217, "", "part 14 shell", {"outer=40"}},
      {217, "", "part 1 body", {"inner=30", "cover=14"}},
      {217, "--withdrawn", "part 35 hoof", {"outer=0", "inner=6", "cover=14"}},
      {217, "--withdrawn", "part 3 leg", {"outer=8", "inner=12", "cover=14"}},
      {217, "--withdrawn", "part 14 shell", {"outer=44"}},
      {217, "--withdrawn", "part 1 body", {"inner=22", "cover=14"}},
      {218, "", "NaturalMoves =", {"POUNCE,", "BITE,", "SHELL", "BARGE,", "POUNCE"}},
      {218, "--withdrawn", "part 23 foot", {"outer=0", "inner=10", "cover=14", "count=4"}},
      {218, "--withdrawn", "part 1 body", {"inner=64"}},
      {219, "", "BalanceChain =", {"air", "sac"}},
      {219, "", "part 37 claw", {"outer=20", "inner=0", "cover=0"}},
      {219, "--withdrawn", "part 37 claw", {"outer=0", "inner=10", "cover=14"}},
      {219, "--withdrawn", "part 49 jaw", {"inner=4", "cover=14"}},
      {219, "--withdrawn", "part 7 air sac", {"inner=20", "cover=14"}},
      {220, "", "part 5 tooth", {"outer=0", "has=true"}},
      {220, "", "SenseChain =", {"(ear", "/", "nose)"}},
      {220, "", "VariationCount =", {"2"}},
      {220, "", "part 10 tail", {"count=1", "single=true"}},
      {221, "", "part 10 tail", {"outer=40", "count=3", "single=false"}},
      {221, "", "skill 14 ", {"rating=4", "factor=3"}},
      {221, "", "skill 55 ", {"rating=2", "factor=3"}},
      {222, "", "part 10 tail", {"outer=240", "count=9", "single=false"}},
      {222, "", "skill 55 ", {"rating=4", "factor=9"}},
      {223, "", "GillsPart =", {"6"}},
      {223, "", "part 6 head", {"outer=40", "cover=0"}},
      {223, "", "part 1 body", {"outer=60", "inner=60", "cover=14"}},
      {223, "--withdrawn", "part 1 body", {"outer=6", "inner=20", "cover=14"}},
      {223, "--withdrawn", "part 6 head", {"outer=0", "inner=20", "cover=14"}},
      // Withdrawn, only body and shell stay outside.
      {223, "--withdrawn", "TotalOuterHP =", {"66"}},
      {224, "", "part 12 fin", {"outer=80", "count=5"}},
      {225, "", "BalanceChain =", {"fin"}},
      {225, "", "SteeringChain =", {"fin"}},
      {225, "--withdrawn", "part 2 wing", {"outer=0", "inner=4", "cover=14", "count=2"}},
      {225, "--withdrawn", "part 11 eye", {"inner=1", "cover=14"}},
      {226, "", "part 38 horn", {"outer=8", "single=true"}},
      {226, "", "AttrSingle =", {"7"}},
      {226, "", "HornStrikes =", {"1"}},
      {226, "", "skill 3 ", {"rating=4", "factor=0.5"}},
      {227, "", "AttrSingle =", {"4,", "7"}},
      {227, "", "part 6 head", {"attr4=100", "attr7=12"}},
      {228, "", "part 38 horn", {"outer=24", "single=false"}},
      {228, "", "HornStrikes =", {"3"}},
      {228, "", "skill 3 ", {}},
      {228, "", "part 3 leg", {"count=3"}},
  });
}

// Breeds 229 to 240. Prone breeds lose hit points but not the part itself: the claw of 233 goes
// from 16 to 0 and the tongue of 232 from 4 to 0, both still with has=true. The withdrawn breeds
// of lineage 80 move hit points under the shell instead, where legs of 20 outer and 20 inner in
// 238 become 0 and 30.
TEST(BreedDataTest, LineagesSeventySevenToEighty) {
  // Withdrawing need not take a whole limb inside. In 239 the fingers keep 6 outer hit points and
  // no cover while hand and arm go under the shell, and its head stays partly out with 10 outer
  // and 30 inner. In 238 attr7 leaves the head, where it is 20, and appears on the shell as 16; in
  // 239 it stays on the head. The balance chain of 234 names a tail that the breed does not have.
  CheckSpots({
      {229, "", "part 30 vital organ", {"outer=8"}},
      {229, "", "skill 42 ", {"chains=(nostril,", "shell)"}},
      {229, "", "part 10 tail", {"outer=120"}},
      {230, "", "TailKind =", {"2"}},
      {230, "", "TailClaws =", {"1"}},
      {230, "", "skill 33 ", {"chains=(tail", "/", "arm)"}},
      {231, "", "Flyer =", {"false"}},
      {231, "", "AirBalance =", {"2"}},
      {231, "", "skill 25 ", {"rating=2", "factor=2"}},
      {231, "", "skill 44 ", {"rating=2", "factor=2"}},
      {232, "", "part 15 tongue", {"outer=4", "has=true"}},
      {232, "--prone", "part 15 tongue", {"outer=0", "inner=0", "has=true"}},
      {232, "--prone", "part 11 eye", {"outer=12", "single=true"}},
      {232, "", "part 1 body", {"outer=0"}},
      {233, "", "part 11 eye", {"outer=10"}},
      {233, "", "part 37 claw", {"outer=16"}},
      {233, "--prone", "part 11 eye", {"outer=2"}},
      {233, "--prone", "part 37 claw", {"outer=0", "has=true"}},
      {233, "--prone", "part 15 tongue", {"outer=0", "has=true"}},
      {233,
       "",
       "part 34 club",
       {"outer=10", "single=true", "hard=false", "multiplier=0.1", "attr4=40"}},
      {233, "", "GillsPart =", {"6"}},
      {233, "", "TailKind =", {"1"}},
      {234, "--prone", "part 11 eye", {"outer=4"}},
      {234, "--prone", "part 37 claw", {"outer=20"}},
      {234, "", "part 15 tongue", {"outer=12"}},
      {234, "", "BalanceChain =", {"tail"}},
      {234, "", "part 10 tail", {}},
      {235, "", "LowSlung =", {"true"}},
      {236, "", "part 12 fin", {"outer=6", "single=true"}},
      {237, "", "part 7 air sac", {"inner=9", "cover=1"}},
      {237, "", "part 36 chela", {"outer=40", "attr9=16"}},
      {238, "", "part 6 head", {"outer=40", "attr7=20"}},
      {238, "", "part 23 foot", {"outer=10", "attr10=40"}},
      {238, "", "part 3 leg", {"outer=20", "inner=20", "cover=14"}},
      {238, "--withdrawn", "part 38 horn", {"outer=16", "inner=4", "cover=14"}},
      {238, "--withdrawn", "part 14 shell", {"outer=120", "attr7=16"}},
      {238, "--withdrawn", "part 6 head", {"outer=0", "inner=28", "cover=14"}},
      {238, "--withdrawn", "part 3 leg", {"outer=0", "inner=30", "cover=14"}},
      {238, "--withdrawn", "part 1 body", {"inner=44", "cover=14"}},
      {239, "--withdrawn", "part 16 finger", {"outer=6", "count=6", "cover=0"}},
      {239, "--withdrawn", "part 27 hand", {"outer=0", "inner=4", "cover=14"}},
      {239, "--withdrawn", "part 4 arm", {"outer=0", "inner=20", "cover=14"}},
      {239, "--withdrawn", "part 6 head", {"outer=10", "inner=30", "cover=14", "attr7=20"}},
      {239, "", "part 4 arm", {"outer=16", "inner=8", "cover=14"}},
      {240, "", "part 49 jaw", {}},
      {240, "", "part 1 body", {"inner=160", "cover=14"}},
      {240, "--withdrawn", "part 1 body", {"inner=80"}},
      {240, "--withdrawn", "part 10 tail", {"outer=20"}},
      {240, "--withdrawn", "part 38 horn", {"outer=0", "inner=12", "cover=14", "attr3=30"}},
  });
}

// Breeds 241 to 252. For the three-headed 245 the brain is 0.3 of a single head, 0.3 x 40 = 12,
// not of all three together; the 24 of 246 is 0.3 of 80 in the same way. The skills of both breeds
// checked here with a factor have 3, one for each head.
TEST(BreedDataTest, LineagesEightyOneToEightyFour) {
  // Chains may have an empty first place: the senses of 246 start with a dash and go on with the
  // nostril, although a move list with such a gap would fail the catalogue test. A lone dash, as
  // for the balance of 251, is no chain at all. Factors need not be whole, as the 1.5 for skill 25
  // of 249 shows. In 252 the club replaces the claw, and skill 15 runs through tail and club to
  // match.
  CheckSpots({
      {241, "", "part 10 tail", {"outer=40", "multiplier=0", "attr14=100"}},
      {241, "", "part 50 mane", {"outer=40", "attr14=100"}},
      {241, "", "skill 8 ", {"rating=1", "factor=1"}},
      {242, "", "skill 9 ", {"rating=1", "chains=(horn)"}},
      {242, "", "AttrSingle =", {"7"}},
      {242, "", "HornStrikes =", {"1"}},
      {243, "", "Flyer =", {"false"}},
      {243, "", "part 2 wing", {"outer=120", "attr13=100"}},
      {244, "", "SightChain =", {"(eye,", "eye", "stalk)"}},
      {244, "", "part 32 eye stalk", {"outer=18", "eyes=2"}},
      // The three-headed breeds: brain under the body, 0.3 of one head.
      {245, "", "part 33 brain", {"inner=12", "cover=1"}},
      {245, "", "part 6 head", {"outer=40", "count=3", "single=false"}},
      {245, "", "part 15 tongue", {"outer=0", "count=3", "has=true", "single=false"}},
      {245, "", "part 49 jaw", {"single=false"}},
      {245, "", "skill 5 ", {"rating=5", "factor=3"}},
      {245, "", "skill 11 ", {"rating=3", "factor=3"}},
      {246, "", "part 33 brain", {"inner=24", "cover=1"}},
      {246, "", "part 15 tongue", {"outer=6", "count=3"}},
      {246, "", "SenseChain =", {"(-", "/", "nostril)"}},
      {246, "", "skill 40 ", {"rating=4", "factor=3", "chains=(neck)"}},
      {246, "", "skill 37 ", {"rating=3", "factor=3"}},
      {246, "", "Flyer =", {"false"}},
      {247, "", "skill 5 ", {"rating=0", "chains=(head,", "neck)"}},
      {247, "", "skill 6 ", {"rating=5", "factor=1"}},
      {247, "", "Camouflage =", {"14"}},
      {247, "", "InnateMoves =", {"HIDE,", "CONSTRICT"}},
      {248, "", "skill 44 ", {"chains=(arm,", "claw", "/", "tail,", "claw)"}},
      {248, "", "TailClaws =", {"1"}},
      {249, "", "skill 25 ", {"rating=5", "factor=1.5"}},
      {249, "", "part 15 tongue", {"outer=1"}},
      {249, "", "part 4 arm", {"outer=80", "count=3"}},
      {250, "", "PiercingBeak =", {"true"}},
      {250, "", "GillsPart =", {"1"}},
      {251, "", "SteeringChain =", {"tail"}},
      {251, "", "BalanceChain =", {"-"}},
      {252, "", "part 34 club", {"outer=6", "single=true"}},
      {252, "", "part 37 claw", {}},
      {252, "", "skill 15 ", {"rating=4", "chains=(tail,", "club)"}},
      {252, "", "TailKind =", {"1"}},
      {252, "", "part 6 head", {"attr7=30"}},
  });
}

// Breeds 253 to 261, the last three lineages. In a withdrawn 255 the covers are two deep: the
// venom gland lies under the body, which lies under the shell. The gland therefore names part 1
// and not part 14, and it stays that way while the tail moves under the shell.
TEST(BreedDataTest, LineagesEightyFiveToEightySeven) {
  // The brain of 256 has 9 because its head has 30 and 0.3 x 30 = 9. With 0 hit points on the body
  // a share of it would be 0, so the vital organ gets its least value of 1, and its cover is still
  // the body. Moves of two words take two entries in a row here, so FACE and HUG are one move, and
  // the comma belongs to the word before it.
  CheckSpots({
      {253, "", "part 6 head", {"outer=20", "inner=0", "cover=0"}},
      {253, "", "part 1 body", {"inner=24", "cover=14"}},
      {253, "--withdrawn", "part 6 head", {"outer=14", "inner=6", "cover=14"}},
      {253, "--withdrawn", "part 3 leg", {"outer=4", "inner=10", "cover=14", "count=4"}},
      {253, "--withdrawn", "part 1 body", {"inner=24", "cover=14"}},
      {253, "", "GillsPart =", {"6"}},
      {254, "", "part 27 hand", {"outer=2", "count=2"}},
      {254, "--withdrawn", "part 27 hand", {}},
      {254, "--withdrawn", "part 3 leg", {"outer=0", "inner=10", "cover=14"}},
      {254, "--withdrawn", "part 36 chela", {"outer=12", "inner=10", "cover=14"}},
      {254, "", "skill 23 ", {"rating=5", "chains=(hand,", "arm,", "chela)"}},
      {255, "", "part 10 tail", {"outer=30", "cover=0"}},
      {255, "--withdrawn", "part 10 tail", {"outer=0", "inner=4", "cover=14"}},
      {255, "--withdrawn", "part 18 venom gland", {"inner=2", "cover=1"}},
      {255, "--withdrawn", "part 1 body", {"inner=8", "cover=14"}},
      {255, "", "TailClaws =", {"1"}},
      // No body hit points: brain 0.3 of the head, vital organ at its least.
      {256, "", "part 1 body", {"outer=0", "inner=0"}},
      {256, "", "part 33 brain", {"inner=9", "cover=6"}},
      {256, "", "part 30 vital organ", {"inner=1", "cover=1"}},
      {256, "", "skill 61 ", {"rating=3", "chains=(tentacle)"}},
      {257, "", "BalanceChain =", {"toe,", "fin"}},
      {257, "", "skill 32 ", {"chains=(arm,", "fin", "/", "leg,", "toe,", "fin)"}},
      {258, "", "skill 32 ", {"chains=(-", "/", "leg,", "foot,", "toe,", "fin)"}},
      {258, "", "skill 60 ", {"chains=(leg,", "foot", "/", "arm,", "hand)"}},
      {258, "", "part 27 hand", {}},
      {258, "", "BalanceChain =", {"toe,", "fin,", "tail"}},
      {258,
       "",
       "NaturalMoves =",
       {"SNIP,", "FACE", "HUG,", "POUNCE,", "CLAW", "BASH,", "SHELL", "CRUSH"}},
      {259, "", "skill 16 ", {"rating=1", "factor=2"}},
      {259, "", "skill 17 ", {"rating=1", "factor=2"}},
      {259, "", "part 37 claw", {"outer=16"}},
      {260, "", "part 1 body", {"outer=40", "attr3=5"}},
      {260, "", "ClawStrikes =", {"3"}},
      {261, "", "part 37 claw", {"outer=160"}},
      {261, "", "skill 25 ", {"rating=1", "factor=2"}},
      {261, "", "skill 16 ", {}},
      {261, "", "NaturalMoves =", {"TAIL", "WHIP,", "HEADBUTT,", "BITE,", "STAB"}},
  });
}

// A withdrawn hand is gone for Has, yet its count stays 2 and the pincer chain still names it.
// Neither a count nor a chain entry shows that a part is present; only Has does.
TEST(BreedDataTest, WithdrawnHandsKeepTheirCountWithoutBeingPresent) {
  BreedVariant withdrawn;
  withdrawn.withdrawn = true;
  for (int id : {254, 255}) {
    SCOPED_TRACE(id);
    const BreedDetails d = GetBreedDetails(id, withdrawn);
    EXPECT_FALSE(d.Has[kHand]);
    EXPECT_FLOAT_EQ(d.Count[kHand], 2.0F);
    EXPECT_EQ(d.LimbChain[kPincerSkill][1][1], kHand);
  }
}

TEST(BreedDataTest, ScourgeCarriesTwiceTheEyesAByteHolds) {
  const BreedDetails d = GetBreedDetails(216);
  // The sum needs an int. Head and eye stalk hold 255 each, and adding them in a byte would wrap
  // 510 round to 254.
  int eyes = 0;
  for (std::uint8_t count : d.Eyes) eyes += count;
  EXPECT_EQ(eyes, 510);
  EXPECT_EQ(d.Eyes[kEye], 0);  // no default pair on top
}

// Only lineage 80's horn part attribute moves between head and shell.
TEST(BreedDataTest, BonelouseMovesItsHornAttributeWhenWithdrawn) {
  BreedVariant withdrawn;
  withdrawn.withdrawn = true;
  const BreedDetails in = GetBreedDetails(238, withdrawn);
  const BreedDetails out = GetBreedDetails(238);
  // These are the zero halves of the move. The table for lineages 77 to 80 has the others,
  // attr7=20 on the plain head and attr7=16 on the withdrawn shell. The foot's nail attribute does
  // not move anywhere: it drops from 40 to 0.
  EXPECT_EQ(in.PartAttr[kHead][attribute::kHorns], 0);
  EXPECT_EQ(in.PartAttr[kFoot][attribute::kHornyNail], 0);
  EXPECT_EQ(out.PartAttr[kShell][attribute::kHorns], 0);
  EXPECT_EQ(out.PartAttr[kFoot][attribute::kHornyNail], 40);
}

TEST(BreedDataTest, LineageSeventyNineSharesItsRatings) {
  // Gathering the eight ratings in one array lets a single comparison cover a breed, and the order
  // here must match that of expected: strength 2, endurance 1, stamina 4, agility 1 and the rest
  // 0.
  const auto ratings = [](const BreedDetails& d) {
    return std::array<int, 8>{d.StrengthRating, d.PowerRating,   d.PsycheRating,  d.EnduranceRating,
                              d.StaminaRating,  d.AgilityRating, d.GroundBalance, d.AirBalance};
  };
  const std::array<int, 8> expected = {2, 0, 0, 1, 4, 1, 0, 0};
  for (int id : {235, 236, 237}) EXPECT_EQ(ratings(GetBreedDetails(id)), expected) << id;
}

// Both fields are checked because neither implies the other: 231 has Flyer false and still an
// AirBalance of 2.
TEST(BreedDataTest, LastLineagesNeitherFlyNorBalanceInTheAir) {
  for (int id = 253; id <= 261; ++id) {
    const BreedDetails d = GetBreedDetails(id);
    EXPECT_FALSE(d.Flyer) << id;
    EXPECT_EQ(d.AirBalance, 0) << id;
  }
}

// Every clawed tail has its one claw: without it a tail whip of lineage 87
// would multiply its damage by 0.
TEST(BreedDataTest, ClawedTailsCarryOneClaw) {
  for (int id = 181; id <= 261; ++id) {
    const BreedDetails d = GetBreedDetails(id);
    if (d.TailKind == 2) {
      EXPECT_EQ(d.TailClaws, 1) << id;
    }
  }
  // The loop above would pass without checking anything if no breed had TailKind 2, so lineage 87
  // is pinned to that kind here.
  for (int id : {259, 260, 261}) EXPECT_EQ(GetBreedDetails(id).TailKind, 2) << id;
}

// Which kibbix state each breed of 181 to 261 reads: the withdrawn breeds
// only that flag, the prone ones only theirs, all others none; no breed here
// reads barding.
TEST(BreedDataTest, EachBreedReadsOnlyItsOwnKibbixState) {
  // The two sets must not overlap, since the choice of own below looks at withdrawn first. Their
  // ids also stand in the expected set of OnlyTheListedBreedsDependOnTheKibbix.
  const std::set<int> withdrawn = {200, 201, 217, 218, 219, 223, 224,
                                   225, 238, 239, 240, 253, 254, 255};
  const std::set<int> prone = {232, 233, 234};
  for (int id = 181; id <= 261; ++id) {
    SCOPED_TRACE(id);
    const BreedDetails plain = GetBreedDetails(id);
    // Comparing the two truth values checks both directions: a listed breed must change with the
    // flag and an unlisted one must not.
    EXPECT_EQ(GetBreedDetails(id, VariantFrom("--withdrawn")) != plain, withdrawn.count(id) == 1);
    EXPECT_EQ(GetBreedDetails(id, VariantFrom("--prone")) != plain, prone.count(id) == 1);
    EXPECT_EQ(GetBreedDetails(id, VariantFrom("--tucked-up")), plain);
    // Barding 1 stands in for the other values here; the catalogue test tries 0 to 3.
    EXPECT_EQ(GetBreedDetails(id, VariantFrom("--barding 1")), plain);
    // With all three flags set, a breed must give the record of its own flag alone. So 232 gives
    // its prone record and 235, which reads none, its plain one.
    const BreedDetails all = GetBreedDetails(id, VariantFrom("--tucked-up --withdrawn --prone"));
    const char* own = withdrawn.count(id) ? "--withdrawn" : prone.count(id) ? "--prone" : "";
    EXPECT_EQ(all, GetBreedDetails(id, VariantFrom(own)));
  }
}

TEST(BreedDataTest, IdsAboveTheCatalogueGiveTheEmptyRecord) {
  // The rarities are non-zero and two flags are set, so a lookup that applied either to an unknown
  // id would differ from the empty record of id 0.
  std::array<std::int16_t, 270> rarity{};
  rarity.fill(5);
  const BreedDetails empty = GetBreedDetails(0);
  for (int id = 262; id <= 270; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(BuiltInBreeds().Find(id), nullptr);
    EXPECT_EQ(GetBreedDetails(id, VariantFrom("--withdrawn --prone"), rarity), empty);
  }
}

}  // namespace
}  // namespace kv
