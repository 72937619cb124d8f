/*
 * Runs the game's waits, frame ends and screen helpers on a headless device with virtual time, so
 * waits of seconds are measured exactly and cost nothing. Scripted events are tied to a number of
 * presented frames, with an optional delay in milliseconds, and arrive while a wait processes
 * events. Frame tests call StartFrame once and then EndFrame for each frame, which presents and
 * waits out the rest of the frame time. Minimising, losing the focus and quitting all take effect
 * inside those waits, and the hooks on the platform tell the tests when audio was paused, resumed
 * or stopped.
 */
#include "platform/frame_pacing.h"

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/display_mode.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"

namespace kv {
namespace {

using testing::HeadlessPlatform;

TEST(FramePacingTest, WaitSecondsSleepsToTheDeadlineOrEndsOnEnter) {
  HeadlessPlatform h;
  InitTimer(h.p);
  double t0 = h.device.VirtualSeconds();
  WaitSeconds(h.p, 0.03f);
  EXPECT_NEAR(h.device.VirtualSeconds() - t0, 0.03, 1e-4);

  // No time left: the events are processed once and nothing waits.
  const auto pumps = h.device.Pumps();
  t0 = h.device.VirtualSeconds();
  WaitSeconds(h.p, -0.01f);
  EXPECT_EQ(h.device.Pumps(), pumps + 1);
  EXPECT_LT(h.device.VirtualSeconds() - t0, 1e-4);

  // Enter ends a wait that asks for it, and is consumed; otherwise it stays.
  h.device.Script().AddKey(0, vk::kEnter, 100);
  t0 = h.device.VirtualSeconds();
  // The last argument lets Enter cut the wait short: the key comes after 100 ms, far before the 5
  // s are up.
  WaitSeconds(h.p, 5.0f, true);
  EXPECT_LT(h.device.VirtualSeconds() - t0, 0.2);
  EXPECT_EQ(h.p.Input.LastKey, vk::kNone);
  h.device.Script().AddKey(0, vk::kEnter, 100);
  WaitSeconds(h.p, 1.0f);
  EXPECT_EQ(h.p.Input.LastKey, vk::kEnter);
}

TEST(FramePacingTest, FramesKeepTheirPaceWhateverTheDrawingTime) {
  HeadlessPlatform h;
  StartFrame(h.p);
  const double t0 = h.device.VirtualSeconds();
  for (int i = 0; i < 10; ++i) {
    h.device.Advance(i == 5 ? 0.05 : 0.01);  // frame 5 draws too long: no wait after it
    EndFrame(h.p, kMenuFrameTime);
  }
  // Nine frames of 30 ms and the slow one of 50 ms make 0.32 s. The overrun is not made up: the
  // next frame gets its full time, counted from where the slow one ended.
  EXPECT_NEAR(h.device.VirtualSeconds() - t0, 9 * 0.03 + 0.05, 1e-3);
  EXPECT_EQ(h.device.FramesPresented(), 10);
}

// A device whose sleeps end 0.4 ms late, as a real one may.
class LateWaking : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void SleepUntil(std::int64_t counter) override { HeadlessBackend::SleepUntil(counter + 400000); }
};

// The next frame counts from the deadline, so late wake-ups do not add up:
// a hundred frames take a hundred times 30 ms, plus one wake-up at most.
TEST(FramePacingTest, LateWakeUpsAreMadeUpInTheNextFrame) {
  auto owned = std::make_unique<LateWaking>(HeadlessOptions{});
  // The reference stays good after the move below, because only the ownership passes to the
  // platform and the device itself stays where it is.
  LateWaking& device = *owned;
  Platform p(std::move(owned));
  InitTimer(p);
  StartFrame(p);
  const double t0 = device.VirtualSeconds();
  for (int i = 0; i < 100; ++i) {
    device.Advance(0.005);
    EndFrame(p, kMenuFrameTime);
  }
  // Lateness that added up would come to 100 times 0.4 ms, or 40 ms. The tolerance of 0.5 ms
  // leaves room for a single late wake-up.
  EXPECT_NEAR(device.VirtualSeconds() - t0, 100 * 0.03, 0.0005);
}

// What the audio hooks saw. The frame counts start at -1, so a hook that never ran cannot pass for
// one that ran at frame 0.
struct AudioLog {
  int pauses = 0;
  int resumes = 0;
  std::int64_t frames_at_pause = -1;
  std::int64_t frames_at_resume = -1;
  double seconds_at_pause = 0;
  double seconds_at_resume = 0;
};

// The hooks keep references to both arguments, so the log has to live for as long as the platform
// may call them.
void Listen(HeadlessPlatform& h, AudioLog& log) {
  h.p.Hooks.PauseAudio = [&] {
    ++log.pauses;
    log.frames_at_pause = h.device.FramesPresented();
    log.seconds_at_pause = h.device.VirtualSeconds();
  };
  h.p.Hooks.ResumeAudio = [&] {
    ++log.resumes;
    log.frames_at_resume = h.device.FramesPresented();
    log.seconds_at_resume = h.device.VirtualSeconds();
  };
}

TEST(FramePacingTest, MinimisedWindowHoldsEveryWaitUntilRestored) {
  HeadlessPlatform h;
  AudioLog log;
  Listen(h, log);
  SetDisplayMode(h.p, 640, 480);
  h.device.Script().Add(2, InputEvent{.kind = InputEvent::Kind::Minimised});
  // Tied to frame 2 like the minimising, with 5000 ms of delay. No frame is presented while
  // minimised, so an event tied to frame 3 would never come.
  h.device.Script().Add(2, InputEvent{.kind = InputEvent::Kind::Restored}, 5000);

  StartFrame(h.p);
  // The third call is the one held up: it sits through the 5 s, and the frames after it go on as
  // usual.
  for (int i = 0; i < 5; ++i) EndFrame(h.p, kMenuFrameTime);

  EXPECT_EQ(log.pauses, 1);
  EXPECT_EQ(log.resumes, 1);
  EXPECT_EQ(log.frames_at_pause, 2);
  EXPECT_EQ(log.frames_at_resume, 2) << "no frame is presented while minimised";
  EXPECT_GE(log.seconds_at_resume - log.seconds_at_pause, 5.0);
  EXPECT_EQ(h.device.FramesPresented(), 5);
  EXPECT_TRUE(h.device.GameDisplayShown());
  EXPECT_EQ(h.p.DisplayWidth, 640);
  EXPECT_FALSE(h.p.Minimised);
}

TEST(FramePacingTest, LosingTheForegroundMinimisesWithinTwoHundredMilliseconds) {
  HeadlessPlatform h;
  AudioLog log;
  Listen(h, log);
  SetDisplayMode(h.p, 640, 480);
  h.device.Script().Add(3, InputEvent{.kind = InputEvent::Kind::FocusLost});
  h.device.Script().Add(3, InputEvent{.kind = InputEvent::Kind::Restored}, 2000);
  StartFrame(h.p);
  double lost_at = -1;
  for (int i = 0; i < 20; ++i) {
    EndFrame(h.p, kMenuFrameTime);
    // Three frames have been presented once the call with i = 2 returns, which is when the
    // scripted loss of focus falls due.
    if (i == 2) lost_at = h.device.VirtualSeconds();
  }
  EXPECT_EQ(log.pauses, 1);
  EXPECT_EQ(log.resumes, 1);
  // Allows the 200 ms plus one frame, since the loss is noticed from within the frame waits.
  EXPECT_LE(log.seconds_at_pause - lost_at, 0.2 + kMenuFrameTime);
  EXPECT_EQ(h.p.DisplayWidth, 640);
  EXPECT_EQ(h.p.DisplayHeight, 480);
}

TEST(FramePacingTest, MusicLoopTimerTicksEveryTwoHundredMillisecondsOnlyWhenEnabled) {
  HeadlessPlatform h;
  int ticks = 0;
  h.p.Hooks.MusicLoopTick = [&] { ++ticks; };
  WaitSeconds(h.p, 1.0f);
  EXPECT_EQ(ticks, 0);
  h.p.MusicLoopTimer.Enabled = true;
  // Ticks fall at 0.2, 0.4, 0.6, 0.8 and 1.0 s. The extra 10 ms keep the fifth clear of the
  // deadline.
  WaitSeconds(h.p, 1.01f);
  EXPECT_EQ(ticks, 5);
}

TEST(FramePacingTest, NeverEndingLoopsRunIntoTheBudget) {
  {
    HeadlessPlatform h(HeadlessOptions{.max_frames = 50});
    StartFrame(h.p);
    EXPECT_THROW(while (true) EndFrame(h.p, kMenuFrameTime), HeadlessBudgetExceeded);
    // The budget allows 50 frames, and it is the 51st that breaks it, after being counted.
    EXPECT_EQ(h.device.FramesPresented(), 51);
  }
  {
    // Minimised and never restored: the virtual-time budget ends it.
    HeadlessPlatform h(HeadlessOptions{.max_seconds = 10});
    h.device.Script().Add(0, InputEvent{.kind = InputEvent::Kind::Minimised});
    // The wait asks for only 30 ms, but a minimised window holds it, so without the 10 s budget
    // this call would not return.
    EXPECT_THROW(WaitSeconds(h.p, 0.03f), HeadlessBudgetExceeded);
  }
}

TEST(FramePacingTest, ClosingTheWindowRaisesQuitFromTheWait) {
  HeadlessPlatform h;
  h.device.Script().Add(1, InputEvent{.kind = InputEvent::Kind::Quit});
  StartFrame(h.p);
  EXPECT_THROW(while (true) EndFrame(h.p, kMenuFrameTime), QuitRequested);
  // The first frame is presented before its wait meets the quit event, so the count is 1 and no
  // second frame follows.
  EXPECT_EQ(h.device.FramesPresented(), 1);
}

TEST(FramePacingTest, WaitForKeysEndsOnEnterSpaceOrClickButNotEscape) {
  struct Case {
    const char* name;
    int key;  // 0: a left click at (600, 400)
    bool ends;
  };
  // A key of -1 stands for a right click at the same place as the left one.
  const Case cases[] = {{"Enter", vk::kEnter, true},
                        {"Space", vk::kSpace, true},
                        {"click", 0, true},
                        {"Escape", vk::kEscape, false},
                        {"right click is Escape", -1, false}};
  for (const Case& c : cases) {
    HeadlessPlatform h;
    SetHotRegion(h.p.Input, 5, 0, 0, 10, 10);  // the caller's region is removed
    if (c.key > 0) h.device.Script().AddKey(3, c.key);
    if (c.key == 0) h.device.Script().AddClick(3, MouseButton::Left, 600, 400);
    if (c.key == -1) h.device.Script().AddClick(3, MouseButton::Right, 600, 400);
    h.device.Script().AddKey(20, vk::kEnter);  // ends it at the latest
    // Leaves a typed character behind in the cases that last until frame 20, so that the check for
    // a cleared LastKeyChar has something to clear.
    h.device.Script().AddChar(20, 'x');

    WaitForKeys(h.p);

    // The key under test arrives at frame 3. If it does not end the wait, the Enter at frame 20
    // does, so the count tells the two apart.
    EXPECT_EQ(h.device.FramesPresented(), c.ends ? 3 : 20) << c.name;
    EXPECT_EQ(h.p.Input.LastKey, vk::kNone) << c.name << ": the ending key is consumed";
    EXPECT_EQ(h.p.Input.LastKeyChar, 0) << c.name;
    for (const HotRegion& r : h.p.Input.HotRegions) {
      EXPECT_FALSE(r.Enabled || r.Clicked || r.Hover) << c.name;
    }
  }
}

TEST(FramePacingTest, WaitForKeysKeepsListedKeysAndTimesOut) {
  HeadlessPlatform h;
  h.device.Script().AddKey(2, vk::kSpace);
  WaitForKeysOptions keep;
  // A listed key still ends the wait, but stays in LastKey for the caller to act on.
  keep.keep_keys = vk::KeyList({vk::kSpace});
  WaitForKeys(h.p, keep);
  EXPECT_EQ(h.p.Input.LastKey, vk::kSpace);

  HeadlessPlatform timed;
  WaitForKeysOptions timeout;
  timeout.timeout = 0.3f;
  WaitForKeys(timed.p, timeout);
  // 0.3 s of 0.03 s frames, counted in single precision.
  EXPECT_GE(timed.device.FramesPresented(), 10);
  EXPECT_LE(timed.device.FramesPresented(), 11);
}

TEST(FramePacingTest, DrawScreenPageCopiesItsRowsOfTheStrip) {
  HeadlessPlatform h;
  h.p.Screens.Reset(640, 1440);
  // Paints each row in a colour equal to its own number, so a copied pixel tells which row of the
  // strip it came from.
  for (int y = 0; y < 1440; ++y) FillRect(h.p.Screens, {0, y, 640, 1}, y, pen::kCopy);
  // Pages count from 1 and are 480 rows high: page 3 starts at row 2 * 480 = 960 and ends at 1439.
  DrawScreenPage(h.p, 3);
  EXPECT_EQ(h.p.GFXPage.Pixel(0, 0), 960u);
  EXPECT_EQ(h.p.GFXPage.Pixel(639, 479), 1439u);

  Surface target(640, 480, 0x010000);
  DrawScreenPage(h.p, 2, {.raster_op = rop::kSrcPaint, .target = &target});
  // Row 480 and the target's colour have no bits in common, so the paint must show both.
  EXPECT_EQ(target.Pixel(5, 0), 0x010000u | 480u);
  EXPECT_EQ(h.p.GFXPage.Pixel(0, 0), 960u) << "the back buffer is left alone";
}

TEST(FramePacingTest, FillScreenPaintsPresentsAndWaits) {
  HeadlessPlatform h;
  h.p.GFXPage.draw_mode = pen::kMask;  // a mode left by an earlier box does not matter
  const double t0 = h.device.VirtualSeconds();
  FillScreen(h.p, 0xFFFFFF, {.wait_seconds = 0.04f});
  EXPECT_EQ(h.device.FramesPresented(), 1);
  EXPECT_EQ(h.device.LastFrame().Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(h.device.LastFrame().Pixel(639, 479), 0xFFFFFFu);
  EXPECT_NEAR(h.device.VirtualSeconds() - t0, 0.04, 1e-4);

  FillScreen(h.p, 0, {.present = false});
  // Without presenting, only the back buffer changes and the frame count stays at 1.
  EXPECT_EQ(h.device.FramesPresented(), 1);
  EXPECT_EQ(h.p.GFXPage.Pixel(320, 240), 0u);
}

TEST(DisplayModeTest, RefusedModeTellsThePlayerAndEndsTheProgram) {
  HeadlessPlatform h(HeadlessOptions{.refuse_display_modes = true});
  int audio_stops = 0;
  h.p.Hooks.StopAudio = [&] { ++audio_stops; };
  InitDirectX(h.p);
  try {
    SetDisplayMode(h.p, 640, 480);
    // Reached only if SetDisplayMode returned. A refusal has to leave by ProgramExit, after the
    // message is shown, the audio stopped and the device closed.
    ADD_FAILURE() << "the refused mode went on";
  } catch (const ProgramExit&) {
  }
  ASSERT_EQ(h.device.Messages().size(), 1u);
  EXPECT_EQ(h.device.Messages()[0].title, "Error");
  EXPECT_EQ(h.device.Messages()[0].text,
            "Your system configuration does not support a resolution of 640x480 in the current "
            "colour depth. The graphics mode could not be initialised.");
  EXPECT_EQ(audio_stops, 1);
  EXPECT_EQ(h.device.DevicesClosed(), 1);
  ShutdownDirectX(h.p);  // at most once
  EXPECT_EQ(h.device.DevicesClosed(), 1);
  // A refused mode must not be noted as the current one, so the width stays 0.
  EXPECT_EQ(h.p.DisplayWidth, 0);
}

}  // namespace
}  // namespace kv
