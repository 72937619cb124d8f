#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/moves/move_catalogue.h"
#include "model/moves/move_printer.h"
#include "testing/golden_file.h"

namespace kv {
namespace {

// The dump of every move, compared with the reviewed copy under golden/.
TEST(MoveGoldenTest, TheDumpOfTheCatalogueIsUnchanged) {
  testing::ExpectMatchesGoldenFile(DumpMoves(BuiltInMoves()),
                                   std::filesystem::path(KV_MOVES_GOLDEN_DIR) / "moves.txt");
  if (testing::UpdatingGoldenFiles()) GTEST_SKIP() << "rewrote the golden dump";
}

// One block of the dump, read the way a reviewer reads it.
TEST(MoveGoldenTest, ABlockShowsSkillPrerequisiteAndChangedValues) {
  const std::string block = PrintCataloguedMove(*BuiltInMoves().Find("HIBERNATE"));
  EXPECT_EQ(block,
            "move HIBERNATE\n"
            "  skill = 30 (specific kibbix)\n"
            "  prerequisite = NOTHING\n"
            "  VerbText = \"falls asleep\"\n"
            "  AttackerMotion = \"FALL\"\n"
            "  AttackerLeaves = True\n"
            "  HitSounds = \"none\"\n"
            "  Untargeted = True\n"
            "  AttackSpeed = 1\n"
            "  SleepsSelf = True\n"
            "  one-in 9: HitSounds = \"homerun\"\n"
            "  one-in 9: AreaEffect = True\n"
            "  one-in 9: TargetWeights.Stamina = 12\n");
}

}  // namespace
}  // namespace kv
