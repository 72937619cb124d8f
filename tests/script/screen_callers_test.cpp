// The shop, the kennel club and the document reader reached from their
// callers in Jasper's real content, through the real script runner
// (kibbix-inspect run-script, which installs the real screens) on the built
// data set; each run's changes are read back from the saved careers and
// kennel files, as kibbix-inspect career and kennel print them.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tool_run_output.h"
#include "tour_installation.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// kibbix-inspect with other arguments than run-script's.
ToolRun RunInspect(const std::string& arguments) {
  return RunCommandLine(std::string(KV_KIBBIX_INSPECT) + " " + arguments + " 2>&1");
}

std::string Escapes(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += ",Escape";
  return keys;
}

// A new career played through Jasper's opening by the real program (Pipkin
// in hand, the first map carried, a member of the Kennel Club), then the
// callers in Jasper run by kibbix-inspect run-script on it, each run saved
// for the next, its frames under the installation's folder of that name.
class ScreenCallers : public ::testing::Test {
 protected:
  ScreenCallers() : game_(fs::path(KV_TEST_OUTPUT_DIR) / "screen_callers") {}

  ToolRun Run(const std::string& name, const std::string& what) {
    const ToolRun run = game_.Run(3, what + " --seed 3 --frames " + (game_.Root() / name).string());
    EXPECT_EQ(run.exit_code, 0) << name << "\n" << run.output;
    return run;
  }

  ViduzirRecord Saved() const { return game_.Saved()[3]; }

  TourInstallation game_;
};

TEST_F(ScreenCallers, JaspersShopKennelClubAndMapOpenTheirScreens) {
  std::string errors;
  ASSERT_EQ(game_.Play(fs::path(KV_TRIES_DIR) / "jasper_opening.txt", 1, "opening", errors), 0)
      << errors;
  ASSERT_EQ(Saved().Kibbix[1].Name, "Pipkin");
  ASSERT_EQ(Run("coins", "--map JasperStore --at 25,20 --line \"ADDCASH 100\"").exit_code, 0);
  const std::int32_t coins = Saved().Coins;

  // Wenna Tumble's TRADE: the buy screen, its question, price and lines.
  ToolRun run = Run("wenna",
                    "--map JasperStore --at 25,20 --talk 25,19 --answers yes,yes,yes"
                    " --keys Enter,Enter,Enter,Right,Enter,Enter,Escape,Down,Enter,Right,"
                    "Right,Enter,Enter,Escape,Down,Down,Enter" +
                        Escapes(5));
  for (const char* shown :
       {"MENU Trade: Buy Goods | Sell Goods | Neither -> 1",
        "SIGN Purchase a strong net for 70 Coins?", "ASK YES",
        "SEAM run_script_command ADDCASH -70 @", "MESSAGE You purchase a strong net!",
        "SEAM run_script_command ADDITEM NET_STRONG @"})
    EXPECT_TRUE(Holds(run, shown)) << shown << "\n" << run.output;
  EXPECT_EQ(Saved().Coins, coins - 70);
  EXPECT_EQ(Saved().InventoryList.rfind("|NET_STRONG|", 0), 0U) << Saved().InventoryList;

  // Corvin Dell's KENNELS: Pipkin deposited, then the kennel club's list.
  run = Run("corvin_deposit",
            "--map JasperKennelClub --at 25,20 --talk 25,19 --answers yes"
            " --keys Enter,Enter,Enter,Enter,Enter" +
                Escapes(10));
  EXPECT_TRUE(Holds(run, "MESSAGE You deposit Pipkin in the Kennel Club!")) << run.output;
  EXPECT_EQ(Saved().Kibbix[1].Breed, 0);
  const ToolRun kennel = RunInspect("kennel " + (game_.Gmdat() / "sdf" / "Kennel.dat").string());
  EXPECT_TRUE(Holds(kennel, "owner 3: 1,")) << kennel.output;
  EXPECT_TRUE(Holds(kennel, "Name: \"Pipkin\"")) << kennel.output;
  run = Run("corvin_view",
            "--map JasperKennelClub --at 25,20 --talk 25,19"
            " --keys Enter,Enter,Enter,Enter,Enter,Enter" +
                Escapes(10));
  EXPECT_TRUE(Holds(run, "MENU KENNEL CLUB: View Kibbix | Exit -> 1")) << run.output;

  // READ of the first world map: its two pages, turned by Down and back.
  run = Run("read_map",
            "--map JasperStore --at 25,20 --line \"READ WorldMap1\""
            " --keys Down,Down,Up,Escape");
  EXPECT_TRUE(Holds(run, "SEAM run_script_command READ WorldMap1")) << run.output;
  for (const char* frame : {"wenna/0001.png", "corvin_view/0006.png", "read_map/0002.png"})
    EXPECT_TRUE(fs::exists(game_.Root() / frame)) << frame;
}

}  // namespace
}  // namespace kv::testing
