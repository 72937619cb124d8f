#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/files/careers_file.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_generation.h"
#include "run_script_tool.h"
#include "testing/careers_fixture.h"
#include "tool_run_output.h"
#include "tour_installation.h"
#include "util/atomic_file.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

// A kibbix that can fight a real match: generated with its breed's natural
// moves and as many level gains as its Prowess, from a fixed seed.
KibbixRecord FightingKibbix(int breed, const char* name, int prowess) {
  Dice dice(static_cast<std::uint32_t>(breed));
  GenerateKibbixOptions options;
  options.breed = breed;
  options.extra_levels = prowess;
  options.natural_moves = true;
  KibbixRecord k = GenerateKibbix(DataFolder("."), options, dice);
  k.Name = name;
  return k;
}

// Pip, stronger than her Prowess says (Rook Varga's cap counts the Prowess
// alone): four times the Strength, twice the Agility, three times the
// Endurance and body. Commanded in the try by the player with the command
// menu's first move each turn, she wins Rook Varga's match before she is
// ever prone on her turn (a prone kibbix is refused HEADBUTT, and a try of
// fixed keys would repeat it).
KibbixRecord StrongFighter(KibbixRecord k) {
  k.Strength = static_cast<std::int16_t>(k.Strength * 4);
  k.Agility = static_cast<std::int16_t>(k.Agility * 2);
  k.Endurance = k.EnduranceBase = static_cast<std::int16_t>(k.EnduranceBase * 3);
  for (BodyPart& part : k.BodyTable) part.Capacity = static_cast<std::int16_t>(part.Capacity * 3);
  return k;
}

// The careers file of the Pitfield try: Ada in slot 2 on Pitfield's path
// below Rook Varga, with two kibbix below his cap of 25 (Pip the stronger
// fighter), 500 Coins, a net and a rod. The try,
// tests/data/tries/pitfield_walk.sh, starts from a copy.
CareerRecords PitfieldCareers() {
  CareerRecords careers = NamedCareers({"", "Ada"});
  ViduzirRecord& ada = careers[2];
  ada.MapName = "Pitfield";
  ada.TownX = 6;
  ada.TownY = 25;
  ada.Portrait = 2;
  ada.Coins = 500;
  ada.InventoryList = "|CAMPINGEQUIPMENT|NET_REGULAR|ROD|";
  ada.Kibbix[1] = StrongFighter(FightingKibbix(4, "Pip", 20));
  ada.Kibbix[2] = FightingKibbix(5, "Moss", 18);
  return careers;
}

struct Pitfield : ::testing::Test {
  Pitfield() {
    fs::create_directories(gmdat / "sdf");
    WriteCareers(gmdat, PitfieldCareers());
    WriteFileAtomically(gmdat.parent_path() / "Career-start.dat",
                        EncodeCareersFile(PitfieldCareers()));
  }
  ToolRun Talk(int x, const std::string& keys, int seed = 5) {
    const std::string careers = (gmdat / "sdf" / "Career.dat").string();
    return RunTool(careers + " --slot 2 --map Pitfield --talk " + std::to_string(x) + ",24 --at " +
                   std::to_string(x) + ",25 --seed " + std::to_string(seed) + " --keys " + keys +
                   " --save " + careers);
  }
  CareerRecords Saved() const {
    return DecodeCareersFile(ReadWholeFile(gmdat / "sdf" / "Career.dat"));
  }
  fs::path gmdat = fs::path(KV_TEST_OUTPUT_DIR) / "pitfield" / "gmdat";
};

// From the careers file the try starts from, each redrawn map's frame
// taking a Z: Rook Varga's match is taken, won and paid, then the banker
// opens an account with 60 Coins.
TEST_F(Pitfield, RookVargaPaysHisAnteAndTheBankerOpensAnAccount) {
  // Seed 3: Pip, fielded alone, wins the match by the rules.
  ToolRun run = Talk(6, "Z,Enter,Z,Enter,Z,Z,Left,Enter,Enter,Enter,Enter", 3);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "MESSAGE You won 10 Coins!")) << run.output;
  run = Talk(26, "Z,Enter,Enter,Left,Enter,line:60,Enter");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Holds(run, "SIGN Would you like to invest money now?")) << run.output;
  const CareerRecords saved = Saved();
  EXPECT_EQ(saved[2].Coins, 450);
  EXPECT_EQ(saved[2].Flags, "|BEAT_110|BANK_BALANCE:60|");
}

// The Pitfield walk in the real program (tests/data/tries/pitfield_walk.txt,
// seed 7, as pitfield_walk.sh plays it): Rook Varga's match commanded by the
// player through the command menu and the target list and won (the victory
// screen, "You won 10 Coins!"), then the bet, the bank, the kennel club and
// the fishing go on from there.
TEST(PitfieldWalk, RookVargasMatchIsWonThroughTheCommandMenu) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "pitfield_walk");
  WriteCareers(game.Gmdat(), PitfieldCareers());
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "pitfield_walk.txt", 7, "shots", errors), 0)
      << errors;
  const ViduzirRecord ada = game.Saved()[2];
  EXPECT_EQ(ada.Victories, 1);
  EXPECT_EQ(ada.Defeats, 0);
  EXPECT_TRUE(HasFlag(ada.Flags, "BEAT_110")) << ada.Flags;
  EXPECT_TRUE(HasFlag(ada.Flags, "BANK_BALANCE:60")) << ada.Flags;
  for (const char* shot : {"victory.png", "match_won.png", "kennel_deposit.png", "fished.png"})
    EXPECT_TRUE(fs::exists(game.Root() / "shots" / shot)) << shot;
}

// The tries that start from these careers (pitfield_walk.sh in
// tests/data/tries) run this with KV_TRY_STARTS naming a folder of their
// own: the careers are written there and nothing is played. Without it
// there is nothing to do. Disabled, so that a test run does not list it.
TEST(PitfieldWalk, DISABLED_WritesTheStartingCareersOfTheTries) {
  const char* folder = std::getenv("KV_TRY_STARTS");
  if (folder == nullptr) GTEST_SKIP() << "KV_TRY_STARTS names no folder";
  WriteFileAtomically(fs::path(folder) / "pitfield-start.dat",
                      EncodeCareersFile(PitfieldCareers()));
}

}  // namespace
}  // namespace kv::testing
