#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "breeds/part_types.h"
#include "model/files/careers_file.h"
#include "model/files/map_files.h"
#include "model/files/saved_files.h"
#include "model/rules/flag_strings.h"
#include "platform/plain_png.h"
#include "run_script_tool.h"
#include "testing/careers_fixture.h"
#include "util/atomic_file.h"
#include "util/data_path.h"
#include "util/temp_folder.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// A career in slot 2 standing below the hedger of Brindle, and a data folder
// of its own: the built one's folders, a saved state that the tool may write.
struct ToolFixture : ::testing::Test {
  ToolFixture() {
    fs::create_directories(temp.path() / "sdf");
    CareerRecords careers = NamedCareers({"", "Ada"});
    careers[2].MapName = "Brindle";
    careers[2].TownX = 25;
    careers[2].TownY = 21;
    careers[2].Portrait = 2;
    WriteCareers(temp.path(), careers);
    fs::create_directories(Data() / "sdf" / "Map");
    for (const fs::directory_entry& entry : fs::directory_iterator(KV_DATA_DIR))
      if (entry.path().filename() != "sdf")
        fs::create_directory_symlink(entry.path(), Data() / entry.path().filename());
  }
  std::string Careers() const { return (temp.path() / "sdf" / "Career.dat").string(); }
  fs::path Data() const { return temp.path() / "gmdat"; }
  ToolRun Run(const std::string& arguments) const { return RunTool(arguments, Data().string()); }
  CareerRecords Saved(const std::string& name) const {
    return DecodeCareersFile(ReadWholeFile(temp.path() / name));
  }
  TempFolder temp;
};

TEST_F(ToolFixture, RunsATalkAndPrintsTheTranscriptFramesAndChanges) {
  const fs::path frames = fs::path(KV_TEST_OUTPUT_DIR) / "run_script_talk";
  fs::remove_all(frames);
  // Each REDRAW shows a frame that waits for no key (None).
  const ToolRun run = Run(Careers() + " --slot 2 --map Brindle --talk 25,20 --trace --keys " +
                          "None,Enter,Enter,None,Enter,None,Enter,Enter,Left,Enter --frames " +
                          frames.string() + " --save " + (temp.path() / "out.dat").string());
  EXPECT_EQ(run.exit_code, 0) << run.output;
  for (const char* expected :
       {"SIGN Well met, Ada! I keep the hedges of Brindle.",
        "MENU CHOOSE: Ask about the hedges | Ask for a tip | Say goodbye -> 1",
        "LINE gmdat\\esc\\msc\\BrindleLore.dat:2 EXIT", "ASK YES", "SIGN Safe travels, Ada.",
        "changes:", "LastMenuResult 1"})
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  EXPECT_TRUE(fs::exists(frames / "0001.png"));
  const CareerRecords saved = Saved("out.dat");
  EXPECT_EQ(saved[2].Name, "Ada");
  EXPECT_EQ(saved[2].MapName, "Brindle");
  EXPECT_TRUE(HasFlag(saved[2].Flags, "MET_HEDGER"));
}

// A cell runs as the town loop runs it, and the next run without --map goes
// on in the town the last one saved beside its careers file.
TEST_F(ToolFixture, RunsTheCellsOfATownOneRunAfterAnother) {
  const std::string save = " --save " + (temp.path() / "next.dat").string();
  // The inn's east door, used: it opens.
  ToolRun run = Run(Careers() + " --slot 2 --map Inn --cell 32,23 --keys None" + save);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("cell (32, 23): DOOR "), std::string::npos) << run.output;
  // The town copy goes beside the careers file saved, never into the data
  // folder.
  EXPECT_FALSE(fs::exists(Data() / "sdf" / "Map" / "2.dat"));
  const TownMapFile opened =
      DecodeTownMap(ReadWholeFile(temp.path() / "Map" / "2.dat"), "Map/2.dat");
  const int open_door = opened.cells.At(32, 23).Tile;

  // Used again in the saved inn: it shuts.
  fs::rename(temp.path() / "next.dat", temp.path() / "inn.dat");
  const std::string in_inn = (temp.path() / "inn.dat").string();
  run = Run(in_inn + " --slot 2 --cell 32,23 --keys None" + save);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("town cell (32, 23): tile " + std::to_string(open_door) + " -> "),
            std::string::npos)
      << run.output;

  // The stairs beyond, stepped on: to the back room, where the task cell
  // puts the breeder on it and raises the notice.
  run = Run(in_inn + " --slot 2 --cell 33,23" + save);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Saved("next.dat")[2].MapName, "INNBACKROOM");
  fs::rename(temp.path() / "next.dat", temp.path() / "back.dat");
  run = Run((temp.path() / "back.dat").string() + " --slot 2 --cell 26,25" + save);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("cell (26, 25): SCRIPT msc\\InnTask"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("NewTaskNotice raised"), std::string::npos) << run.output;
  const CareerRecords saved = Saved("next.dat");
  EXPECT_EQ(saved[2].TownX, 26);
  EXPECT_EQ(saved[2].TownY, 25);
}

// A sign stands over the map the career is on, as in the game, not over
// the loading screen the tool starts from (which is black above it).
TEST_F(ToolFixture, ShowsALineOverTheMapOfTheCareer) {
  CareerRecords careers = Saved("sdf/Career.dat");
  careers[3] = careers[2];
  careers[3].MapName = "World";
  careers[3].WorldX = careers[3].WorldY = 251;
  WriteCareers(temp.path(), careers);
  for (const int slot : {2, 3}) {
    SCOPED_TRACE(slot);
    const fs::path frames = temp.path() / ("frames" + std::to_string(slot));
    const ToolRun run =
        Run(Careers() + " --slot " + std::to_string(slot) + (slot == 2 ? " --map Brindle" : "") +
            " --line \"SIGN Over the map.\" --frames " + frames.string());
    ASSERT_EQ(run.exit_code, 0) << run.output;
    const std::optional<Surface> frame = DecodePng(ReadWholeFile(frames / "0001.png"));
    ASSERT_TRUE(frame.has_value());
    int black = 0;
    for (int y = 0; y < 340; ++y)
      for (int x = 0; x < frame->width(); ++x) black += frame->Pixel(x, y) == Rgb(0, 0, 0);
    EXPECT_LT(black, 340 * frame->width() / 4);
  }
}

TEST_F(ToolFixture, AScriptErrorExitsOneAndWrongArgumentsTwo) {
  const ToolRun missing = Run(Careers() + " --slot 2 --script Missing");
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_NE(missing.output.find("gmdat\\esc\\msc\\Missing.dat"), std::string::npos)
      << missing.output;
  for (const char* wrong : {" --slot 2", " --slot 9 --line SIGN", " --slot 2 --cell 0,5",
                            " --slot 2 --cell 3,4 --line SIGN", " --slot 2 --line SIGN --keys Nix"})
    EXPECT_EQ(Run(Careers() + wrong).exit_code, 2) << wrong;
  EXPECT_FALSE(fs::exists(temp.path() / "out.dat"));
}

// --hurt prepares a wound for the surgeons: the parts named are destroyed
// in hand 1 before the run and saved with it; a part the kibbix lacks, a
// type out of range or a breeder without a kibbix is refused before
// anything runs.
TEST_F(ToolFixture, HurtDestroysTheNamedPartsOfTheFirstKibbixBeforeTheRun) {
  CareerRecords careers = Saved("sdf/Career.dat");
  careers[2].Kibbix[1] = PreparedKibbix(4, "Pip", 20);
  careers[2].Kibbix[1].BodyTable[part::kWing].Capacity = 0;
  careers[3] = careers[2];
  careers[3].Name = "Bo";
  careers[3].Kibbix[1] = KibbixRecord{};
  WriteCareers(temp.path(), careers);
  const std::string out = (temp.path() / "out.dat").string();
  const ToolRun run = Run(Careers() + " --slot 2 --line \"SIGN Ouch.\" --hurt 3,11 --save " + out);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const KibbixRecord pip = Saved("out.dat")[2].Kibbix[1];
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    const BodyPart& p = pip.BodyTable[type];
    EXPECT_EQ(p.Damage, type == part::kLeg || type == part::kEye ? p.Capacity : 0) << type;
  }
  fs::remove(out);
  for (const char* wrong : {" --slot 2 --hurt 0", " --slot 2 --hurt 61", " --slot 2 --hurt 3,x",
                            " --slot 2 --hurt 3,2", " --slot 3 --hurt 3"}) {
    EXPECT_EQ(Run(Careers() + wrong + " --line \"SIGN Ouch.\" --save " + out).exit_code, 2)
        << wrong;
    EXPECT_FALSE(fs::exists(out)) << wrong;
  }
}

}  // namespace
}  // namespace kv::testing
