// The Platinum tourney (level 60, the crowd arena) played in the real
// program from the main menu, as a new player would:
// tests/data/tries/platinum_tourney.txt continues Ada's career on Sallowen,
// facing Marshal Merrin Foy with the Renown and the beaten rival the rung
// asks for and two kibbix within Prowess 60, enters with both and plays the
// tourney to its end by keys; the game menu's Quit saves.
// tests/data/tries/tourney_and_dash.sh plays the same script from the
// careers file written here, with its shots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/rules/kibbix_generation.h"
#include "script/tour_installation.h"
#include "testing/careers_fixture.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

KibbixRecord Fighter(int breed, const char* name, int prowess) {
  KibbixRecord k = PreparedKibbix(breed, name, prowess);
  k.Moves[1].Name = "KICK";
  k.Moves[1].Skill = 70;
  k.Moves[2].Name = "BITE";
  k.Moves[2].Skill = 60;
  return k;
}

// The damage of all its body parts.
int Wounds(const KibbixRecord& k) {
  int wounds = 0;
  for (const BodyPart& part : k.BodyTable) wounds += part.Damage;
  return wounds;
}

// Ada in slot 1, on the cell south of the Platinum marshal on Sallowen,
// let in: Renown 80 and the island's rival beaten. Her world cell and zone
// stay Coppermead's, where these runs were first timed: the field is drawn
// from the zone.
CareerRecords PlatinumTourneyCareers() {
  CareerRecords careers = NamedCareers({"Ada"});
  ViduzirRecord& ada = careers[1];
  ada.Portrait = 2;
  ada.MapName = "Sallowen";
  ada.TownX = 29;
  ada.TownY = 25;
  ada.Renown = 80;
  ada.Flags = "|BEAT_442|";
  ada.WorldX = 290;
  ada.WorldY = 248;
  ada.MapLevel = 2;
  ada.Bravado = 100;
  ada.KnownBreeds = "|4|5|";
  ada.Kibbix[1] = Fighter(4, "Pip", 32);
  ada.Kibbix[2] = Fighter(5, "Bruise", 26);
  return careers;
}

TEST(TourneyPlaythrough, ThePlatinumTourneyFromTheMainMenu) {
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "platinum_tourney");
  WriteCareers(game.Gmdat(), PlatinumTourneyCareers());
  WriteFileAtomically(fs::path(KV_TEST_OUTPUT_DIR) / "platinum_tourney-start.dat",
                      EncodeCareersFile(PlatinumTourneyCareers()));
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "platinum_tourney.txt", 3, "tourney", errors), 0)
      << errors;
  const ViduzirRecord ada = game.Saved()[1];
  // The script's seed loses the first match: the run ends there, the
  // defeat and the Bravado lost with it (3 for the tourney's loss, more
  // for the match's own closing) are kept, and so are the injuries: the
  // records of both kibbix, who died of them, hold their wounds.
  EXPECT_EQ(ada.Defeats, 1);
  EXPECT_LE(ada.Bravado, 97);
  EXPECT_EQ(ada.MapName, "Sallowen");
  for (int hand = 1; hand <= 2; ++hand) {
    const KibbixRecord& k = ada.Kibbix[hand];
    EXPECT_GT(Wounds(k), 0) << "hand " << hand;
    EXPECT_NE(k.Flags.find("|LOST_LAST_MATCH|"), std::string::npos) << k.Flags;
  }
  for (const char* shot :
       {"field_both.png", "match_details.png", "out_this_time.png", "back_in_town.png"})
    EXPECT_TRUE(fs::exists(game.Root() / "tourney" / shot)) << shot;
}

// The same Ada with two kibbix raised to the tourney's top Prowess by the
// game's own generation, of the best quality and skill.
CareerRecords PlatinumWinnersCareers() {
  CareerRecords careers = PlatinumTourneyCareers();
  ViduzirRecord& ada = careers[1];
  const char* names[] = {"", "Pip", "Bruise"};
  const int breeds[] = {0, 4, 5};
  for (int hand = 1; hand <= 2; ++hand) {
    Dice dice(static_cast<std::uint32_t>(hand));
    GenerateKibbixOptions options;
    options.breed = breeds[hand];
    options.extra_levels = 60;
    options.natural_moves = true;
    options.lowest_skill = 90;
    options.highest_skill = 100;
    options.quality = 100;
    KibbixRecord k = GenerateKibbix(DataFolder(KV_DATA_DIR), options, dice);
    k.Name = names[hand];
    ada.Kibbix[hand] = k;
  }
  return careers;
}

// tests/data/tries/platinum_tourney_won.txt with seed 1: Pip fielded
// alone, every own match fought by keys (a command is the first Enter
// after the command menu's first frames: the match drops those pressed
// during its clock and pages, the menu those in its first frames), round
// 1-2 watched, round 1-3 skipped, the final won on Esme's surrender, 766
// Enters after the script talks to the marshal
// again: "You won the tourney!", then the rung's prize (won.png,
// medal.png, renown.png) and the marshal's words on the champion
// (champion1.png, champion2.png), and in town "New Task!" (new_task.png).
// About 5 s of play in a release build. tests/data/tries/tourney_and_dash.sh
// plays the same script from the careers file written here, with its shots.
TEST(TourneyPlaythrough, ThePlatinumTourneyWonFromTheMainMenu) {
  const CareerRecords careers = PlatinumWinnersCareers();
  // Both kibbix are let in by the tourney on their own.
  for (int hand = 1; hand <= 2; ++hand) EXPECT_EQ(careers[1].Kibbix[hand].Prowess, 60) << hand;
  const TourInstallation game(fs::path(KV_TEST_OUTPUT_DIR) / "platinum_tourney_won");
  WriteCareers(game.Gmdat(), careers);
  WriteFileAtomically(fs::path(KV_TEST_OUTPUT_DIR) / "platinum_tourney_won-start.dat",
                      EncodeCareersFile(careers));
  std::string errors;
  ASSERT_EQ(game.Play(fs::path(KV_TRIES_DIR) / "platinum_tourney_won.txt", 1, "won", errors), 0)
      << errors;
  const ViduzirRecord ada = game.Saved()[1];
  // Three own matches won (the other matches are no victories of hers),
  // no defeat, and the full Bravado she came with neither lost to a
  // defeat nor past its top.
  EXPECT_EQ(ada.Victories, 3);
  EXPECT_EQ(ada.Defeats, 0);
  EXPECT_EQ(ada.Bravado, 100);
  EXPECT_EQ(ada.MapName, "Sallowen");
  // Pip keeps the wounds of three matches; Bruise, not fielded, has none.
  EXPECT_GT(Wounds(ada.Kibbix[1]), 0);
  EXPECT_EQ(ada.Kibbix[1].Flags, "|WON_LAST_MATCH|");
  EXPECT_EQ(Wounds(ada.Kibbix[2]), 0);
  // The rung's prize after the skip: its coins, Renown and medal. The
  // medal is a long goal beside the story: the chapter stays the Kestles'
  // to close.
  EXPECT_EQ(ada.Coins, careers[1].Coins + 1200);
  EXPECT_EQ(ada.Renown, 120);
  EXPECT_NE(ada.Flags.find("|WON_PLATINUM|"), std::string::npos) << ada.Flags;
  EXPECT_EQ(ada.Flags.find("|ARC_FINALE|"), std::string::npos) << ada.Flags;
  EXPECT_NE(ada.InventoryList.find("|ELIXIR_PROWESS|"), std::string::npos) << ada.InventoryList;
  for (const char* shot : {"bracket.png", "watched_1.png", "skipped.png", "won.png", "medal.png",
                           "renown.png", "champion2.png", "back_in_town.png"})
    EXPECT_TRUE(fs::exists(game.Root() / "won" / shot)) << shot;
}

// The tries that start from these careers (damaged_career.sh and
// tourney_and_dash.sh in tests/data/tries) run this with KV_TRY_STARTS
// naming a folder of their own: the careers are written there and nothing
// is played. Without it there is nothing to do. Disabled, so that a test
// run does not list it.
TEST(TourneyPlaythrough, DISABLED_WritesTheStartingCareersOfTheTries) {
  const char* folder = std::getenv("KV_TRY_STARTS");
  if (folder == nullptr) GTEST_SKIP() << "KV_TRY_STARTS names no folder";
  WriteFileAtomically(fs::path(folder) / "platinum_tourney-start.dat",
                      EncodeCareersFile(PlatinumTourneyCareers()));
  WriteFileAtomically(fs::path(folder) / "platinum_tourney_won-start.dat",
                      EncodeCareersFile(PlatinumWinnersCareers()));
}

}  // namespace
}  // namespace kv::testing
