// The quests of the towns over land, talk by talk on one saved career as the
// real data set has them: the mayor's letter from Jasper to Coppermead, and
// the dark kib-nip mine of Hoarby.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/files/careers_file.h"
#include "run_script_tool.h"
#include "testing/careers_fixture.h"
#include "tool_run_output.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

struct LandTowns : ::testing::Test {
  LandTowns() {
    fs::remove_all(gmdat);
    fs::create_directories(gmdat / "sdf");
    CareerRecords careers = NamedCareers({"", "Rue"});
    ViduzirRecord& rue = careers[2];
    rue.MapName = "Jasper";
    rue.TownX = 26, rue.TownY = 22;
    rue.Portrait = 1;
    rue.Coins = 100;
    rue.InventoryList = "|WORLDMAP1|CAMPINGEQUIPMENT|NET_REGULAR|";
    WriteCareers(gmdat, careers);
  }
  std::string Careers() const { return (gmdat / "sdf" / "Career.dat").string(); }
  // Enter answers every wait and YES every question; the careers are saved.
  ToolRun Run(const std::string& map, const std::string& what) {
    return RunTool(Careers() + " --slot 2 --map " + map + " " + what +
                   " --seed 1 --answers yes,yes,yes --save " + Careers());
  }
  ToolRun Talk(const std::string& map, int x, int y) {
    return Run(map, "--talk " + std::to_string(x) + "," + std::to_string(y));
  }
  ViduzirRecord Saved() const {
    return DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"))[2];
  }
  void Change(void (*edit)(ViduzirRecord&)) {
    CareerRecords careers = DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"));
    edit(careers[2]);
    WriteCareers(gmdat, careers);
  }
  fs::path gmdat = fs::path(KV_TEST_OUTPUT_DIR) / "land_towns" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() / "gmdat";
};

TEST_F(LandTowns, TheMayorsLetterGoesToCoppermeadAndTheAnswerComesBack) {
  // Without the first map the mayor has no errand yet.
  Change([](ViduzirRecord& r) { r.Flags = "|BOUGHT_FIRST_KIBBIX|"; });
  ToolRun run = Talk("Jasper", 44, 13);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "map of your own")) << run.output;
  EXPECT_EQ(Saved().MapLevel, 0);

  Change([](ViduzirRecord& r) {
    r.Flags = "|BOUGHT_FIRST_KIBBIX|GOT_MAP_1|";
    r.MapLevel = 1;
  });
  run = Talk("Jasper", 44, 13);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  ViduzirRecord rue = Saved();
  EXPECT_EQ(rue.MapLevel, 2) << "the map that reaches Coppermead";
  EXPECT_NE(rue.InventoryList.find("|MAYORSLETTER|"), std::string::npos);
  EXPECT_NE(rue.InventoryList.find("|WORLDMAP2|"), std::string::npos);
  EXPECT_EQ(rue.InventoryList.find("|WORLDMAP2|"), rue.InventoryList.rfind("|WORLDMAP2|"))
      << "one map, not two";
  EXPECT_NE(rue.Flags.find("|MAYORS_LETTER|"), std::string::npos);

  // Asking again hands out no second letter or map.
  run = Talk("Jasper", 44, 13);
  EXPECT_TRUE(Holds(run, "waiting for that letter")) << run.output;
  EXPECT_EQ(Saved().MapLevel, 2);

  run = Talk("Coppermead", 27, 22);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  rue = Saved();
  EXPECT_EQ(rue.InventoryList.find("|MAYORSLETTER|"), std::string::npos);
  EXPECT_EQ(rue.Flags.find("|MAYORS_LETTER|"), std::string::npos) << "the task is closed";
  EXPECT_NE(rue.Flags.find("|LETTER_ANSWERED|"), std::string::npos);
  EXPECT_EQ(rue.Coins, 250);

  run = Talk("Jasper", 44, 13);
  EXPECT_TRUE(Holds(run, "spring fair is saved")) << run.output;
  EXPECT_EQ(Saved().Coins, 300);
  run = Talk("Jasper", 44, 13);
  EXPECT_EQ(Saved().Coins, 300) << "the reward is paid once";
}

TEST_F(LandTowns, TheMineNeedsItsKeyAndATorchAndPaysWithThePendant) {
  Change([](ViduzirRecord& r) { r.MapLevel = 5; });
  // The gate stays shut without the captain's key.
  ToolRun run = Run("Hoarby", "--at 25,10 --script HoarbyMineGate");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "locked fast")) << run.output;

  run = Talk("Hoarby", 27, 11);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  ViduzirRecord rue = Saved();
  EXPECT_NE(rue.InventoryList.find("|MINEKEY|"), std::string::npos);
  EXPECT_NE(rue.InventoryList.find("|TORCHLIGHT|"), std::string::npos);
  EXPECT_NE(rue.Flags.find("|HOARBY_MINE|"), std::string::npos);

  // Unlit, the far seam shows nothing.
  run = Run("HoarbyMine", "--at 30,9 --script HoarbyMineSeam");
  EXPECT_TRUE(Holds(run, "too dark")) << run.output;
  EXPECT_EQ(Saved().Flags.find("|MINE_SEAM_SEEN|"), std::string::npos);
  run = Run("HoarbyMine", "--at 30,10 --script 'itm\\TORCHLIGHT'");
  run = Run("HoarbyMine", "--at 30,9 --script HoarbyMineSeam");
  EXPECT_TRUE(Holds(run, "vavudods")) << run.output;

  // The mine's door leads back into Hoarby, and into daylight.
  EXPECT_NE(Saved().Flags.find("|DARKNESS|"), std::string::npos);
  run = Run("HoarbyMine", "--at 25,47 --line 'STEPS Hoarby,25,10'");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Saved().Flags.find("|DARKNESS|"), std::string::npos) << Saved().Flags;

  run = Talk("Hoarby", 27, 11);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  rue = Saved();
  EXPECT_NE(rue.Flags.find("|HELPED_WARWICK_MINE|"), std::string::npos) << rue.Flags;
  EXPECT_EQ(rue.Flags.find("|HOARBY_MINE|"), std::string::npos);
  EXPECT_NE(rue.InventoryList.find("|KIBNIPPENDANT|"), std::string::npos);
  EXPECT_EQ(rue.InventoryList.find("|MINEKEY|"), std::string::npos);

  // A second word gives no second pendant.
  run = Talk("Hoarby", 27, 11);
  EXPECT_EQ(Saved().InventoryList, rue.InventoryList);
}

TEST_F(LandTowns, TheHermitRetiresAndOpensTheMarshLightsWhichCloseThemselves) {
  // The special encounters' keys are "+SCRIPT HermitOfTheKell" and
  // "-SCRIPT MarshLights": the flags below are the ones those keys test.
  ASSERT_EQ(Run("Hoarby", "--at 4,30 --script HermitOfTheKell").exit_code, 0);
  EXPECT_NE(Saved().Flags.find("|[-SCRIPT HERMITOFTHEKELL]|"), std::string::npos);
  EXPECT_NE(Saved().Flags.find("|[+SCRIPT MARSHLIGHTS]|"), std::string::npos);
  ASSERT_EQ(Run("Hoarby", "--at 4,30 --script MarshLights").exit_code, 0);
  EXPECT_EQ(Saved().Flags.find("|[+SCRIPT MARSHLIGHTS]|"), std::string::npos);
  EXPECT_NE(Saved().InventoryList.find("|POUCHOFKIBNIP2|"), std::string::npos);
}

TEST_F(LandTowns, TheLedgeEndsACareerOnlyWhenChosenTwice) {
  struct Case {
    const char* answers;
    bool ends;
  };
  for (const Case& c : {Case{"no", false}, Case{"yes,no", false}, Case{"yes,yes", true}}) {
    SCOPED_TRACE(c.answers);
    const ToolRun run = RunTool(Careers() + " --slot 2 --map Hoarby --at 4,30 --script SpxLedge" +
                                " --answers " + c.answers + " --seed 1 --save " + Careers());
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(Holds(run, "The board was right"), c.ends) << run.output;
    EXPECT_EQ(Saved().Name == "(EMPTY)", c.ends) << Saved().Name;
  }
}

// Coppermead's brook bridge is the brook's own zone, as fishing from its
// planks tells, and stepping on them asks nothing of the tollman's flag: he
// catches a breeder at the bridge's end, and one who walks on past his post
// has crossed.
TEST_F(LandTowns, TheBrookBridgeKeepsItsZoneAndTheTollmanCatchesABreederAtItsEnd) {
  for (const char* plank : {"45,24", "46,24", "45,25", "46,25"}) {
    SCOPED_TRACE(plank);
    ToolRun run = Run("Coppermead", std::string("--cell ") + plank);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(Saved().Flags.find("|CROSSED_BROOK_BRIDGE|"), std::string::npos) << Saved().Flags;
    run = Run("Coppermead", std::string("--at ") + plank + " --line GOFISH");
    EXPECT_TRUE(Holds(run, "The bridge is a little too high above the river")) << run.output;
  }
  ToolRun run = Run("Coppermead", "--cell 47,24");
  EXPECT_EQ(Saved().Flags.find("|CROSSED_BROOK_BRIDGE|"), std::string::npos) << Saved().Flags;
  run = Run("Coppermead", "--at 47,24 --talk 47,23");
  EXPECT_TRUE(Holds(run, "The brook bridge toll")) << run.output;
  EXPECT_NE(Saved().Flags.find("|BROOK_TOLL_PAID|"), std::string::npos) << Saved().Flags;

  for (const char* past : {"48,24", "48,25"}) {
    SCOPED_TRACE(past);
    Change([](ViduzirRecord& r) { r.Flags = ""; });
    run = Run("Coppermead", std::string("--cell ") + past);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(Saved().Flags.find("|CROSSED_BROOK_BRIDGE|"), std::string::npos) << Saved().Flags;
    run = Run("Coppermead", "--at 47,24 --talk 47,23");
    EXPECT_TRUE(Holds(run, "Over already?")) << run.output;
  }
}

// The market square's notice sends a breeder who lost a kibbix to the place
// Ysolde Peck greets by name, and says where it stands; it says where the
// Match Barn stands too.
TEST_F(LandTowns, TheNoticeNamesWhereLostKibbixAreRehomed) {
  const ToolRun notice = Run("Coppermead", "--cell 30,21");
  ASSERT_EQ(notice.exit_code, 0) << notice.output;
  const ToolRun ysolde = Talk("CoppermeadHall", 24, 18);
  ASSERT_EQ(ysolde.exit_code, 0) << ysolde.output;
  for (const char* words : {"Coppermead Kennel Club", "Ysolde Peck", "north-east of the square",
                            "Match Barn, the thatched barn south-west of the square"})
    EXPECT_TRUE(Holds(notice, words)) << words << "\n" << notice.output;
  EXPECT_TRUE(Holds(ysolde, "SPEECH Ysolde Peck: The Coppermead Kennel Club.")) << ysolde.output;
}

}  // namespace
}  // namespace kv::testing
