#include <gtest/gtest.h>

#include "breeds/breed_details.h"
#include "breeds/breed_names.h"
#include "breeds/skill_of_move.h"
#include "records/viduzir_record.h"

namespace kv {
namespace {

TEST(LineageTest, StageAndLineageOfIds) {
  struct Case {
    int id;
    int stage;
    int lineage;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 1}, Case{3, 3, 1}, Case{4, 1, 2}, Case{5, 2, 2},
                        Case{0, 0, 0}, Case{259, 1, 87}, Case{261, 3, 87}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(BreedStage(c.id), c.stage);
    EXPECT_EQ(LineageNumber(c.id), c.lineage);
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
