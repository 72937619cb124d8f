/*
 * The modal dialogs are run against a headless fixture: yes/no question, message and amount
 * picker. A test queues keys, clicks or wheel turns for numbered frames, then calls the dialog,
 * which blocks until one of them ends it. Input must therefore be queued first, and the queue must
 * hold something that closes the dialog. Besides the result, the tests check the state shared
 * through f.game, such as LastKey, the hot regions and the page, because whatever runs next finds
 * it as the dialog left it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_events.h"
#include "platform/platform.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::UiFixture;

// Key number i arrives in frame i + 1, one key a frame. A dialog that ends on the last key has
// then run as many frames as there are keys, which the frame counts below rely on.
void Script(UiFixture& f, const std::vector<int>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) f.Key(static_cast<int>(i) + 1, keys[i]);
}

// The toggle row has five toggles before the space: from No they give Yes, No, Yes, No, Yes. An
// odd count is needed, or a row of ignored keys would give the same answer.
TEST(AskYesNoTest, StartsOnNoAndOnlyConfirmingAnswers) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int answer;
  };
  const Case cases[] = {
      {"enter at once is no", {vk::kEnter}, kNo},
      {"left toggles to yes", {vk::kLeft, vk::kEnter}, kYes},
      {"each of the four toggles",
       {vk::kLeft, vk::kRight, vk::Letter('A'), vk::Letter('D'), vk::Letter('D'), vk::kSpace},
       kYes},
      {"escape does not answer", {vk::kEscape, vk::kEnter}, kNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    Script(f, c.keys);
    const auto before = f.Frames();
    EXPECT_EQ(AskYesNo(f.game, 455), c.answer);
    EXPECT_EQ(f.Frames() - before, static_cast<int>(c.keys.size()));
    EXPECT_EQ(f.Sounds().back(), ui_sound::kSplut);
    // The answering key is used up, so it cannot also act on whatever reads LastKey next.
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
  }
}

TEST(AskYesNoTest, AWaitingKeyAnswersAfterTheFirstFrame) {
  UiFixture f;
  f.game.platform.Input.LastKey = vk::kEnter;
  const auto before = f.Frames();
  EXPECT_EQ(AskYesNo(f.game, 455), kNo);
  EXPECT_EQ(f.Frames() - before, 1);
}

// Enter held down through the words before the question: neither the press
// still waiting nor its repeats answer it, and once it is let go the
// player's own keys do.
TEST(AskYesNoTest, AKeyDownAsTheQuestionOpensAnswersOnlyOnceLetGo) {
  UiFixture f;
  // Frame 0 puts the key down before the dialog opens. Ten repeats follow in frames 2 to 20, the
  // release comes in 21, Left turns No into Yes in 22 and a new Enter confirms in 23. Had a repeat
  // counted, the answer would be No after fewer frames.
  f.Hold(0, vk::kEnter, true);
  ProcessEvents(f.game.platform);
  f.game.platform.Input.LastKey = vk::kEnter;
  for (int repeat = 2; repeat <= 20; repeat += 2) f.Key(repeat, vk::kEnter);
  f.Hold(21, vk::kEnter, false);
  f.Key(22, vk::kLeft);
  f.Key(23, vk::kEnter);
  const auto before = f.Frames();
  EXPECT_EQ(AskYesNo(f.game, 455), kYes);
  EXPECT_EQ(f.Frames() - before, 23);
}

TEST(AskYesNoTest, ClicksChooseAnAnswerButNotTheStrip) {
  UiFixture f;
  f.Click(1, 300, 460);  // on the strip, outside both answers: code 1, ignored
  f.Click(3, 250, 460);  // on YES
  EXPECT_EQ(AskYesNo(f.game, 455), kYes);
  EXPECT_EQ(f.CountSounds(ui_sound::kMove), 1);
  // No region may stay enabled, or later clicks would still be read as answers.
  for (const HotRegion& r : f.game.platform.Input.HotRegions) EXPECT_FALSE(r.Enabled);
}

// The message that puts a question draws itself without a frame of its
// own: the first frame shows it with the strip, and the first key answers.
TEST(AskQuestionTest, TheQuestionShowsWithItsAnswers) {
  struct Case {
    const char* name;
    int waiting;  // a key pressed before the question came
    std::vector<int> keys;
    int answer;
  };
  const Case cases[] = {
      {"left then enter is yes", vk::kNone, {vk::kLeft, vk::kEnter}, kYes},
      {"enter at once is no", vk::kNone, {vk::kEnter}, kNo},
      {"escape does not answer", vk::kNone, {vk::kEscape, vk::kEnter}, kNo},
      {"a key from before does not answer", vk::kEnter, {vk::kLeft, vk::kEnter}, kYes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    Script(f, c.keys);
    // A black page, so the white looked for below can only come from the dialog.
    f.game.platform.GFXPage.Reset(640, 480, 0);
    f.game.platform.Input.LastKey = c.waiting;
    bool first_frame_whole = false;
    // The hook runs for each frame; seen limits the check to the first, where message and strip
    // must already be together.
    f.device.SetFrameHook([&, seen = false](HeadlessBackend& d) mutable {
      if (seen) return;
      seen = true;
      const Surface& frame = d.LastFrame();
      // The message panel's white and the strip's white, in one frame.
      first_frame_whole =
          frame.Pixel(50, 400) == Rgb(255, 255, 255) && frame.Pixel(320, 470) == Rgb(255, 255, 255);
    });
    const auto before = f.Frames();
    EXPECT_EQ(AskQuestion(
                  f.game, [&] { ShowMessage(f.game, "Sleep here?", "", 380); }, 455),
              c.answer);
    // The hook refers to a local that is destroyed before f, so it is taken out while both still
    // exist.
    f.device.SetFrameHook(nullptr);
    EXPECT_EQ(f.Frames() - before, static_cast<int>(c.keys.size()));
    EXPECT_TRUE(first_frame_whole);
    EXPECT_FALSE(f.game.ui.QuestionFollows);
  }
}

// The list holds key codes split by bars, with or without bars at the ends, and adds to the
// standard keys. An unlisted key costs a frame and the message stays open, hence 2 frames in the
// last two rows.
TEST(ShowMessageTest, ClosesOnStandardAndListedKeys) {
  struct Case {
    const char* name;
    const char* closing;
    std::vector<int> keys;
    int frames;
  };
  const Case cases[] = {
      {"enter", "", {vk::kEnter}, 1},
      {"space", "", {vk::kSpace}, 1},
      {"escape", "", {vk::kEscape}, 1},
      {"listed 58", "58|118", {58}, 1},
      {"listed 118", "|58|118|", {118}, 1},
      {"unlisted 59", "58|118", {59, vk::kEnter}, 2},
      {"nothing extra without a list", "", {58, vk::kEnter}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    Script(f, c.keys);
    const auto before = f.Frames();
    ShowMessage(f.game, "Hello", c.closing, 380);
    EXPECT_EQ(f.Frames() - before, c.frames);
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
    EXPECT_EQ(f.Sounds().back(), ui_sound::kMove);
  }
}

TEST(ShowMessageTest, ClicksAnywhereCloseIt) {
  for (MouseButton b : {MouseButton::Left, MouseButton::Right}) {
    UiFixture f;
    SetHotRegion(f.game.platform.Input, 5, 0, 0, 640, 480);  // cleared by the message
    f.Click(2, 600, 20, b);
    const auto before = f.Frames();
    ShowMessage(f.game, "Hello");
    EXPECT_EQ(f.Frames() - before, 2);
  }
  UiFixture f;
  f.game.platform.Input.LastKey = vk::kLeftClick;  // a click waiting from before
  ShowMessage(f.game, "Hello");
  EXPECT_EQ(f.Frames(), 1);
}

TEST(ShowMessageTest, ALongMessageGrowsDownward) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  page.Reset(640, 480, 0);
  f.Key(1, vk::kEnter);
  ShowMessage(f.game, "1&NEWLINE&2&NEWLINE&3&NEWLINE&4&NEWLINE&5&NEWLINE&6&NEWLINE&7", "", 100);
  // Seven lines give 7 x 15 + 15 = 120, so the panel still shows white at row 220 and row 223 is
  // bare page.
  const int height = 7 * 15 + 15;
  EXPECT_EQ(page.Pixel(37, 100 + height), testing::kWhite);
  EXPECT_EQ(page.Pixel(37, 100 + height + 3), 0u);
  // Never shorter than 66.
  page.Reset(640, 480, 0);
  // One line would give 15 + 15 = 30, which is raised to 66: 100 + 66 = 166.
  f.Key(1, vk::kEnter);
  ShowMessage(f.game, "short", "", 100);
  EXPECT_EQ(page.Pixel(37, 166), testing::kWhite);
}

struct AmountCase {
  const char* name;
  int minimum, maximum, start;
  std::vector<int> keys;  // the last one ends the dialog
  int result;
};

TEST(AskAmountTest, KeysMoveWithinTheBounds) {
  // Single moves change the amount by 1, so six of them take 0 to 6 or 10 to 4. Page keys move by
  // 10: 45 goes down to 35, but up it stops at 50 instead of 55. Escape returns 0 whatever was
  // chosen. With a maximum of 0 under a minimum of 1, the maximum wins.
  const AmountCase cases[] = {
      {"start below the minimum opens on it", 1, 50, 0, {vk::kEnter}, 1},
      {"end", 1, 50, 0, {vk::kEnd, vk::kEnter}, 50},
      {"home", 1, 50, 20, {vk::kHome, vk::kSpace}, 1},
      {"page up stops at the maximum", 1, 50, 45, {vk::kPageUp, vk::kEnter}, 50},
      {"page down", 1, 50, 45, {vk::kPageDown, vk::kEnter}, 35},
      {"up, right, D, W, =, .",
       0,
       100,
       0,
       {vk::kUp, vk::kRight, vk::Letter('D'), vk::Letter('W'), vk::kEquals, vk::kPeriod,
        vk::kEnter},
       6},
      {"left, down, A, S, comma, minus",
       0,
       100,
       10,
       {vk::kLeft, vk::kDown, vk::Letter('A'), vk::Letter('S'), vk::kComma, vk::kMinus, vk::kEnter},
       4},
      {"a click outside the regions confirms", 0, 100, 7, {vk::kLeftClick}, 7},
      {"escape gives 0", 0, 100, 7, {vk::kUp, vk::kEscape}, 0},
      {"maximum below minimum pins it", 1, 0, 5, {vk::kUp, vk::kEnter}, 0},
      {"other keys wait", 0, 9, 3, {vk::Letter('F'), vk::kEnter}, 3},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      // Code 1 is the left click, which is sent as a mouse event at a point outside the dialog's
      // regions rather than as a key.
      if (c.keys[i] == 1)
        f.Click(static_cast<int>(i) + 1, 20, 20);
      else
        f.Key(static_cast<int>(i) + 1, c.keys[i]);
    }
    EXPECT_EQ(AskAmount(f.game, "How many?", c.minimum, c.maximum, c.start), c.result);
    EXPECT_EQ(f.Sounds().back(),
              c.keys.back() == vk::kEscape ? ui_sound::kNoWay : ui_sound::kSplut);
    EXPECT_EQ(f.game.platform.Input.LastKey, vk::kNone);
  }
}

// The sound goes with a change of amount, not with the key. Between 5 and 5 nothing moves; between
// 0 and 9 the amount goes 5, 6, 5 and sounds twice.
TEST(AskAmountTest, MovesAtTheBoundsAreSilent) {
  UiFixture f;
  f.Key(1, vk::kUp);
  f.Key(2, vk::kDown);
  f.Key(3, vk::kEnter);
  EXPECT_EQ(AskAmount(f.game, "", 5, 5, 5), 5);
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 0);
  f.Sounds().clear();
  f.Key(1, vk::kUp);
  f.Key(2, vk::kDown);
  f.Key(3, vk::kEnter);
  EXPECT_EQ(AskAmount(f.game, "", 0, 9, 5), 5);
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 2);
}

// A notch is 120, and a part of one counts as a whole in its own direction: 60 gives +1 and -60
// gives -1. Turns within a frame add up, so 3 x 120 gives +3.
TEST(AskAmountTest, WheelNotchesCountWholeEitherWay) {
  struct Case {
    const char* name;
    std::vector<int> wheel;  // all in the first frame
    int result;
  };
  const Case cases[] = {
      {"one notch up", {120}, 11},     {"three notches in one frame", {120, 120, 120}, 13},
      {"half a notch up", {60}, 11},   {"half a notch down", {-60}, 9},
      {"two notches down", {-240}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiFixture f;
    // Five notches; if they were counted, the first row would end at 16 instead of 11.
    f.game.platform.Input.MouseWheel = 600;  // turned before the dialog: ignored
    for (int w : c.wheel) f.Wheel(1, w);
    f.Key(2, vk::kEnter);
    EXPECT_EQ(AskAmount(f.game, "", 0, 100, 10), c.result);
  }
}

TEST(AskAmountTest, LeavesTheScreenAndRegionsAsAsked) {
  for (bool restore : {false, true}) {
    UiFixture f;
    Surface& page = f.game.platform.GFXPage;
    page.Reset(640, 480, 0x102030);
    const Surface before = page;
    SetHotRegion(f.game.platform.Input, 7, 0, 0, 10, 10);
    f.Key(1, vk::kEnter);
    AskAmount(f.game, "Transfer how much Experience?", 1, 50, 3, {.restore_screen = restore});
    EXPECT_EQ(testing::SamePixels(page, before), restore);
    // The caller's region must be enabled again with either setting, and persist page 1 must be
    // free, so a dialog that kept it would fail here.
    EXPECT_TRUE(f.game.platform.Input.HotRegions[7].Enabled);
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

}  // namespace
}  // namespace kv
