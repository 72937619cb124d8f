#include <gtest/gtest.h>

#include <memory>

#include "platform/headless_backend.h"
#include "platform/program_end.h"
#include "shell/front_end.h"
#include "shell/program_driver.h"
#include "shell/startup.h"
#include "ui/game.h"
#include "util/game_error.h"

namespace kv {
namespace {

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
}

TEST(StartUp, ShowsTheGameAtItsOwnSizeWithThePointerHidden) {
  ShellFixture f;
  f.game.platform.Input.CursorShown = true;
  StartUp(f.game);
  EXPECT_EQ(f.game.platform.DisplayWidth, 640);
  EXPECT_EQ(f.game.platform.DisplayHeight, 480);
  EXPECT_EQ(f.game.platform.DesktopWidth, 1920);
  EXPECT_GT(f.game.platform.QpcFrequency, 0);
  f.device.Script().AddKey(3, 27);
  Activate(f.game);  // returns once the front end is left
  EXPECT_FALSE(f.device.PointerShown());
  EXPECT_GE(f.device.FramesPresented(), 3);
  // The waiting frame names the game in white letters on its panel.
  const Surface& frame = f.device.LastFrame();
  int white = 0;
  for (int y = 205; y < 275; ++y)
    for (int x = 175; x < 465; ++x) white += frame.Pixel(x, y) == 0xFFFFFF;
  EXPECT_GT(white, 200);
}

TEST(RunProgram, ClosingTheWindowUnwindsToTheCaller) {
  ShellFixture f;
  StartUp(f.game);
  InputEvent quit;
  quit.kind = InputEvent::Kind::Quit;
  f.device.Script().Add(2, quit);
  EXPECT_THROW(RunProgram(f.game), QuitRequested);
}

}  // namespace
}  // namespace kv
