/*
 * Plays the main menu through on a headless device and checks what the game holds, shows and saves
 * afterwards. A test sets up the fixture, queues steps on a Player, each a condition to wait for
 * and the keys to press then, and only after that calls ShowMainMenu, which runs until the steps
 * bring it to an end. It ends in one of three ways: QuitNow makes it throw QuitRequested, the Quit
 * entry exits the program with a code, and Escape simply returns. Values that later play would
 * overwrite are captured inside the steps; the rest is read from the fixture once the run is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "shell/character_creation.h"
#include "shell/front_end_fixture.h"
#include "shell/main_menu.h"
#include "ui/screen_names.h"

namespace kv::testing {
namespace {

bool ExtrasMenuShowing(FrontEndFixture& f) {
  return f.TitleMenuShowing("Credits", 4);
}

TEST(MainMenu, TheCareerSlotsShowTheirNamesAndPlayTimesOrAskForANewCareer) {
  FrontEndFixture f;
  // The lists start at slot 1, so Dex with 7260 is slot 4. His help line reads "2 Hours": 2 x 3600
  // is 7200, and the 60 left over is not shown.
  f.WriteCareers({"", "Cora", "", "Dex"}, {0, 0, 0, 7260});
  f.Load();
  Player player(f.device);
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
  // Delete on a free slot offers nothing: the menu stays.
  player.When(
      "the career slots", [&] { return CareerMenuShowing(f); },
      [&] {
        // Four Downs take the highlight from slot 1 past slots 2, 3 and 4 to Back, the fifth
        // entry.
        player.Keys({vk::kDelete, vk::kDown, vk::kDown, vk::kDown, vk::kDown});
      });
  player.When(
      "Back highlighted",
      [&] {
        // The menu looks ready before the keys are used, so the step counts move sounds instead:
        // one for each Down, four in all.
        return std::count(f.game.ui.SoundsPlayed.begin(), f.game.ui.SoundsPlayed.end(),
                          "gmdat\\sfx\\mnu\\move.dat") == 4;
      },
      [&] { QuitNow(f); });
  EXPECT_THROW(ShowMainMenu(f.game, f.front), QuitRequested);
  // Reaching the end is not enough: a step whose condition never came true would leave its checks
  // unproved. Waiting names the step that was stuck.
  ASSERT_TRUE(player.Finished()) << player.Waiting();

  const auto& text = f.game.ui.Menu.MenuText;
  const auto& help = f.game.ui.Menu.MenuHelp;
  // Entry 0 is skipped; entries 1 to 5 are the four slots and Back.
  EXPECT_EQ(std::vector<std::string>(text.begin() + 1, text.begin() + 6),
            (std::vector<std::string>{"(EMPTY)", "Cora", "(EMPTY)", "Dex", "Back"}));
  // A named career not yet played still starts anew; Back has no help.
  EXPECT_EQ(
      std::vector<std::string>(help.begin() + 1, help.begin() + 6),
      (std::vector<std::string>{kNewCareerHelp, kNewCareerHelp, kNewCareerHelp, "2 Hours", ""}));
  EXPECT_FALSE(f.YesNoShowing());
}

// The whole way of a new player: a new career in slot 2, created, told its
// story, put into play and saved; then Quit.
TEST(MainMenu, ANewCareerInSlotTwoIsCreatedPlaysTheIntroAndIsSaved) {
  FrontEndFixture f;
  f.Load();
  int slot_in_town = 0;
  Player player(f.device);
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the career slots", [&] { return CareerMenuShowing(f); },
      [&] {
        player.Keys({vk::kDown, vk::kEnter});
      });
  player.When(
      "the sign's question", [&] { return f.YesNoShowing(); },
      [&] {
        // The question opens with NO highlighted, so Left is needed before Enter to answer YES.
        player.Keys({vk::kLeft, vk::kEnter});
      });
  player.When(
      "character creation", [&] { return f.CreationShowing(); },
      [&] {
        player.Keys({vk::kRight, vk::kEnter});
        // The odd capitals are deliberate: the saved name must come out as "Bo Bubble". The
        // carriage return ends the entry.
        player.Type("bo bUBBLE\r", 6);
      });
  // Through the story, a click at a time, into the town; Enter dismisses its
  // first task's notice, and its game menu's last entry, Quit, saves and
  // leads back to the main menu.
  player.ClickUntil(
      "the town", [&] { return f.game.ui.ScreenName == screen::kTown; },
      [&] {
        // Read while in town, because CurrentSlot is back to 0 by the time the run has ended.
        slot_in_town = f.game.model.CurrentSlot;
        player.Keys({vk::kEnter, vk::kEscape, vk::kUp, vk::kEnter});
      });
  // Career.dat does not exist before this play saves it, so its presence tells this main menu from
  // the first one.
  player.When(
      "the main menu again", [&] { return f.HasSaved("Career.dat") && f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });
  const ProgramExit exit = RunUntilExit([&] { ShowMainMenu(f.game, f.front); });
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(slot_in_town, 2);
  EXPECT_EQ(f.game.model.CurrentSlot, 0);
  EXPECT_TRUE(f.HasSaved("Map/2.dat")) << "the town copy made for the new career";

  // The intro's scenes and their music, then the menu music again.
  const std::vector<std::string> tracks = f.TracksStarted();
  const std::vector<std::string> expected = {
      "gmdat\\thm\\2.dat",  "gmdat\\thm\\7.dat",  "gmdat\\thm\\11.dat", "gmdat\\thm\\9.dat",
      "gmdat\\thm\\11.dat", "gmdat\\thm\\10.dat", "gmdat\\thm\\11.dat", "gmdat\\thm\\1.dat",
      "gmdat\\thm\\2.dat"};  // the intro, Jasper's own music, the menu again
  // The whole list is compared, so a track missing, added or out of order fails.
  EXPECT_EQ(tracks, expected);
  EXPECT_EQ(f.SoundsOf(kHowl), 1);

  const CareerRecords saved = f.SavedCareers();
  // Built from the name as typed, so the comparison below also covers the way a new record tidies
  // it.
  ViduzirRecord expected_record = NewCareerRecord("bo bUBBLE", kMalePortrait);
  EXPECT_EQ(saved[2].Name, "Bo Bubble");
  EXPECT_GT(saved[2].PlayTime, 0);  // the story counts as play
  // The play time depends on how long the story ran, so it is taken from the saved record and only
  // checked to be above 0.
  expected_record.PlayTime = saved[2].PlayTime;
  expected_record.Flags += "JOIN_KENNEL_CLUB|";  // the first task, opened on arrival
  // Compared apart from the whole record so that a failure shows the differing flags directly.
  EXPECT_EQ(saved[2].Flags, expected_record.Flags);
  EXPECT_EQ(saved[2], expected_record);
  for (int slot : {1, 3, 4}) EXPECT_EQ(saved[slot].Name, "(EMPTY)");
}

TEST(MainMenu, CancellingCreationLeavesTheSlotFreeWithoutStoryOrHowl) {
  FrontEndFixture f;
  f.Load();
  Player player(f.device);
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the career slots", [&] { return CareerMenuShowing(f); }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the sign's question", [&] { return f.YesNoShowing(); },
      [&] {
        player.Keys({vk::kLeft, vk::kEnter});
      });
  player.When(
      "character creation", [&] { return f.CreationShowing(); },
      [&] { player.Keys({vk::kEscape}); });
  player.When(
      "the career slots again", [&] { return CareerMenuShowing(f); }, [&] { QuitNow(f); });
  EXPECT_THROW(ShowMainMenu(f.game, f.front), QuitRequested);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(f.game.model.Careers[1], FreeCareer());
  EXPECT_EQ(f.SoundsOf(kHowl), 0);
  // Only the menu music has started; the first track of the intro would have followed it here.
  EXPECT_EQ(f.TracksStarted(), (std::vector<std::string>{"gmdat\\thm\\2.dat"}));
  // The slot chosen stays chosen until the next choice.
  EXPECT_EQ(f.game.model.CurrentSlot, 1);
}

TEST(MainMenu, DeletingSlotThreeAsksAndOnlyYesClearsAndSavesIt) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    FrontEndFixture f;
    f.WriteCareers({"Ann", "Bea", "Cora", "Dex"}, {10, 20, 30, 40});
    f.Load();
    bool question_on_screen = false;
    Player player(f.device);
    player.When(
        "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEnter}); });
    player.When(
        "the career slots", [&] { return CareerMenuShowing(f); },
        [&] {
          // Two Downs lead from slot 1 to slot 3, where Delete finds a named career.
          player.Keys({vk::kDown, vk::kDown, vk::kDelete});
        });
    player.When(
        "the question", [&] { return f.YesNoShowing(); },
        [&] {
          // The question's purple panel along the bottom, behind YES / NO.
          question_on_screen = f.device.LastFrame().Pixel(20, 380) == Rgb(85, 0, 102);
          if (yes)
            player.Keys({vk::kLeft, vk::kEnter, vk::kEnter});  // YES, then the message
          else
            player.Keys({vk::kEnter});
        });
    // The career menu alone is not enough to go on: LastKey must also be 0, so that no key of the
    // answer is still pending when the run is stopped.
    player.When(
        "the career slots again",
        [&] { return CareerMenuShowing(f) && f.game.platform.Input.LastKey == 0; },
        [&] { QuitNow(f); });
    EXPECT_THROW(ShowMainMenu(f.game, f.front), QuitRequested);
    ASSERT_TRUE(player.Finished()) << player.Waiting();
    EXPECT_TRUE(question_on_screen);

    const std::string name3 = f.game.model.Careers[3].Name;
    EXPECT_EQ(name3, yes ? "(EMPTY)" : "Cora");
    // The menu's own text must follow the model, or the deleted name would stay on the screen.
    EXPECT_EQ(f.game.ui.Menu.MenuText[3], name3);
    EXPECT_EQ(f.HasSaved("Config.dat"), yes);  // saved at once after a delete
    if (yes) {
      const CareerRecords saved = f.SavedCareers();
      EXPECT_EQ(saved[3], FreeCareer());
      // The slot after the deleted one keeps its place: careers do not move up to fill the gap.
      EXPECT_EQ(saved[4].Name, "Dex");
    }
  }
}

TEST(MainMenu, TheUpdateSwitchTogglesAtOnceAndReachesTheSettingsAtTheNextSave) {
  FrontEndFixture f;
  f.Load();
  ASSERT_TRUE(f.game.model.GameConfig.AutoUpdateCheck);
  std::string label_after;
  // Starts as true so that the check below fails if the step that sets it is never reached.
  bool saved_before_quit = true;
  Player player(f.device);
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kDown, vk::kEnter});
      });
  player.When(
      "the extras", [&] { return ExtrasMenuShowing(f); },
      [&] {
        player.Keys({vk::kDown, vk::kDown, vk::kEnter});
      });
  player.When(
      "the question", [&] { return f.YesNoShowing(); }, [&] { player.Keys({vk::kEnter}); });  // NO
  // The same menu shows before and after the question, so only the changed label proves that the
  // answer was taken.
  player.When(
      "the extras again",
      [&] { return ExtrasMenuShowing(f) && f.game.ui.Menu.MenuText[3] != "Updates (On)"; },
      [&] {
        label_after = f.game.ui.Menu.MenuText[3];
        // Must be read before Quit, which writes the settings and would hide an early save.
        saved_before_quit = f.HasSaved("Config.dat");
        player.Keys({vk::kEscape});
      });
  // Leaving the extras puts the highlight on Quit.
  player.When(
      "the main menu on Quit", [&] { return f.MainMenuShowing(); },
      [&] { player.Keys({vk::kEnter}); });
  const ProgramExit exit = RunUntilExit([&] { ShowMainMenu(f.game, f.front); });
  EXPECT_EQ(exit.code, 0);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(label_after, "Updates (Off)");
  EXPECT_FALSE(saved_before_quit);
  EXPECT_EQ(f.SavedSettings().config.AutoUpdateCheck, kFalse);
  // A setting that was not touched goes through the same save with its default unchanged.
  EXPECT_EQ(f.SavedSettings().config.MusicVolume, kDefaultMusicVolume);
}

TEST(MainMenu, EscapeLeavesForTheTitleWithTheScreenBlack) {
  FrontEndFixture f;
  f.Load();
  Player player(f.device);
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); }, [&] { player.Keys({vk::kEscape}); });
  // Called bare, since Escape makes it return normally; an exception here would fail the test.
  ShowMainMenu(f.game, f.front);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  // Counts the pixels that are not 0 from corner (0, 0) to (639, 479), the whole 640 by 480 frame,
  // so one leftover pixel fails.
  EXPECT_EQ(CountNot(f.device.LastFrame(), 0, 0, 639, 479, 0), 0);
  EXPECT_FALSE(f.HasSaved("Career.dat"));
}

}  // namespace
}  // namespace kv::testing
