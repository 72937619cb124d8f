// kibbix-inspect match: whole matches as a reviewer reads them, two seeds
// kept as golden files (tests/match/golden; refreshed with
// KV_UPDATE_GOLDEN=1 after a deliberate change), and wrong arguments.
#include <gtest/gtest.h>

#include <string>

#include "model/inspect_run.h"
#include "testing/golden_file.h"

namespace kv::testing {
namespace {

struct GoldenMatch {
  const char* file;
  const char* arguments;
};

constexpr GoldenMatch kMatches[] = {
    // Tobin's and Brisk's breeds at the levels of Jasper's opening.
    {"match_opening_breeds.txt", "match 4 2 1 0 --seed 1 --arena 1"},
    // Two mid-level breeds of different kinds, with every draw.
    {"match_mid_level_dice.txt", "match 7 12 10 12 --seed 5 --zone 30 --dice-trace"},
};

TEST(MatchInspect, GoldenMatches) {
  for (const GoldenMatch& match : kMatches) {
    const ToolRun run = Inspect(match.arguments);
    EXPECT_EQ(run.exit_code, 0) << match.arguments << "\n" << run.output;
    ExpectMatchesGoldenFile(run.output, std::string(KV_MATCH_GOLDEN_DIR) + "/" + match.file);
  }
}

TEST(MatchInspect, WrongArgumentsExitWithTwo) {
  for (const char* arguments : {"match", "match 4 2 1", "match 999 2 1 0", "match 4 2 1 0 --seed",
                                "match 4 2 1 0 --nope 1", "match 4 300 1 0"})
    EXPECT_EQ(Inspect(arguments).exit_code, 2) << arguments;
}

}  // namespace
}  // namespace kv::testing
