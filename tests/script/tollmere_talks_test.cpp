#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "breeds/part_types.h"
#include "model/files/careers_file.h"
#include "run_script_tool.h"
#include "testing/careers_fixture.h"
#include "tool_run_output.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// The careers file of the Tollmere try: Ada in slot 2 on the market path,
// with an injured MOOSQUEE in hand 1 and an unbarded HEESQUEE in hand 2.
// The try, docs/scripts/tollmere_try.sh, starts from a copy of it.
CareerRecords TollmereCareers() {
  CareerRecords careers = NamedCareers({"", "Ada"});
  ViduzirRecord& ada = careers[2];
  ada.MapName = "Tollmere";
  ada.TownX = 24;
  ada.TownY = 25;
  ada.Portrait = 2;
  ada.Coins = 1000;
  ada.InventoryList = "|CAMPINGEQUIPMENT|NET_REGULAR|NET_REGULAR|NET_REGULAR|";
  ada.Kibbix[1] = PreparedKibbix(5, "Bruise", 30);
  ada.Kibbix[1].BodyTable[part::kBody].Damage = 30;  // the body
  ada.Kibbix[1].BodyTable[part::kEye].Damage = 40;   // both eyes destroyed
  ada.Kibbix[2] = PreparedKibbix(4, "Nib", 35);
  ada.Kibbix[2].Training = 90;
  return careers;
}

struct Tollmere : ::testing::Test {
  Tollmere() {
    fs::create_directories(gmdat / "sdf");
    WriteCareers(gmdat, TollmereCareers());
    // The try (docs/scripts/tollmere_try.sh) starts from this copy.
    WriteFileAtomically(gmdat.parent_path() / "Career-start.dat",
                        EncodeCareersFile(TollmereCareers()));
  }
  // Talks to the character on (x, 24) with the keys, saving the careers
  // after it; the run's frames go to test-output/tollmere/<name>.
  ToolRun Talk(int x, const std::string& keys, const std::string& name) {
    const fs::path frames = fs::path(KV_TEST_OUTPUT_DIR) / "tollmere" / name;
    fs::remove_all(frames);
    const std::string careers = (gmdat / "sdf" / "Career.dat").string();
    return RunTool(careers + " --slot 2 --map Tollmere --talk " + std::to_string(x) +
                   ",24 --seed 5 --keys " + keys + " --frames " + frames.string() + " --save " +
                   careers);
  }
  CareerRecords Saved() const {
    return DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"));
  }
  fs::path gmdat = fs::path(KV_TEST_OUTPUT_DIR) / "tollmere" / "gmdat";
};

// The whole round of the try, talk after talk on the saved careers: each
// redrawn map's frame reads no key and takes a Z that nothing answers. Each
// run's transcript, then the record it leaves: coins, flags and items as the
// verbs changed them.
TEST_F(Tollmere, EveryCharacterFromItsFirstLineToItsEnd) {
  // The healer: the uninjured Nib is refused, Bruise is treated after it.
  ToolRun run = Talk(10,
                     "Z,Enter,Enter,Z,Down,Enter,Z,Down,Enter,Enter,Up,Enter,Enter,Left,"
                     "Enter,Enter,Escape,Escape",
                     "healer");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  for (const char* line : {"SPEECH Sister Wren: Welcome to my infirmary, Ada.",
                           "MENU SELECT KIBBIX: Bruise | Nib | Back -> 2",
                           "MESSAGE This kibbix has no injuries which can be treated!",
                           "MENU SELECT KIBBIX: Bruise | Nib | Back -> 1",
                           "INJURIES 2 1: Body 30/40 | Eyes 40/40 -> 1",
                           "SIGN Spend 10 Coins to perform first-aid on Bruise's damaged body?",
                           "SIGN The injury to Bruise's body is successfully treated!"})
    EXPECT_TRUE(Holds(run, line)) << line << "\n" << run.output;
  CareerRecords saved = Saved();
  EXPECT_EQ(saved[2].Coins, 990);
  EXPECT_EQ(saved[2].Kibbix[1].BodyTable[part::kBody].Damage, 6);
  EXPECT_EQ(saved[2].Kibbix[1].Flags, "|HAD_FIRST_AID:1|");

  // The armourer fits Nib with barding.
  run = Talk(17, "Z,Enter,Enter,Z,Enter,Z,Down,Enter,Left,Enter,Enter,Escape,Escape", "armour");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "SIGN Spend 140 Coins to fit Nib with barding?")) << run.output;
  EXPECT_TRUE(Holds(run, "SIGN Nib is successfully fitted with barding!")) << run.output;
  saved = Saved();
  EXPECT_EQ(saved[2].Coins, 850);
  EXPECT_EQ(saved[2].Kibbix[2].Barding, 1);
  EXPECT_EQ(saved[2].Kibbix[2].BardingWear, (BodyPart{0, 200}));

  // The surgeon gives Bruise new eyes through the injury list.
  run = Talk(17, "Z,Enter,Enter,Z,Down,Down,Down,Enter,Z,Enter,Enter,Left,Enter,Enter,Escape",
             "transplant");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "INJURIES 2 1: Eyes 40/40 -> 11")) << run.output;
  EXPECT_TRUE(Holds(run, "SIGN Bruise is successfully transplanted new eyes!")) << run.output;
  saved = Saved();
  EXPECT_LT(saved[2].Kibbix[1].BodyTable[part::kEye].Damage, 40);
  EXPECT_EQ(saved[2].Kibbix[1].Flags, "|HAD_FIRST_AID:1|HAD_FIRST_AID:11|");

  // The trainer's hard training gives Nib a level.
  run = Talk(24,
             "Z,Enter,Enter,Z,Down,Down,Down,Enter,Z,Down,Enter,Enter,Enter,Enter,Enter,Enter,"
             "Enter,Escape,Escape",
             "trainer");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  for (const char* line :
       {"MESSAGE You pay 50 Coins!", "MESSAGE Nib's TRAINING increases by 100!",
        "MESSAGE Nib's PROWESS increases!", "MESSAGE Your TRAINING SKILL increases by 1!"})
    EXPECT_TRUE(Holds(run, line)) << line << "\n" << run.output;
  saved = Saved();
  EXPECT_EQ(saved[2].Kibbix[2].Prowess, 36);
  EXPECT_EQ(saved[2].Training, 1);

  // The merchant buys two of the three nets.
  run = Talk(31, "Z,Enter,Enter,Z,Down,Enter,Z,Left,Enter,line:2,Left,Enter,Escape", "nets");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  for (const char* line : {"SIGN You are carrying three nets. Offer them for sale?", "TYPED 2",
                           "SIGN Sell two nets for a total of 50 Coins?",
                           "+ InventoryList: \"|CAMPINGEQUIPMENT|NET_REGULAR|\"", "+ Coins: 790"})
    EXPECT_TRUE(Holds(run, line)) << line << "\n" << run.output;

  // The dealer buys Nib, sells Pip, and buys Pip back.
  run = Talk(38, "Z,Enter,Enter,Z,Down,Down,Enter,Z,Down,Enter,Z,Enter,Left,Enter,Enter,Escape",
             "sell_nib");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "flag added: RECENTLY_SOLD_KIB:4")) << run.output;
  EXPECT_EQ(Saved()[2].Kibbix[2].Breed, 0);
  run = Talk(38, "Z,Enter,Enter,Z,Enter,Z,Left,Enter,Enter,Escape", "buy_pip");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "(Prowess 12) for 150 Coins?")) << run.output;
  EXPECT_TRUE(Holds(run, "flag added: SOLD_135_1")) << run.output;
  EXPECT_EQ(Saved()[2].Kibbix[2].Name, "Pip");
  run = Talk(38, "Z,Enter,Enter,Z,Down,Down,Enter,Z,Down,Enter,Z,Enter,Left,Enter,Enter,Escape",
             "sell_pip");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "MESSAGE You sell your")) << run.output;
  saved = Saved();
  EXPECT_EQ(saved[2].Kibbix[2].Breed, 0);
  EXPECT_EQ(saved[2].Kibbix[1].Name, "Bruise");
}

// The tries that start from these careers (tollmere_walk.sh in
// tests/data/tries) run this with KV_TRY_STARTS naming a folder of their
// own: the careers are written there and nothing is played. Without it
// there is nothing to do. Disabled, so that a test run does not list it.
TEST(TollmereTalks, DISABLED_WritesTheStartingCareersOfTheTries) {
  const char* folder = std::getenv("KV_TRY_STARTS");
  if (folder == nullptr) GTEST_SKIP() << "KV_TRY_STARTS names no folder";
  WriteFileAtomically(fs::path(folder) / "tollmere-start.dat",
                      EncodeCareersFile(TollmereCareers()));
}

}  // namespace
}  // namespace kv::testing
