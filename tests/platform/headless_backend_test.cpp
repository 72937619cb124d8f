#include "platform/headless_backend.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_pacing.h"
#include "platform/frame_player.h"
#include "platform/headless_fixture.h"
#include "platform/plain_png.h"
#include "platform/virtual_keys.h"
#include "util/atomic_file.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv::testing {
namespace {

// The hook sees each frame as presented and can answer it: the key it
// queues arrives at the next event pass, before the next frame.
TEST(HeadlessFrameHook, SeesEveryFrameAndItsInputArrivesBeforeTheNext) {
  HeadlessPlatform h;
  std::vector<Colour> seen;
  h.device.SetFrameHook([&](HeadlessBackend& d) {
    seen.push_back(d.LastFrame().Pixel(0, 0));
    if (d.FramesPresented() == 2) d.Script().AddKey(d.FramesPresented(), 'K');
  });
  std::vector<int> last_keys;
  StartFrame(h.p);
  for (Colour c = 1; c <= 4; ++c) {
    h.p.GFXPage.SetPixel(0, 0, c);
    EndFrame(h.p, kMenuFrameTime);
    last_keys.push_back(h.p.Input.LastKey);
  }
  EXPECT_EQ(seen, (std::vector<Colour>{1, 2, 3, 4}));
  EXPECT_EQ(last_keys, (std::vector<int>{0, 'K', 'K', 'K'}));

  // A second driver takes the hook for its life and gives the first back.
  int first_calls = 0;
  h.device.SetFrameHook([&](HeadlessBackend&) { ++first_calls; });
  {
    ScriptedPlayer player(h.device);
    bool acted = false;
    player.When(
        "frame 6", [&] { return h.device.FramesPresented() == 6; }, [&] { acted = true; });
    while (!player.Finished()) EndFrame(h.p, kMenuFrameTime);
    EXPECT_TRUE(acted);
  }
  EXPECT_EQ(first_calls, 0);
  EndFrame(h.p, kMenuFrameTime);
  EXPECT_EQ(first_calls, 1);
}

// While the script is held (a menu's first frames), the frame hook, a
// player, waits with it; the watcher sees every frame as it is presented.
TEST(HeadlessFrameWatcher, SeesTheFramesThatHoldTheScriptBack) {
  HeadlessPlatform h;
  bool holding = false;
  h.device.HoldScriptWhile([&] { return holding; });
  std::vector<std::int64_t> watched;
  std::vector<std::int64_t> hooked;
  h.device.SetFrameWatcher(
      [&](const HeadlessBackend& d) { watched.push_back(d.FramesPresented()); });
  h.device.SetFrameHook([&](HeadlessBackend& d) { hooked.push_back(d.FramesPresented()); });
  StartFrame(h.p);
  for (int frame = 1; frame <= 5; ++frame) {
    holding = frame == 2 || frame == 3;
    EndFrame(h.p, kMenuFrameTime);
  }
  EXPECT_EQ(watched, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(hooked, (std::vector<std::int64_t>{1, 4, 5}));
}

// Once the script has given its last line, the run may go on idle for the
// limit and no longer; while lines are still to come it is not idle.
TEST(HeadlessIdleRule, EndsARunTheLimitAfterTheScriptsLastLine) {
  HeadlessPlatform h(HeadlessOptions{.max_idle_seconds = 2});
  h.device.Script().AddKey(100, vk::kEnter);  // three seconds in: longer than the limit
  StartFrame(h.p);
  double delivered_at = -1;
  try {
    while (true) {
      EndFrame(h.p, kMenuFrameTime);
      if (delivered_at < 0 && h.p.Input.LastKey == vk::kEnter)
        delivered_at = h.device.VirtualSeconds();
    }
  } catch (const HeadlessBudgetExceeded& stop) {
    EXPECT_EQ(stop.budget, HeadlessBudget::kIdle);
    EXPECT_NE(stop.what.find("input script ran out"), std::string::npos) << stop.what;
  }
  ASSERT_GT(delivered_at, 2.9);
  EXPECT_NEAR(h.device.VirtualSeconds() - delivered_at, 2.0, 0.05);

  // Without a limit the same run goes on to the frame budget.
  HeadlessPlatform unlimited(HeadlessOptions{.max_frames = 400});
  try {
    while (true) EndFrame(unlimited.p, kMenuFrameTime);
  } catch (const HeadlessBudgetExceeded& stop) {
    EXPECT_EQ(stop.budget, HeadlessBudget::kFrames);
  }
  EXPECT_EQ(unlimited.device.FramesPresented(), 401);
}

// Many inputs on one device each get the whole budget: the frames, the
// virtual time and the event passes count again from a restart.
TEST(HeadlessBudgets, CountAgainFromARestart) {
  // One input's 100 frames take 3 virtual seconds and fewer event passes
  // than the limit; three inputs take more of both.
  HeadlessPlatform h(HeadlessOptions{.max_frames = 100, .max_seconds = 5, .max_pumps = 400});
  const auto run_until_stopped = [&h] {
    try {
      while (true) EndFrame(h.p, kMenuFrameTime);
    } catch (const HeadlessBudgetExceeded& stop) {
      return stop.budget;
    }
  };
  for (int input = 1; input <= 3; ++input) {
    SCOPED_TRACE(input);
    const std::int64_t frames = h.device.FramesPresented();
    EXPECT_EQ(run_until_stopped(), HeadlessBudget::kFrames);
    EXPECT_EQ(h.device.FramesPresented() - frames, 101);
    h.device.RestartBudgets();
  }
  EXPECT_GT(h.device.VirtualSeconds(), 5);
  EXPECT_GT(h.device.Pumps(), 400);
}

TEST(HeadlessShot, SavesTheLastPresentedFrameAsPngUnderTheShotFolder) {
  TempFolder temp;
  HeadlessPlatform h(HeadlessOptions{.shot_folder = temp.path()});
  h.device.Script().Parse(
      "after frame 1: shot shots/first.png\n"
      "after frame 2: shot " +
          (temp.path() / "second.png").string() + "\n",
      "shots.script");
  Surface& page = h.p.GFXPage;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) page.SetPixel(x, y, Rgb(x % 256, y % 256, (x + y) % 7));
  const Surface first = page;
  StartFrame(h.p);
  EndFrame(h.p, kMenuFrameTime);
  page.SetPixel(5, 5, Rgb(1, 2, 3));
  EndFrame(h.p, kMenuFrameTime);
  EndFrame(h.p, kMenuFrameTime);

  const auto read = [](const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(file);
    return DecodePng(bytes);
  };
  const std::optional<Surface> one = read(temp.path() / "shots" / "first.png");
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->width(), 640);
  EXPECT_EQ(one->height(), 480);
  EXPECT_EQ(one->Pixels(), first.Pixels());
  const std::optional<Surface> two = read(temp.path() / "second.png");
  ASSERT_TRUE(two.has_value());
  EXPECT_EQ(two->Pixel(5, 5), Rgb(1, 2, 3));
}

TEST(HeadlessShot, AShotBeforeAnyFrameIsAFailureNamingTheFile) {
  TempFolder temp;
  HeadlessPlatform h(HeadlessOptions{.shot_folder = temp.path()});
  h.device.Script().Parse("after frame 0: shot early.png\n", "early.script");
  try {
    ProcessEvents(h.p);
    ADD_FAILURE() << "no failure";
  } catch (const GameError& error) {
    EXPECT_NE(std::string(error.what()).find("early.png"), std::string::npos) << error.what();
  }
}

TEST(HeadlessClock, TheTimeOfDayRunsOnTheVirtualClock) {
  HeadlessPlatform h(HeadlessOptions{.start_of_day = 24 * 3600 - 1});
  EXPECT_DOUBLE_EQ(h.device.SecondsOfDay(), 24 * 3600 - 1);
  h.device.Advance(1.5);
  EXPECT_NEAR(h.device.SecondsOfDay(), 0.5, 1e-6) << "past midnight";
}

}  // namespace
}  // namespace kv::testing
