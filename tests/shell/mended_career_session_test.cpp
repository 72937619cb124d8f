// A damaged career continued from the main menu on the headless device, with
// every real screen and the interpreter installed as the program installs
// them: the values mended as the careers file was read reach no saved file
// before the player has been shown the message that tells of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "model/files/kennel.h"
#include "model/rules/stat_limits.h"
#include "platform/program_end.h"
#include "platform/virtual_keys.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/run_preparation.h"
#include "shell/session_cells_and_keys.h"
#include "testing/careers_fixture.h"
#include "util/atomic_file.h"
#include "world/autosave.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToldWords = "held values the game cannot use";

struct MendedCareerSession : FrontEndFixture {
  MendedCareerSession() {
    game.transcript.on = true;
    PrepareRun(game);
  }

  // The saved files of another session's folder, as its run left them.
  void TakeSavedFiles(const MendedCareerSession& from) {
    fs::copy(from.Gmdat() / "sdf", Gmdat() / "sdf",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Load();
  }

  // Whether a line of the transcript holds the words.
  bool Shown(const std::string& words) const {
    for (const std::string& line : game.transcript.lines)
      if (line.find(words) != std::string::npos) return true;
    return false;
  }

  std::vector<std::uint8_t> SavedFile(const char* name) const {
    return ReadWholeFile(Gmdat() / "sdf" / name);
  }

  // From the main menu into the career of slot 1.
  void Resume(Player& player) {
    player.When(
        "the main menu", [this] { return MainMenuShowing(); },
        [&player] { player.Keys({vk::kEnter}); });
    player.When(
        "the career slots", [this] { return CareerMenuShowing(*this); },
        [&player] { player.Keys({vk::kEnter}); });
  }
};

// Ada in Jasper without a saved town copy: the town's own map is read, and
// its load script gives a new breeder her first task, so that "New Task!"
// shows on the town's first frame, before anything else. Her kibbix's
// Strength and base Endurance lie past their limits, and the kibbix she has
// lodged in the kennel is of a breed past the catalogue.
void WriteDamagedCareerInJasper(MendedCareerSession& f) {
  CareerRecords careers = FreeCareers();
  ViduzirRecord& b = careers[1];
  b = NewCareerRecord("ada", kMalePortrait);
  b.MapName = "Jasper";
  b.WorldX = kJasperX;
  b.WorldY = kJasperY;
  b.Zone = 1;
  KibbixRecord& pip = b.Kibbix[1] = PreparedKibbix(7, "Pip", 10);
  pip.Strength = 9999;
  pip.EnduranceBase = 20000;
  f.WriteCareers(careers);
  KibbixRecord stray = PreparedKibbix(4, "Stray", 30);
  stray.Breed = 32767;
  SaveKennel(f.game.data, KennelContents{.entries = {{1, stray}}, .unread = {}});
  f.Load();
}

TEST(MendedCareerSession, AWindowClosedBeforeTheMessageLeavesTheMendToTellNextTime) {
  MendedCareerSession first;
  WriteDamagedCareerInJasper(first);
  const std::vector<std::uint8_t> kennel_as_written = first.SavedFile("Kennel.dat");
  {
    Player player(first.device);
    first.Resume(player);
    player.When(
        "the New Task! notice", [&] { return first.Shown("MESSAGE New Task!"); },
        [&] { QuitNow(first); });
    EXPECT_THROW(ShowMainMenu(first.game, first.front), QuitRequested);
    ASSERT_TRUE(player.Finished()) << player.Waiting();
  }
  EXPECT_FALSE(first.Shown(kToldWords));
  // Saved as the program saves at a close in a town, the play as it went.
  SaveAtWindowClose(first.game);
  EXPECT_TRUE(first.HasSaved("Map/1.dat")) << "the close saved the career's place";
  const CareerRecords closed = first.SavedCareers();
  EXPECT_EQ(closed[1].Kibbix[1].Strength, 9999);
  EXPECT_EQ(closed[1].Kibbix[1].EnduranceBase, 20000);
  EXPECT_EQ(first.SavedFile("Kennel.dat"), kennel_as_written);

  // The next play tells, and from its message on the career is saved mended.
  MendedCareerSession next;
  next.TakeSavedFiles(first);
  Player player(next.device);
  next.Resume(player);
  player.When(
      "the message of the mended values",
      [&] { return next.SignShowing() && next.Shown(kToldWords); },
      [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the town, told",
      [&] {
        return next.game.ui.ScreenName == "town" && !next.SignShowing() &&
               next.game.session.TitleBannerY <= -45;
      },
      [&] {
        player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
      });
  player.When(
      "the main menu again", [&] { return next.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });
  EXPECT_EQ(RunUntilExit([&] { ShowMainMenu(next.game, next.front); }).code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_TRUE(next.Shown("Pip's Strength 9999 is now " + std::to_string(kMostStat)));
  EXPECT_TRUE(
      next.Shown("the kennelled Stray's breed 32767 is now " + std::to_string(kBreedCount)));
  const CareerRecords told = next.SavedCareers();
  EXPECT_EQ(told[1].Kibbix[1].Strength, kMostStat);
  EXPECT_EQ(told[1].Kibbix[1].EnduranceBase, kMostEnduranceBase);
  EXPECT_EQ(LoadKennel(next.game.data).entries.at(0).kibbix.Breed, kBreedCount);
}

}  // namespace
}  // namespace kv::testing
