#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/files/careers_file.h"
#include "model/rules/flag_strings.h"
#include "run_script_tool.h"
#include "testing/careers_fixture.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// A career in slot 2 standing below the hedger of Brindle.
struct ToolFixture : ::testing::Test {
  ToolFixture() {
    fs::create_directories(temp.path() / "sdf");
    CareerRecords careers = NamedCareers({"", "Ada"});
    careers[2].MapName = "Brindle";
    careers[2].TownX = 25;
    careers[2].TownY = 21;
    careers[2].Portrait = 2;
    WriteCareers(temp.path(), careers);
  }
  std::string Careers() const { return (temp.path() / "sdf" / "Career.dat").string(); }
  TempFolder temp;
};

TEST_F(ToolFixture, RunsATalkAndPrintsTheTranscriptFramesAndChanges) {
  const fs::path frames = fs::path(KV_TEST_OUTPUT_DIR) / "run_script_talk";
  fs::remove_all(frames);
  // Each REDRAW shows a frame, which takes a key (the Escapes).
  const ToolRun run =
      RunTool(Careers() + " --slot 2 --map Brindle --talk 25,20 --trace --keys " +
              "Escape,Enter,Enter,Escape,Enter,Escape,Enter,Enter,Enter,Left,Enter --frames " +
              frames.string() + " --save " + (temp.path() / "out.dat").string());
  EXPECT_EQ(run.exit_code, 0) << run.output;
  for (const char* expected :
       {"SIGN Well met, Ada! I keep the hedges of Brindle.",
        "MENU CHOOSE: Ask about the hedges | Ask for a tip | Say goodbye -> 1",
        "LINE gmdat\\esc\\msc\\BrindleLore.dat:2 EXIT", "ASK YES", "SIGN Safe travels, Ada.",
        "changes:", "LastMenuResult 1"})
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  EXPECT_TRUE(fs::exists(frames / "0001.png"));
  const CareerRecords saved = DecodeCareersFile(ReadWholeFile(temp.path() / "out.dat"));
  EXPECT_EQ(saved[2].Name, "Ada");
  EXPECT_EQ(saved[2].MapName, "Brindle");
  EXPECT_TRUE(HasFlag(saved[2].Flags, "MET_HEDGER"));
}

TEST_F(ToolFixture, AScriptErrorExitsOneAndWrongArgumentsTwo) {
  const ToolRun missing = RunTool(Careers() + " --slot 2 --script Missing");
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.output.find("gmdat\\esc\\msc\\Missing.dat"), std::string::npos)
      << missing.output;
  EXPECT_EQ(RunTool(Careers() + " --slot 2").exit_code, 2);
  EXPECT_EQ(RunTool(Careers() + " --slot 9 --line SIGN").exit_code, 2);
  EXPECT_FALSE(fs::exists(temp.path() / "out.dat"));
}

}  // namespace
}  // namespace kv::testing
