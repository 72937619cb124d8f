// Jasper's opening, talk by talk on one saved career, as the real data set
// has it: the Kennel Club's desk, the first kibbix, the first match, the map;
// and a breeder whose first kibbix is gone before the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "breeds/part_types.h"
#include "model/files/careers_file.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/flag_strings.h"
#include "run_script_tool.h"
#include "testing/careers_fixture.h"
#include "tool_run_output.h"
#include "tour_installation.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// A career as character creation makes it, in slot 2, standing in the
// Kennel Club.
CareerRecords NewCareerInTheKennelClub() {
  CareerRecords careers = NamedCareers({"", "Rue"});
  ViduzirRecord& rue = careers[2];
  rue.MapName = "JasperKennelClub";
  rue.TownX = 25;
  rue.TownY = 21;
  rue.Portrait = 1;
  rue.Coins = 100;
  rue.InventoryList = "|CAMPINGEQUIPMENT|NET_REGULAR|";
  return careers;
}

struct JasperOpening : ::testing::Test {
  JasperOpening() {
    fs::remove_all(gmdat);
    fs::create_directories(gmdat / "sdf");
    WriteCareers(gmdat, NewCareerInTheKennelClub());
  }
  std::string Careers() const { return (gmdat / "sdf" / "Career.dat").string(); }
  // Talks to the character on (x, y) of the map, Enter answering every wait
  // and YES every question, and saves the careers after it.
  ToolRun Talk(const std::string& map, int x, int y, int seed = 1) {
    return RunTool(Careers() + " --slot 2 --map " + map + " --talk " + std::to_string(x) + "," +
                   std::to_string(y) + " --seed " + std::to_string(seed) +
                   " --answers yes,yes,yes --save " + Careers());
  }
  ToolRun Script(const std::string& path) {
    return RunTool(Careers() + " --slot 2 --map Jasper --at 26,22 --script " + path + " --save " +
                   Careers());
  }
  ViduzirRecord Saved() const {
    return DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"))[2];
  }
  void SetFlags(const std::string& flags) {
    CareerRecords careers = DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"));
    careers[2].Flags = flags;
    WriteCareers(gmdat, careers);
  }
  // A folder of each test's own, since the tests may run side by side.
  fs::path gmdat = fs::path(KV_TEST_OUTPUT_DIR) / "jasper_opening" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() / "gmdat";
};

TEST_F(JasperOpening, DeskKibbixMatchAndMapInTurn) {
  // Before the first kibbix, the challenger and the map maker send the
  // breeder on.
  ToolRun run = Talk("JasperKennelClub", 30, 24);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "No kibbix yet?")) << run.output;

  run = Talk("JasperKennelClub", 25, 19);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Saved().Flags, "|KENNEL_MEMBER|FIRST_KIBBIX|");

  run = Talk("JasperKennelClub", 20, 23);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  ViduzirRecord rue = Saved();
  EXPECT_EQ(rue.Kibbix[1].Name, "Pipkin");
  EXPECT_EQ(rue.Coins, 40);
  EXPECT_EQ(rue.Flags, "|KENNEL_MEMBER|SOLD_205_1||BOUGHT_FIRST_KIBBIX|FIRST_VICTORY|");
  // The sale teaches the breed: Pipkin is a heesquee (breed 4).
  EXPECT_TRUE(Holds(run, "This kibbix is a HEESQUEE.")) << run.output;
  EXPECT_EQ(rue.KnownBreeds, "|4|");

  run = Talk("JasperCurios", 30, 23);
  EXPECT_TRUE(Holds(run, "Win a match first")) << run.output;

  run = Talk("JasperKennelClub", 30, 24);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "Well played!")) << run.output;
  EXPECT_EQ(Saved().Flags, "|KENNEL_MEMBER|SOLD_205_1||BOUGHT_FIRST_KIBBIX|BEAT_206|FIRST_MAP|");

  run = Talk("JasperCurios", 30, 23);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  rue = Saved();
  EXPECT_EQ(rue.MapLevel, 1);
  EXPECT_EQ(rue.InventoryList, "|WORLDMAP1|CAMPINGEQUIPMENT|NET_REGULAR|");
  // The map maker sends the breeder on to the mayor, as a task.
  EXPECT_EQ(rue.Flags,
            "|KENNEL_MEMBER|SOLD_205_1||BOUGHT_FIRST_KIBBIX|BEAT_206|GOT_MAP_1|SEE_THE_MAYOR|");

  // A second word with the map maker hands out no second map, and the
  // banner's script changes nothing.
  ASSERT_EQ(Talk("JasperCurios", 30, 23).exit_code, 0);
  ASSERT_EQ(Script("Controls").exit_code, 0);
  ASSERT_EQ(Script("Controls").exit_code, 0);
  EXPECT_EQ(Saved().MapLevel, 1);
  EXPECT_EQ(Saved().Flags, rue.Flags);
}

// Brisk Ottley's match lost is not the end of the opening: Mother Sedge heals
// the injuries, a night in the inn's bed rests her, and the rematch is won.
TEST_F(JasperOpening, ALostMatchIsFoughtAgainAfterHealingAndRest) {
  ASSERT_EQ(Talk("JasperKennelClub", 25, 19).exit_code, 0);
  ASSERT_EQ(Talk("JasperKennelClub", 20, 23).exit_code, 0);
  // Pipkin comes to the match worn out, a leg badly hurt, no breath left and
  // just the Endurance she needs to be fielded (one less and she would not
  // be).
  CareerRecords careers = DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"));
  KibbixRecord& pipkin = careers[2].Kibbix[1];
  BodyPart& leg = pipkin.BodyTable[part::kLeg];
  leg.Damage = static_cast<std::int16_t>(leg.Capacity * 3 / 4);
  pipkin.Endurance = static_cast<std::int16_t>(FieldingEndurance(pipkin));
  pipkin.Stamina = 0;
  const int hurt = leg.Damage;
  WriteCareers(gmdat, careers);

  ToolRun run = Talk("JasperKennelClub", 30, 24);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "Rest her at Mother Sedge's and try again.")) << run.output;
  ViduzirRecord rue = Saved();
  EXPECT_EQ(rue.Flags.find("BEAT_206"), std::string::npos) << rue.Flags;
  EXPECT_TRUE(HasFlag(rue.Kibbix[1].Flags, "LOST_LAST_MATCH")) << rue.Kibbix[1].Flags;
  ASSERT_GE(rue.Kibbix[1].BodyTable[part::kLeg].Damage, hurt);

  run = Talk("JasperApothecary", 25, 19);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  rue = Saved();
  EXPECT_LT(rue.Kibbix[1].BodyTable[part::kLeg].Damage, hurt) << run.output;

  run = RunTool(Careers() + " --slot 2 --map JasperInn --at 31,24 --script JasperInnBed" +
                " --answers yes --save " + Careers());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  rue = Saved();
  EXPECT_GT(rue.Kibbix[1].Endurance, 1) << run.output;

  run = Talk("JasperKennelClub", 30, 24);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "Well played!")) << run.output;
  rue = Saved();
  EXPECT_NE(rue.Flags.find("|BEAT_206|FIRST_MAP|"), std::string::npos) << rue.Flags;
  EXPECT_TRUE(HasFlag(rue.Kibbix[1].Flags, "WON_LAST_MATCH")) << rue.Kibbix[1].Flags;
}

TEST_F(JasperOpening, AFirstKibbixLostBeforeTheMapIsReplacedOnce) {
  // The first-kibbix rule holds: bought, no map, an empty hand.
  SetFlags("|KENNEL_MEMBER|SOLD_205_1||BOUGHT_FIRST_KIBBIX|");
  ToolRun run = Script("JasperFail");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Saved().Flags, "|KENNEL_MEMBER|SOLD_205_1||FIRST_KIBBIX_LOST|FIRST_KIBBIX|");

  // Tobin gives another without asking for coins; the rule's flag is back
  // with a kibbix in hand.
  run = Talk("JasperKennelClub", 20, 23);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const ViduzirRecord rue = Saved();
  EXPECT_EQ(rue.Kibbix[1].Name, "Nettle");
  EXPECT_EQ(rue.KnownBreeds, "|25|") << "a weabel";
  EXPECT_EQ(rue.Coins, 100);
  EXPECT_EQ(rue.Flags, "|KENNEL_MEMBER|SOLD_205_1||BOUGHT_FIRST_KIBBIX|");
}

TEST_F(JasperOpening, TheBannerScriptClosesTheOpeningsTasksOnlyWithTheMap) {
  struct Case {
    const char* before;
    const char* after;
  };
  // A breeder not yet in the Kennel Club is also given the task to join it,
  // once; a member is not.
  for (const Case& c :
       {Case{"|GOT_MAP_1|FIRST_VICTORY|FIRST_MAP|", "|GOT_MAP_1|JOIN_KENNEL_CLUB|"},
        Case{"|FIRST_KIBBIX|FIRST_VICTORY|", "|FIRST_KIBBIX|FIRST_VICTORY|JOIN_KENNEL_CLUB|"},
        Case{"|KENNEL_MEMBER|GOT_MAP_1|FIRST_MAP|", "|KENNEL_MEMBER|GOT_MAP_1|"}}) {
    SCOPED_TRACE(c.before);
    SetFlags(c.before);
    for (int run = 0; run < 2; ++run) {
      ASSERT_EQ(Script("Controls").exit_code, 0);
      EXPECT_EQ(Saved().Flags, c.after);
    }
  }
}

// Mother Sedge's "Treat one injury" in the real program, as Jasper's opening
// leaves a breeder after the match (tests/data/tries/jasper_opening_sedge.txt,
// played after the opening by jasper_opening.sh): the injuries grid lists
// the hurt eyes first and the slightly hurt neck after them, Enter picks the
// eyes, and the first aid is paid and given to them alone.
TEST(JasperOpeningSedge, TreatOneInjuryPicksThePartInTheInjuriesGrid) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "jasper_opening_sedge");
  CareerRecords careers = NamedCareers({"", "", "Marigold"});
  ViduzirRecord& marigold = careers[3];
  marigold.MapName = "JasperApothecary";
  marigold.TownX = 25;
  marigold.TownY = 21;
  marigold.Portrait = 1;
  marigold.Coins = 27;
  marigold.Kibbix[1] = PreparedKibbix(4, "Pipkin", 2);
  marigold.Kibbix[1].BodyTable[part::kEye].Damage = 10;
  marigold.Kibbix[1].BodyTable[part::kNeck].Damage = 1;
  WriteCareers(game.Gmdat(), careers);

  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "jasper_opening_sedge.txt", 1, "sedge", errors), 0)
      << errors;
  const ViduzirRecord saved = game.Saved()[3];
  EXPECT_EQ(saved.Coins, 27 - 5);
  const KibbixRecord& pipkin = saved.Kibbix[1];
  // 60 % of the capacity of 40 healed, down to the floor of 1.
  EXPECT_EQ(pipkin.BodyTable[part::kEye].Damage, 1);
  EXPECT_EQ(pipkin.BodyTable[part::kNeck].Damage, 1);
  EXPECT_TRUE(HasFlag(pipkin.Flags, "HAD_FIRST_AID:11")) << pipkin.Flags;
  EXPECT_TRUE(fs::exists(game.Root() / "sedge" / "injuries_grid.png"));
}

}  // namespace
}  // namespace kv::testing
