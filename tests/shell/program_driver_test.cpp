#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/headless_backend.h"
#include "platform/picture_file.h"
#include "platform/program_end.h"
#include "platform/virtual_keys.h"
#include "shell/front_end_fixture.h"
#include "shell/program_driver.h"
#include "shell/startup.h"
#include "shell/test_update_server.h"
#include "ui/game.h"
#include "util/game_error.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

struct ShellFixture {
  ShellFixture()
      : owned(std::make_unique<HeadlessBackend>(Budget())),
        device(*owned),
        game(std::move(owned)) {}
  static HeadlessOptions Budget() {
    HeadlessOptions o;
    o.max_frames = 2000;
    return o;
  }
  std::unique_ptr<HeadlessBackend> owned;
  HeadlessBackend& device;
  Game game;
};

TEST(UnexpectedErrorReport, TextShowsPlainNumberAndCarriageReturns) {
  const std::string text = UnexpectedErrorText(53);
  EXPECT_EQ(text.rfind("Oh no! Kibbix Viduzir encountered an error (#53)! Please report", 0), 0u);
  EXPECT_NE(text.find("(CTRL+C to copy this message) at:\r\r"), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 12), "\r\rThank you!");
  // No thousands separator even for large numbers.
  EXPECT_NE(UnexpectedErrorText(1000).find("(#1000)!"), std::string::npos);
}

// The file or value at fault is one line of its own, the game's words kept
// around it.
TEST(UnexpectedErrorReport, TheDetailIsOneLineBeforeTheThanks) {
  const std::string plain = UnexpectedErrorText(75);
  const std::string text = UnexpectedErrorText(75, "cannot write \"gmdat/sdf/Career.dat\"");
  const std::string thanks = "\r\rThank you!";
  EXPECT_EQ(text, plain.substr(0, plain.size() - thanks.size()) +
                      "\r\rcannot write \"gmdat/sdf/Career.dat\"" + thanks);

  const std::string broken =
      UnexpectedErrorText(62, "town map \"x\"\nis cut short\r" + std::string(1000, 'z'));
  EXPECT_EQ(broken.find('\n'), std::string::npos);
  EXPECT_NE(broken.find("town map \"x\" is cut short "), std::string::npos);
  EXPECT_LT(broken.size(), plain.size() + 420);
  EXPECT_EQ(broken.substr(broken.size() - thanks.size()), thanks);
}

// A value from a damaged file in the detail (an item name with control
// bytes) is written out in the box and on stderr, never echoed raw; a long
// one is cut, never through a written-out byte.
TEST(UnexpectedErrorReport, ControlBytesOfTheDetailAreWrittenOut) {
  const GameError error(Failure::ReadPastEnd,
                        "gmdat\\str\\Inventory.dat has no line for the item BELL\a\x1B[2J");
  EXPECT_EQ(ErrorReportLine(error),
            "kibbix-viduzir: error #62: gmdat\\str\\Inventory.dat has no line for the item "
            "BELL\\x07\\x1B[2J");
  const std::string text = UnexpectedErrorText(62, error.what());
  EXPECT_NE(text.find("BELL\\x07\\x1B[2J\r\rThank you!"), std::string::npos);
  EXPECT_EQ(text.find('\a'), std::string::npos);

  const std::string bells = UnexpectedErrorText(62, std::string(5000, '\a'));
  EXPECT_EQ(bells.find('\a'), std::string::npos);
  EXPECT_NE(bells.find("\\x07...\r\rThank you!"), std::string::npos);
}

TEST(UnexpectedErrorReport, GivesTheDesktopBackAndShowsTheBox) {
  ShellFixture f;
  StartUp(f.game);
  ASSERT_TRUE(f.device.GameDisplayShown());
  ReportUnexpectedError(f.game, GameError(Failure::FileNotFound, "gmdat\\pxl\\scr\\Title.dat"));
  EXPECT_FALSE(f.device.GameDisplayShown());
  EXPECT_TRUE(f.device.WindowHidden());
  EXPECT_TRUE(f.device.PointerShown());
  EXPECT_EQ(f.device.DevicesClosed(), 1);
  ASSERT_EQ(f.device.Messages().size(), 1u);
  EXPECT_EQ(f.device.Messages()[0].title, "Unexpected Error!");
  EXPECT_NE(f.device.Messages()[0].text.find("(#53)!"), std::string::npos);
  EXPECT_NE(f.device.Messages()[0].text.find("\rgmdat\\pxl\\scr\\Title.dat\r"), std::string::npos);
}

TEST(RunProgram, AMissingDataFileEndsTheRunThroughTheReport) {
  ShellFixture f;
  TempFolder empty;
  std::filesystem::create_directories(empty.path() / "gmdat" / "sdf");
  f.game.data = DataFolder(empty.path() / "gmdat");
  StartUp(f.game);
  const ProgramExit exit = RunUntilExit([&] { RunProgram(f.game); });
  EXPECT_EQ(exit.code, 1);
  ASSERT_EQ(f.device.Messages().size(), 1u);
  EXPECT_NE(f.device.Messages()[0].text.find("(#53)!"), std::string::npos);
  EXPECT_FALSE(f.device.GameDisplayShown());
}

TEST(RunProgram, ClosingTheWindowUnwindsToTheCaller) {
  FrontEndFixture f;
  InputEvent quit;
  quit.kind = InputEvent::Kind::Quit;
  f.device.Script().Add(2, quit);
  EXPECT_THROW(RunProgram(f.game, f.front), QuitRequested);
}

// Updates switched on in the extras, then the window closed instead of Quit:
// the settings and careers are saved as Quit saves them. A window closed
// while loading, before there is anything to keep, saves nothing.
TEST(RunProgram, ClosingTheWindowSavesTheSettingsAndCareersAsQuitDoes) {
  FrontEndFixture f;
  f.WriteCareers({"", "Cora"}, {0, 60});
  WriteFileAtomically(f.Gmdat() / "sdf" / "Config.dat",
                      EncodeSettingsFile({1, ConfigRecord{kConfigValid, kFalse, 0, 45}}));
  Player player(f.device);
  player.When(
      "the logo", [] { return true; }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the title", [&] { return f.game.audio.current_music_file() == "gmdat\\thm\\41.dat"; },
      [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kDown, vk::kEnter});
      });
  player.When(
      "the extras", [&] { return f.TitleMenuShowing("Credits", 4); },
      [&] {
        player.Keys({vk::kDown, vk::kDown, vk::kEnter});
      });
  player.When(
      "the question", [&] { return f.YesNoShowing(); },
      [&] {
        player.Keys({vk::kLeft, vk::kEnter});
      });  // YES
  player.When(
      "Updates on", [&] { return f.game.ui.Menu.MenuText[3] == "Updates (On)"; },
      [&] {
        EXPECT_EQ(f.SavedSettings().config.AutoUpdateCheck, kFalse) << "not saved yet";
        InputEvent quit;
        quit.kind = InputEvent::Kind::Quit;
        f.device.Script().Add(f.device.FramesPresented() + 1, quit);
      });
  EXPECT_THROW(RunProgram(f.game, f.front), QuitRequested);
  ASSERT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(f.SavedSettings(), (SettingsFile{1, ConfigRecord{kConfigValid, kTrue, 0, 45}}));
  EXPECT_EQ(f.SavedCareers()[2].Name, "Cora");
  EXPECT_EQ(f.SavedCareers()[2].PlayTime, 60);
}

TEST(RunProgram, ClosingTheWindowWhileLoadingSavesNothing) {
  FrontEndFixture f;
  f.WriteCareers({"", "Cora"});
  const auto careers_before = ReadWholeFile(f.Gmdat() / "sdf" / "Career.dat");
  InputEvent quit;
  quit.kind = InputEvent::Kind::Quit;
  f.device.Script().Add(2, quit);
  EXPECT_THROW(RunProgram(f.game, f.front), QuitRequested);
  EXPECT_EQ(ReadWholeFile(f.Gmdat() / "sdf" / "Career.dat"), careers_before);
  EXPECT_FALSE(f.HasSaved("Config.dat"));
}

// A careers file whose first name length runs past the other careers: the
// player is told once, after loading, which file was kept and where, and the
// copy holds the damaged bytes after the run's save.
TEST(StartUpAndActivate, ADamagedCareersFileIsKeptAsideAndThePlayerTold) {
  FrontEndFixture f;
  f.WriteCareers({"Ada", "Bo", "Cy", "Di"});
  const fs::path careers = f.Gmdat() / "sdf" / "Career.dat";
  std::vector<std::uint8_t> damaged = ReadWholeFile(careers);
  damaged[0] = 0xFF;
  damaged[1] = 0x0F;
  WriteFileAtomically(careers, damaged);

  Player player(f.device);
  int messages_seen = 0;
  player.When(
      "the message",
      [&] {
        return !f.game.model.KeptAside.empty() &&
               f.device.LastFrame().Pixel(40, 385) == Rgb(255, 255, 255);
      },
      [&] {
        ++messages_seen;
        SavePng(f.device.LastFrame(), std::string(KV_TEST_OUTPUT_DIR) + "/kept_aside.png");
        player.Keys({vk::kEnter});
      });
  player.When(
      "the logo", [&] { return f.game.model.KeptAside.empty(); },
      [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the title", [&] { return f.game.audio.current_music_file() == "gmdat\\thm\\41.dat"; },
      [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });
  const ProgramExit exit = RunUntilExit([&] { Activate(f.game); });
  EXPECT_EQ(exit.code, 0);
  EXPECT_TRUE(player.Finished()) << player.Waiting();
  EXPECT_EQ(messages_seen, 1);

  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(f.Gmdat() / "sdf")) {
    if (entry.path().filename().string().starts_with("Career.dat.damaged-"))
      copies.push_back(entry.path());
  }
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_EQ(ReadWholeFile(copies[0]), damaged);
  EXPECT_NE(ReadWholeFile(careers), damaged);
}

// From start-up to Quit as a player goes: the logo skipped, the title, the
// main menu's Quit. The settings and careers are saved and the desktop is
// given back.
TEST(StartUpAndActivate, TheFrontEndRunsUntilQuitWhichSavesAndEnds) {
  FrontEndFixture f;
  f.game.platform.Input.CursorShown = true;
  // The update check is switched off, so no server is asked.
  f.WriteCareers({"", "Cora"}, {0, 60});
  WriteFileAtomically(f.Gmdat() / "sdf" / "Config.dat",
                      EncodeSettingsFile({1, ConfigRecord{kConfigValid, kFalse, 0, 45}}));
  Player player(f.device);
  player.When(
      "the logo", [] { return true; }, [&] { player.Keys({vk::kEnter}); });
  player.When(
      "the title", [&] { return f.game.audio.current_music_file() == "gmdat\\thm\\41.dat"; },
      [&] {
        EXPECT_EQ(f.game.model.CurrentSlot, 0);
        EXPECT_FALSE(f.device.PointerShown());
        player.Keys({vk::kEnter});
      });
  player.When(
      "the main menu", [&] { return f.MainMenuShowing(); },
      [&] {
        player.Keys({vk::kUp, vk::kEnter});
      });  // up to Quit
  const ProgramExit exit = RunUntilExit([&] { Activate(f.game); });
  EXPECT_EQ(exit.code, 0);
  EXPECT_TRUE(player.Finished()) << player.Waiting();

  EXPECT_EQ(f.SavedSettings(), (SettingsFile{1, ConfigRecord{kConfigValid, kFalse, 0, 45}}));
  EXPECT_EQ(f.SavedCareers()[2].Name, "Cora");
  EXPECT_EQ(f.SavedCareers()[1].Name, "(EMPTY)");
  EXPECT_FALSE(f.device.GameDisplayShown());
  EXPECT_EQ(f.device.DevicesClosed(), 1);
  EXPECT_TRUE(f.device.WindowHidden());
  EXPECT_TRUE(f.device.PointerShown());
  EXPECT_TRUE(f.device.Messages().empty());
}

// The check runs once at start when the settings ask for it, and not at all
// when they do not.
TEST(RunProgram, AsksForTheCurrentVersionOnlyWhenTheSettingsSaySo) {
  for (const bool check : {true, false}) {
    SCOPED_TRACE(check);
    TestUpdateServer server({.blocks = {OwnVersionTag()}});
    FrontEndFixture f;
    WriteFileAtomically(f.Gmdat() / "sdf" / "Config.dat",
                        EncodeSettingsFile({1, ConfigRecord{kConfigValid, ToTruth(check), 0, 60}}));
    f.front.Updates = server.Server();
    InputEvent quit;
    quit.kind = InputEvent::Kind::Quit;
    // After the loading sequence's 82 frames and the check.
    f.device.Script().Add(90, quit);
    EXPECT_THROW(RunProgram(f.game, f.front), QuitRequested);
    server.Stop();
    EXPECT_EQ(server.Connections(), check ? 1 : 0);
    EXPECT_EQ(f.game.model.CurrentSlot, 0);
  }
}

}  // namespace
}  // namespace kv::testing
