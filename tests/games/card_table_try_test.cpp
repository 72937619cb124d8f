// Nib Cotter's table in Coppermead's barn through kibbix-inspect run-script:
// the real talk, the house rules chosen by keys (To The Bitter End), the
// ante, and the game at the real card table with the player's seat played
// by keys. The try tests/data/tries/card_table.sh plays one of these
// games in the real program.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/files/careers_file.h"
#include "script/tool_run_output.h"
#include "testing/careers_fixture.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// Greeting (its text, then the wait), "House rules" in Nib's menu, the
// redraw and the black frame, the frames before the rules menu, then To The
// Bitter End flipped and Play!; the ante's YES is an answer of its own.
constexpr const char* kBitterEndKeys =
    "None,Enter,Down,Enter,None,None,Down,Enter,Down,Enter,Down,Enter,Up,Enter";

// The three seeds whose game went round for ever: the nines played and
// picked up by every seat in turn, the player's included, until the frame
// budget ran out with the ante paid. Each now ends drawn, the ante returned.
TEST(CardTableTry, GamesThatWentRoundForEverEndDrawnWithTheAnteReturned) {
  const fs::path gmdat = fs::path(KV_TEST_OUTPUT_DIR) / "card_table_try" / "gmdat";
  fs::create_directories(gmdat / "sdf");
  CareerRecords careers = NamedCareers({"", "Ada"});
  ViduzirRecord& ada = careers[2];
  ada.MapName = "CoppermeadBarn";
  ada.TownX = 18;
  ada.TownY = 22;
  ada.Coins = 400;
  WriteCareers(gmdat, careers);
  const std::string file = (gmdat / "sdf" / "Career.dat").string();
  for (const int seed : {84, 281, 514}) {
    SCOPED_TRACE(seed);
    const ToolRun run = RunTool(file + " --slot 2 --map CoppermeadBarn --at 18,22 --talk 18,23 " +
                                "--answers yes --card-play keys --seed-as-program yes --keys " +
                                kBitterEndKeys + " --seed " + std::to_string(seed));
    ASSERT_EQ(run.exit_code, 0) << run.output.substr(run.output.size() - 2000);
    EXPECT_TRUE(Holds(run, "SIGN Ante 45 Coins on a game of Shithead?"));
    EXPECT_TRUE(Holds(run,
                      "MESSAGE The cards have gone round the table and come back just as "
                      "they were: the game is drawn, and your ante is returned."));
    EXPECT_FALSE(Holds(run, "Coins!")) << "no win or loss told";
    EXPECT_FALSE(Holds(run, "Coins:")) << "the purse unchanged";
    EXPECT_FALSE(Holds(run, "Bravado")) << run.output;
  }
}

}  // namespace
}  // namespace kv::testing
