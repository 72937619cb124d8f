/*
 * Checks the small lookups around breed ids and names: the stage and lineage an id belongs to, the
 * id behind a name, the name shown to a breeder, and the skill a move uses. Input that matches
 * nothing is answered with a fallback value, such as kNoBreedId or UNKNOWN KIBBIX, and not with an
 * error.
 */
#include <gtest/gtest.h>

#include "breeds/breed_details.h"
#include "breeds/breed_names.h"
#include "breeds/skill_of_move.h"
#include "records/viduzir_record.h"

namespace kv {
namespace {

// A lineage takes three ids in a row: 5 is stage 2 of lineage 2, which starts at 4. Id 0 has stage
// and lineage 0 but first stage 1, so the reverse check below skips lineage 0.
TEST(LineageTest, StageAndLineageOfIds) {
  struct Case {
    int id;
    int stage;
    int lineage;
    int first_stage;
  };
  for (const Case& c :
       {Case{1, 1, 1, 1}, Case{2, 2, 1, 1}, Case{3, 3, 1, 1}, Case{4, 1, 2, 4}, Case{5, 2, 2, 4},
        Case{0, 0, 0, 1}, Case{259, 1, 87, 259}, Case{261, 3, 87, 259}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(BreedStage(c.id), c.stage);
    EXPECT_EQ(LineageNumber(c.id), c.lineage);
    EXPECT_EQ(FirstStageOf(c.id), c.first_stage);
    if (c.lineage > 0) {
      EXPECT_EQ(FirstStageOfLineage(c.lineage), c.first_stage);
    }
  }
}

TEST(BreedIdByNameTest, MatchesWholeNamesInAnyCase) {
  EXPECT_EQ(BreedIdByName("beastie"), 1);
  EXPECT_EQ(BreedIdByName("BEASTARD"), 3);
  EXPECT_EQ(BreedIdByName("Parrodos"), 90);
  EXPECT_EQ(BreedIdByName(" BEASTIE"), kNoBreedId);
  EXPECT_EQ(BreedIdByName("BEASTIE*"), kNoBreedId);
  EXPECT_EQ(BreedIdByName("BEAST"), kNoBreedId);
  // Ids without data have an empty name, which must not match.
  EXPECT_EQ(BreedIdByName(""), kNoBreedId);
}

// A chrysalis is shown as such whether or not the breed is known, even with no breeder, and an
// unidentified Omega gets no star that would give it away.
TEST(DisplayBreedNameTest, ShowsOnlyWhatTheBreederHasIdentified) {
  ViduzirRecord breeder;
  breeder.KnownBreeds = "|12|3|";
  EXPECT_EQ(DisplayBreedName(12, false, false, &breeder), "MINGIN");
  EXPECT_EQ(DisplayBreedName(3, true, false, &breeder), "BEASTARD*");
  EXPECT_EQ(DisplayBreedName(1, false, false, &breeder), "UNKNOWN KIBBIX");  // "|1" is not "|1|"
  EXPECT_EQ(DisplayBreedName(2, true, false, &breeder), "UNKNOWN KIBBIX");
  EXPECT_EQ(DisplayBreedName(12, false, true, &breeder), "CHRYSALIS");
  EXPECT_EQ(DisplayBreedName(12, false, false, nullptr), "UNKNOWN KIBBIX");
  EXPECT_EQ(DisplayBreedName(12, false, true, nullptr), "CHRYSALIS");
}

// Only the ends are trimmed, so FLY HIGH with two inner spaces is not found and falls back to 26,
// the whole-body skill.
TEST(SkillOfMoveTest, NamesAreTrimmedAndUpperCased) {
  struct Case {
    const char* move;
    int skill;
  };
  for (const Case& c :
       {Case{"KICK", 1}, Case{" fly high ", 10}, Case{"Spine Shot", 51},
        Case{"BIOELECTRIC FLASH", 57}, Case{"POUNCE", 26}, Case{"NOTHING", 26}, Case{"", 26},
        Case{"FLY  HIGH", 26}, Case{"PSIONIC DETONATION", 9}, Case{"SWALLOW WHOLE", 35}}) {
    SCOPED_TRACE(c.move);
    EXPECT_EQ(SkillOfMove(c.move), c.skill);
  }
  EXPECT_EQ(SkillOfMoveTable().size(), 178U);
}

}  // namespace
}  // namespace kv
