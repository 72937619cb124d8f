// The tourney and Ruderav Edur from the real content, through
// kibbix-inspect run-script: Pitfield's tourney keeper with two kibbix
// within Prowess 40, and the course cell with a vavudod in hand 1. The try
// tests/data/tries/tourney_and_dash.sh plays the same from the careers file
// written here, with its frames.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "breeds/breed_names.h"
#include "model/files/careers_file.h"
#include "script/tool_run_output.h"
#include "testing/careers_fixture.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// Ada in slot 1 facing Pitfield's tourney keeper with a BEASTIE and a
// HEESQUEE within Prowess 40; Bo in slot 2 on the course cell with a vavudod.
CareerRecords TourneyTryCareers() {
  CareerRecords careers = NamedCareers({"Ada", "Bo"});
  ViduzirRecord& ada = careers[1];
  ada.MapName = "Pitfield";
  ada.TownX = 18;
  ada.TownY = 25;
  ada.Portrait = 2;
  ada.Bravado = 100;
  ada.KnownBreeds = "|4|5|";
  ada.Kibbix[1] = PreparedKibbix(4, "Pip", 38);
  ada.Kibbix[2] = PreparedKibbix(5, "Bruise", 36);
  ViduzirRecord& bo = careers[2];
  bo.MapName = "Pitfield";
  bo.TownX = 16;
  bo.TownY = 27;
  bo.Portrait = 3;
  bo.Kibbix[1] = PreparedKibbix(BreedIdByName("VAVUDOD"), "Scurry", 12);
  return careers;
}

struct TourneyTry : ::testing::Test {
  TourneyTry() {
    fs::create_directories(gmdat / "sdf");
    WriteCareers(gmdat, TourneyTryCareers());
    WriteFileAtomically(fs::path(KV_TEST_OUTPUT_DIR) / "tourney_try" / "Career-start.dat",
                        EncodeCareersFile(TourneyTryCareers()));
  }
  ToolRun Run(const std::string& arguments) const {
    const std::string careers = (gmdat / "sdf" / "Career.dat").string();
    return RunTool(careers + " " + arguments + " --save " + careers);
  }
  CareerRecords Saved() const {
    return DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"));
  }
  // Each test its own careers file: ctest runs them side by side.
  fs::path gmdat = fs::path(KV_TEST_OUTPUT_DIR) / "tourney_try" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() / "gmdat";
};

TEST_F(TourneyTry, TheKeepersTourneyRunsToItsEnd) {
  // Enter answers everything: both kibbix fielded, every match started and
  // none of the others watched.
  const ToolRun run = Run("--slot 1 --map Pitfield --talk 18,24 --at 18,25 --seed 11");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "SIGN The Pitfield tourney takes kibbix up to Prowess 40."));
  EXPECT_TRUE(Holds(run, "MUSIC gmdat\\thm\\60.dat"));
  const bool won = Holds(run, "SIGN You won the tourney!");
  EXPECT_NE(won, Holds(run, "SIGN You are out of the tourney.")) << run.output;
  EXPECT_EQ(won, Holds(run, "SIGN The crowd will remember your win!"));
  const CareerRecords saved = Saved();
  const ViduzirRecord& ada = saved[1];
  // The match's own closing changes Bravado too; a loss costs 3 more.
  if (!won) {
    EXPECT_LE(ada.Bravado, 97);
  }
}

TEST_F(TourneyTry, TheCourseIsRunAndItsBestKept) {
  for (int game = 1; game <= 2; ++game) {
    SCOPED_TRACE(game);
    const ToolRun run =
        Run("--slot 2 --map Pitfield --cell 16,27 --seed " + std::to_string(20 + game));
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_TRUE(Holds(run, "MESSAGE Your Ruderav Edur is over!"));
    EXPECT_EQ(Holds(run, "SIGN Use the ARROW KEYS"), game == 1);
  }
  const std::string flags = Saved()[2].Flags;
  EXPECT_NE(flags.find("|HEARD_DASH_INTRO|"), std::string::npos) << flags;
  EXPECT_NE(flags.find("|DASH_SCORE="), std::string::npos) << flags;
}

// The try that starts from these careers (tourney_and_dash.sh in
// tests/data/tries) runs this with KV_TRY_STARTS naming a folder of its
// own: the careers are written there and nothing is played. Without it
// there is nothing to do. Disabled, so that a test run does not list it.
TEST(TourneyTryStarts, DISABLED_WritesTheStartingCareersOfTheTries) {
  const char* folder = std::getenv("KV_TRY_STARTS");
  if (folder == nullptr) GTEST_SKIP() << "KV_TRY_STARTS names no folder";
  WriteFileAtomically(fs::path(folder) / "tourney_try-start.dat",
                      EncodeCareersFile(TourneyTryCareers()));
}

}  // namespace
}  // namespace kv::testing
