// The glossary reader: its scroll range, held keys scrolling by pixels, its
// closing keys and its silence while scrolling.

#include "screens/glossary_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "screens/own_data_folder.h"
#include "ui/screen_stack.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using testing::ItemScreensFixture;

TEST(GlossaryScrollRange, FifteenPixelsALineBeyondTwentySixLinesWithItsThumb) {
  ItemScreensFixture f;
  std::string lines;
  for (int i = 0; i < 26; ++i) lines += "line\r";
  // Twenty-six lines of 15 pixels make 390, the height that the formula below takes as visible, so
  // nothing is left to scroll. The twenty-seventh line adds its own 15.
  EXPECT_EQ(GlossaryScrollRange(f.game, lines), 0);
  EXPECT_EQ(GlossaryScrollRange(f.game, lines + "one more\r"), 15);
  // h = Int(390 / (R + 390) x 384), s = (384 - h) / R.
  EXPECT_EQ(GlossaryScrollGeometry(0).thumb_length, 384);
  // 390 / 405 x 384 is 369.8, cut down to 369. The 15 pixels the thumb leaves free over a range of
  // 15 give one pixel per offset.
  EXPECT_EQ(GlossaryScrollGeometry(15).thumb_length, 369);
  EXPECT_EQ(GlossaryScrollGeometry(15).pixels_per_offset, 1);
  // 390 / 450 x 384 is 332.8, cut down to 332, which leaves 52 pixels of travel for 60 offsets.
  EXPECT_EQ(GlossaryScrollGeometry(60).thumb_length, 332);
  EXPECT_FLOAT_EQ(static_cast<float>(GlossaryScrollGeometry(60).pixels_per_offset), 52.0F / 60);
}

// A page of 30 short lines (R = 60) in a data folder of the test's own, and
// the thumb's top in every frame presented.
struct ThumbFixture : ItemScreensFixture {
  ThumbFixture() {
    std::string text;
    // Four lines beyond the twenty-six that fit, at 15 pixels each, give the range of 60.
    for (int i = 1; i <= 30; ++i) text += "Line " + std::to_string(i) + "\r\n";
    folder.Write("str/gsy/Thirty.dat", text);
    game.data = folder.Data();
    // Looks down one column inside the scroll bar and notes the first pixel in the thumb's colour.
    // A frame without that colour adds nothing. The hook keeps a pointer to this fixture, so the
    // fixture must stay where it was built.
    device.SetFrameHook([this](HeadlessBackend& d) {
      const Surface& frame = d.LastFrame();
      for (int y = 70; y < 470; ++y)
        if (frame.Pixel(625, y) == Rgb(120, 0, 0)) {
          tops.push_back(y);
          return;
        }
    });
  }
  // The tops, each change once.
  std::vector<int> Moves() const {
    // Drops only neighbouring repeats, so a thumb that comes back to an earlier place is listed
    // again: 78, 78, 91, 78 gives 78, 91, 78.
    std::vector<int> out;
    for (const int t : tops)
      if (out.empty() || out.back() != t) out.push_back(t);
    return out;
  }
  testing::OwnDataFolder folder;
  std::vector<int> tops;
};

TEST(ShowGlossary, HeldDownScrollsFifteenPixelsAFrameToTheEnd) {
  ThumbFixture f;
  // The key stays down longer than the four steps the range needs, so the late frames also show
  // that scrolling stops at 60.
  f.Hold(2, vk::kDown, true);
  f.Hold(12, vk::kDown, false);
  f.Key(14, vk::kEscape);
  ShowGlossary(f.game, "Thirty", "Test", false);
  // 78 + s x o, s = 52 / 60: o = 0, 15, 30, 45, 60 in frames one after another.
  const std::vector<int> moves = {78, 91, 104, 117, 130};
  EXPECT_EQ(f.Moves(), moves);
  // Moves() hides repeated frames, so the raw tops are read here: 91, 91, 104 would pass above but
  // fail this check.
  const auto first = std::find(f.tops.begin(), f.tops.end(), 91);
  ASSERT_NE(first, f.tops.end());
  EXPECT_EQ(std::vector<int>(first, first + 4), std::vector<int>(moves.begin() + 1, moves.end()));
  EXPECT_EQ(f.tops.back(), 130);
}

TEST(ShowGlossary, TheWheelMovesFifteenPixelsANotchRoundedUp) {
  ThumbFixture f;
  // Half a notch already moves the full 15 pixels, and a negative turn scrolls down.
  f.Wheel(2, -60);    // 15
  f.Wheel(4, -240);   // 45
  f.Wheel(6, 120);    // 30
  f.Wheel(8, 60);     // 15
  f.Wheel(10, -240);  // 45
  f.Wheel(12, -120);  // 60
  f.Wheel(14, -120);  // the end
  f.Key(16, vk::kEscape);
  ShowGlossary(f.game, "Thirty", "Test", false);
  // Seven turns give six changes after the opening 78, because the last turn finds the offset
  // already at 60.
  EXPECT_EQ(f.Moves(), (std::vector<int>{78, 91, 117, 104, 91, 117, 130}));
  EXPECT_EQ(f.Sounds(), (std::vector<std::string>{ui_sound::kMove, ui_sound::kMove}));
}

TEST(ShowGlossary, EveryPageOfTheDataSetOpensLaysOutAndCloses) {
  for (const char* page :
       {"WorldControls", "FishWorldControls", "LocalControls", "FishLocalControls", "kib", "psykib",
        "char", "fishingchar", "seamanchar", "fishingseamanchar", "Move"}) {
    SCOPED_TRACE(page);
    ItemScreensFixture f;
    f.Hold(2, vk::kEnd, true);
    f.Hold(4, vk::kEnd, false);
    f.Key(6, vk::kEscape);
    ShowGlossary(f.game, page, "Game Controls", false);
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{ui_sound::kMove, ui_sound::kMove}));
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

TEST(ShowGlossary, ClosesOnItsFiveKeysWithTheMoveSoundOnly) {
  for (const int key : {vk::kEnter, vk::kSpace, vk::kEscape, vk::Digit(6), vk::kF1 + 5}) {
    ItemScreensFixture f;
    f.Hold(2, vk::kDown, true);
    f.Hold(8, vk::kDown, false);
    f.Wheel(9, -120);
    f.Key(12, key);
    // Opens the reader through the game's seam instead of calling it directly, so the seam's
    // wiring is tested too.
    f.game.seams.show_glossary(f.game, "WorldControls", "Game Controls", false);
    // One sound for opening and one for closing: the held key and the wheel add none.
    EXPECT_EQ(f.Sounds(), (std::vector<std::string>{ui_sound::kMove, ui_sound::kMove}));
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

}  // namespace
}  // namespace kv
