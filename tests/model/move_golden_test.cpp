#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/move_catalogue.h"
#include "model/move_printer.h"

namespace kv {
namespace {

// The dump of every move, compared with the reviewed copy under golden/.
// After a deliberate change of the catalogue, run the test with
// KV_UPDATE_GOLDEN=1 to rewrite the copy, and review its diff.
TEST(MoveGoldenTest, TheDumpOfTheCatalogueIsUnchanged) {
  const std::string actual = DumpMoves(BuiltInMoves());
  const std::filesystem::path golden = std::filesystem::path(KV_MOVES_GOLDEN_DIR) / "moves.txt";
  if (std::getenv("KV_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << actual;
    GTEST_SKIP() << "rewrote " << golden;
  }
  std::ifstream file(golden, std::ios::binary);
  ASSERT_TRUE(file) << "missing " << golden;
  std::stringstream expected;
  expected << file.rdbuf();
  if (expected.str() == actual) return;

  std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
  const std::filesystem::path written = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "moves.txt";
  std::ofstream(written, std::ios::binary) << actual;
  std::istringstream want(expected.str());
  std::istringstream got(actual);
  std::string want_line;
  std::string got_line;
  for (int line = 1;; ++line) {
    const bool more_want = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    if (!more_want && !more_got) break;
    if (!more_want || !more_got || want_line != got_line) {
      ADD_FAILURE() << "dump differs from " << golden << " at line " << line
                    << "\n  golden: " << want_line << "\n  now:    " << got_line
                    << "\nwhole dump written to " << written;
      break;
    }
  }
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
