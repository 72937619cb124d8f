// A damaged career continued from the main menu on the headless device, with
// every real screen and the interpreter installed as the program installs
// them: the values mended as the careers file was read reach no saved file
// before the player has been shown the message that tells of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "model/files/kennel.h"
#include "model/files/kennel_file.h"
#include "model/rules/stat_limits.h"
#include "platform/program_end.h"
#include "platform/virtual_keys.h"
#include "script/parting_texts.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "shell/run_preparation.h"
#include "shell/session_cells_and_keys.h"
#include "testing/careers_fixture.h"
#include "ui/widget_on_show.h"
#include "util/atomic_file.h"
#include "world/autosave.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kToldWords = "held values the game cannot use";
// The counter's line, which runs the desk's talk.
constexpr const char* kDeskLine = "TALK 25,19";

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

// The first thing the continued career shows is the message: before the
// town's load script gives its task. Closed there, every saved file stays as
// it was read (no town copy is written), and the next play tells again;
// dismissed, the career and the kennel are saved mended at once, and the
// task the load script then gives is kept by a close at its "New Task!".
TEST(MendedCareerSession, TheMessageComesFirstAndAWindowClosedOnItLeavesEveryFile) {
  MendedCareerSession first;
  WriteDamagedCareerInJasper(first);
  const std::vector<std::uint8_t> careers_as_written = first.SavedFile("Career.dat");
  const std::vector<std::uint8_t> kennel_as_written = first.SavedFile("Kennel.dat");
  {
    Player player(first.device);
    first.Resume(player);
    player.When(
        "the message of the mended values",
        [&] { return first.SignShowing() && first.Shown(kToldWords); }, [&] { QuitNow(first); });
    EXPECT_THROW(ShowMainMenu(first.game, first.front), QuitRequested);
    ASSERT_TRUE(player.Finished()) << player.Waiting();
  }
  EXPECT_FALSE(first.Shown("New Task!"));
  SaveAtWindowClose(first.game);
  EXPECT_FALSE(first.HasSaved("Map/1.dat"));
  EXPECT_EQ(first.SavedFile("Career.dat"), careers_as_written);
  EXPECT_EQ(first.SavedFile("Kennel.dat"), kennel_as_written);

  MendedCareerSession next;
  next.TakeSavedFiles(first);
  {
    Player player(next.device);
    next.Resume(player);
    player.When(
        "the message of the mended values",
        [&] { return next.SignShowing() && next.Shown(kToldWords); },
        [&] {
          EXPECT_FALSE(next.Shown("New Task!"));
          player.Keys({vk::kEnter});
        });
    player.When(
        "the New Task! notice", [&] { return next.Shown("MESSAGE New Task!"); },
        [&] {
          // Saved mended as the message was dismissed, before any save of
          // the play.
          EXPECT_EQ(next.SavedCareers()[1].Kibbix[1].Strength, kMostStat);
          EXPECT_EQ(DecodeKennelFile(next.SavedFile("Kennel.dat")).entries.at(0).kibbix.Breed,
                    kBreedCount);
          QuitNow(next);
        });
    EXPECT_THROW(ShowMainMenu(next.game, next.front), QuitRequested);
    ASSERT_TRUE(player.Finished()) << player.Waiting();
  }
  EXPECT_TRUE(next.Shown("Pip's Strength 9999 is now " + std::to_string(kMostStat)));
  EXPECT_TRUE(
      next.Shown("the kennelled Stray's breed 32767 is now " + std::to_string(kBreedCount)));
  SaveAtWindowClose(next.game);
  const CareerRecords closed = next.SavedCareers();
  EXPECT_EQ(closed[1].Kibbix[1].Strength, kMostStat);
  EXPECT_EQ(closed[1].Kibbix[1].EnduranceBase, kMostEnduranceBase);
  EXPECT_NE(closed[1].Flags.find("|JOIN_KENNEL_CLUB|"), std::string::npos) << closed[1].Flags;
  EXPECT_TRUE(next.HasSaved("Map/1.dat"));

  // Told once: the third play shows no message.
  MendedCareerSession third;
  third.TakeSavedFiles(next);
  Player player(third.device);
  third.Resume(player);
  player.When(
      "the town",
      [&] { return third.game.ui.ScreenName == "town" && third.game.session.TitleBannerY <= -45; },
      [&] {
        player.Keys({vk::kEscape, vk::kUp, vk::kEnter});
      });
  player.When(
      "the main menu again", [&] { return third.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });
  EXPECT_EQ(RunUntilExit([&] { ShowMainMenu(third.game, third.front); }).code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_FALSE(third.Shown(kToldWords));
  EXPECT_NE(third.SavedCareers()[1].Flags.find("|JOIN_KENNEL_CLUB|"), std::string::npos);
}

// Ada, a member, saved on the Jasper Kennel Club's counter, whose line (the
// talk with Corvin Dell at the desk) runs as her play resumes; her town copy
// is saved there. Pip, in her hand, has a Strength past its limit; Stray,
// in the kennel, a breed past the catalogue.
void WriteDamagedCareerOnTheDesk(MendedCareerSession& f) {
  MendedCareerSession prepared;
  CareerRecords careers = FreeCareers();
  ViduzirRecord& b = careers[1];
  b = NewCareerRecord("ada", kMalePortrait);
  b.MapName = "JasperKennelClub";
  b.TownX = 25;
  b.TownY = 20;
  b.WorldX = kJasperX;
  b.WorldY = kJasperY;
  b.Zone = 1;
  b.Flags += "KENNEL_MEMBER|";
  b.Coins = 5000;
  KibbixRecord& pip = b.Kibbix[1] = PreparedKibbix(7, "Pip", 10);
  pip.Strength = 9999;
  prepared.WriteCareers(careers);
  KibbixRecord stray = PreparedKibbix(4, "Stray", 30);
  stray.Breed = 32767;
  SaveKennel(prepared.game.data, KennelContents{.entries = {{1, stray}}, .unread = {}});
  prepared.Load();
  prepared.game.model.CurrentSlot = 1;
  LoadTownMap(prepared.game, "JasperKennelClub");
  SaveTownMap(prepared.game);
  f.TakeSavedFiles(prepared);
}

// How many times the kibbix is in the saved files: in a hand of a career,
// or in the kennel, read as the bytes stand.
int CopiesSaved(const MendedCareerSession& f, const std::string& name) {
  int copies = 0;
  const CareerRecords careers = f.SavedCareers();
  for (int slot = 1; slot <= kCareerSlotCount; ++slot)
    for (int hand = 1; hand <= kHandCount; ++hand)
      copies += careers[slot].Kibbix[hand].Breed > 0 && careers[slot].Kibbix[hand].Name == name;
  for (const KennelEntry& entry : DecodeKennelFile(f.SavedFile("Kennel.dat")).entries)
    copies += entry.kibbix.Name == name;
  return copies;
}

// A step of the play at the desk: what the player waits for, and the keys
// that answer it.
struct DeskStep {
  const char* what;
  std::function<bool(MendedCareerSession&)> ready;
  std::vector<int> keys;
};

bool MenuShowing(MendedCareerSession& f, const char* first_entry) {
  return ListMenuEntries(f.game.platform.Input) == 3 && f.game.ui.Menu.MenuText[1] == first_entry;
}

std::vector<DeskStep> DeskSteps(bool withdraw) {
  std::vector<DeskStep> steps = {
      {"the desk's choice",
       [](MendedCareerSession& f) { return MenuShowing(f, "Leave or fetch a kibbix"); },
       {vk::kEnter}},
  };
  if (withdraw) {
    steps.push_back({"the kennel's menu",
                     [](MendedCareerSession& f) { return MenuShowing(f, "View Kibbix"); },
                     {vk::kEnter}});
    steps.push_back({"the kennel club's list",
                     [](MendedCareerSession& f) {
                       return f.game.ui.ScreenName == "kennel club" && !f.YesNoShowing();
                     },
                     {vk::kEnter}});
    steps.push_back({"the question of the charge",
                     [](MendedCareerSession& f) { return f.YesNoShowing(); },
                     {vk::kLeft, vk::kEnter}});
    steps.push_back({"the withdrawal's message",
                     [](MendedCareerSession& f) { return f.Shown("MESSAGE You withdraw Stray"); },
                     {vk::kEnter}});
    steps.push_back({"the list again",
                     [](MendedCareerSession& f) {
                       return f.game.ui.ScreenName == "kennel club" &&
                              f.game.platform.Input.LastKey == vk::kNone && !f.YesNoShowing();
                     },
                     {vk::kEscape}});
  } else {
    steps.push_back({"the kennel's menu",
                     [](MendedCareerSession& f) { return MenuShowing(f, "View Kibbix"); },
                     {vk::kDown, vk::kEnter}});
    steps.push_back({"the question of the deposit",
                     [](MendedCareerSession& f) { return f.YesNoShowing(); },
                     {vk::kLeft, vk::kEnter}});
    steps.push_back({"the deposit's word",
                     [](MendedCareerSession& f) {
                       return f.Shown("MESSAGE " + parting_text::DepositedText("Pip"));
                     },
                     {vk::kEnter}});
  }
  steps.push_back({"the town",
                   [](MendedCareerSession& f) {
                     return f.game.ui.ScreenName == "town" && !f.SignShowing() &&
                            ListMenuEntries(f.game.platform.Input) == 0;
                   },
                   {}});
  return steps;
}

// The career continued on the desk and played step by step, the window
// closed at the stop-th step (the message of the mended values is answered
// wherever it shows, or closed on when stop is -1); then saved as the
// program saves at a close. Returns the session.
void PlayToStop(MendedCareerSession& f, const std::vector<DeskStep>& steps, int stop) {
  Player player(f.device);
  f.Resume(player);
  bool told = false;
  // Wherever it shows, the message is answered first.
  const auto ready = [&f, &told](const DeskStep& step, bool closing_on_message) {
    return [&f, &told, &step, closing_on_message] {
      if (!told && f.SignShowing() && f.Shown(kToldWords)) {
        told = true;
        if (closing_on_message) {
          QuitNow(f);
          return false;
        }
        f.device.Script().AddKey(f.device.FramesPresented() + 1, vk::kEnter);
        return false;
      }
      return step.ready(f);
    };
  };
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    const DeskStep& step = steps[static_cast<std::size_t>(i)];
    if (i == stop) {
      player.When(step.what, ready(step, false), [&f] { QuitNow(f); });
      break;
    }
    player.When(step.what, ready(step, stop == -1 && i == 0),
                [&player, &step] { player.Keys(step.keys); });
  }
  EXPECT_THROW(ShowMainMenu(f.game, f.front), QuitRequested) << player.Waiting();
  EXPECT_TRUE(f.Shown(kToldWords)) << "stop " << stop;
  SaveAtWindowClose(f.game);
}

// A kibbix withdrawn or deposited at the desk of a damaged career whose
// play resumes there is in exactly one saved file wherever the window is
// closed: the message is shown before the desk's talk, and dismissed, saves
// the career mended, so that no later commit writes the career as read
// beside the kennel as played. Stray, of a breed past the catalogue, is
// viewed and withdrawn without ending the program.
TEST(MendedCareerSession, AKibbixMovedAtTheDeskIsInOneFileWhereverTheWindowCloses) {
  for (const bool withdraw : {true, false}) {
    const std::vector<DeskStep> steps = DeskSteps(withdraw);
    const std::string kibbix = withdraw ? "Stray" : "Pip";
    for (int stop = -1; stop < static_cast<int>(steps.size()); ++stop) {
      SCOPED_TRACE(std::string(withdraw ? "withdrawal" : "deposit") + ", closed at " +
                   (stop < 0 ? "the message" : steps[static_cast<std::size_t>(stop)].what));
      MendedCareerSession f;
      WriteDamagedCareerOnTheDesk(f);
      const std::vector<std::uint8_t> careers_as_written = f.SavedFile("Career.dat");
      PlayToStop(f, steps, stop);
      EXPECT_EQ(CopiesSaved(f, kibbix), 1);
      if (stop < 0) {
        EXPECT_FALSE(f.Shown(kDeskLine));
        EXPECT_EQ(f.SavedFile("Career.dat"), careers_as_written);
      }
      const auto told_at = std::find_if(
          f.game.transcript.lines.begin(), f.game.transcript.lines.end(),
          [](const std::string& line) { return line.find(kToldWords) != std::string::npos; });
      const auto talk_at = std::find_if(
          f.game.transcript.lines.begin(), f.game.transcript.lines.end(),
          [](const std::string& line) { return line.find(kDeskLine) != std::string::npos; });
      EXPECT_LT(told_at - f.game.transcript.lines.begin(),
                talk_at - f.game.transcript.lines.begin())
          << "the message shows before the desk's talk";
    }
  }
}

}  // namespace
}  // namespace kv::testing
