// The scroll bars of the screens as each screen builds it: where its
// regions stand, how a click holds the thumb, how the held thumb follows the
// pointer, how the wheel steps, how it is drawn and followed in a game.

#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "screens/breed_browser.h"
#include "screens/breed_page.h"
#include "screens/item_list_model.h"
#include "screens/skill_details.h"
#include "screens/teach_skills.h"
#include "testing/scroll_bar_checks.h"
#include "ui/ui_fixture.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using testing::BarCase;
using testing::kRegionOff;
using testing::RegionRect;

// The skill details of a move with 20 detail lines and a one-line heading:
// the panel 308 high at y 169, the track 198 high, 9.6 pixels a line and a
// thumb of 96.
BarCase SkillDetails() {
  return {"skill details",
          SkillDetailsScrollBar(MeasureSkillDetailsPanel(20, 1)),
          {kRegionOff, RegionRect{true, 616, 246, 7, 101}, RegionRect{true, 616, 347, 7, 96}},
          {RegionRect{true, 616, 246, 7, 96}, RegionRect{true, 616, 342, 7, 101}, kRegionOff},
          91};
}

// Twenty teachable entries: thumb 180, 15.125 pixels a step, offset up to 8.
BarCase TeachSkills() {
  return {"teach skills",
          TeachSkillsScrollBar(20),
          {kRegionOff, RegionRect{true, 462, 92, 9, 185}, RegionRect{true, 462, 277, 9, 121}},
          {RegionRect{true, 462, 92, 9, 121}, RegionRect{true, 462, 213, 9, 185}, kRegionOff},
          170};
}

// Ten known breeds: a thumb of 237 and 27 pixels a row.
BarCase BreedBrowser() {
  return {"breed browser",
          BreedBrowserScrollBar(10),
          {kRegionOff, RegionRect{true, 487, 112, 9, 242}, RegionRect{true, 487, 354, 9, 28}},
          {RegionRect{true, 487, 112, 9, 27}, RegionRect{true, 487, 139, 9, 242}, kRegionOff},
          215};
}

// The item lists' icon view with nine entries: four entries a row, 7.5
// pixels an entry, a thumb of 234.
BarCase ItemIcons() {
  ItemListState s;
  s.ViewMode = kIconView;
  SetItemPaging(s, 9);
  return {"item icons",
          ScrollBar(ItemListScrollLayout(s), ItemListScrollGeometry(s)),
          {kRegionOff, RegionRect{true, 562, 112, 9, 239}, RegionRect{true, 562, 351, 9, 30}},
          {RegionRect{true, 562, 112, 9, 30}, RegionRect{true, 562, 142, 9, 239}, kRegionOff},
          209};
}

// The breed page with a description of 20 lines, 6 shown: the largest
// position 14, a thumb of 175 / 455 x 169 = 65 and 20 x 104 / 280 pixels a
// position (single precision), held below the thumb at RoundEven(70 - 7.43).
BarCase BreedPage() {
  return {"breed page",
          BreedTextScrollBar(20),
          {kRegionOff, RegionRect{true, 607, 67, 9, 70}, RegionRect{true, 607, 137, 9, 104}},
          {RegionRect{true, 607, 67, 9, 104}, RegionRect{true, 607, 171, 9, 70}, kRegionOff},
          63};
}

std::vector<BarCase> AllBars() {
  return {SkillDetails(), TeachSkills(), BreedBrowser(), ItemIcons(), BreedPage()};
}

TEST(ScreenScrollBars, EachScreensRegionsGrabsAndDragsFollowItsOwnFigures) {
  for (const BarCase& c : AllBars()) testing::ExpectScrollBar(c);
}

TEST(ScreenScrollBars, TheWheelMovesOneStepANotchEitherWay) {
  const BarCase teach = TeachSkills();
  const BarCase icons = ItemIcons();
  struct Turn {
    const BarCase* bar;
    int from, wheel, to;
  };
  const Turn turns[] = {
      {&teach, 0, -120, 1}, {&teach, 0, -360, 3}, {&teach, 3, 120, 2},  {&teach, 3, 60, 2},
      {&teach, 3, -60, 4},  {&teach, 1, 600, 0},  {&teach, 7, -600, 8}, {&teach, 0, 120, 0},
      {&teach, 8, -120, 8}, {&icons, 0, -120, 4}, {&icons, 4, 120, 0},  {&icons, 0, -240, 4},
  };
  for (const Turn& t : turns) {
    const ScrollState s =
        ScrollByWheel(t.bar->layout(), t.bar->geometry(), {.offset = t.from}, t.wheel);
    EXPECT_EQ(s.offset, t.to) << t.bar->name << " from " << t.from << " by " << t.wheel;
  }
}

TEST(ScreenScrollBars, DrawsTheTrackAndTheThumbAtTheOffset) {
  testing::UiFixture f;
  const BarCase c = SkillDetails();
  ScrollBar bar = c.bar;
  Surface& gfx = f.game.platform.GFXPage;
  FillRect(gfx, {0, 0, 640, 480}, Rgb(0, 0, 255), pen::kCopy);
  bar.set_offset(5);
  bar.Draw(gfx);
  // The thumb's top: 247 + 5 x 9.6 = 295; it is 96 long.
  EXPECT_EQ(gfx.Pixel(618, 300), Rgb(120, 0, 0));
  EXPECT_EQ(gfx.Pixel(618, 290), Rgb(238, 238, 238));
  EXPECT_EQ(gfx.Pixel(618, 395), Rgb(238, 238, 238));
  EXPECT_EQ(gfx.Pixel(618, 385), Rgb(120, 0, 0));
}

// Through the game: a click below the thumb, the button held and the pointer
// moved down; the sound of the screen plays once the offset moved.
TEST(ScreenScrollBars, FollowsClicksWheelAndHeldButtonWithTheScreensSounds) {
  testing::UiFixture f;
  const BarCase c = BreedBrowser();
  ScrollBar bar = c.bar;
  InputState& in = f.game.platform.Input;
  bar.SetRegions(in);
  in.HotRegions[12].Clicked = true;
  in.MouseY = 370;
  InputEvent hold;
  hold.kind = InputEvent::Kind::KeyHold;
  hold.key = vk::kLeftButton;
  f.Script().Add(f.Frames() + 1, hold);
  PresentFrame(f.game.platform);
  WaitSeconds(f.game.platform, 0.03f);
  ASSERT_TRUE(IsKeyHeld(f.game.platform, vk::kLeftButton));
  EXPECT_TRUE(bar.FollowDrag(f.game));
  EXPECT_EQ(bar.offset(), 1);
  EXPECT_FALSE(in.HotRegions[12].Clicked);
  EXPECT_EQ(f.CountSounds(ui_sound::kSpeak), 1);
  EXPECT_TRUE(bar.FollowWheel(f.game, 120));
  EXPECT_EQ(bar.offset(), 0);
  EXPECT_EQ(f.CountSounds(ui_sound::kMove), 1);
  EXPECT_FALSE(bar.FollowWheel(f.game, 120));
  EXPECT_EQ(f.CountSounds(ui_sound::kMove), 1);
}

}  // namespace
}  // namespace kv
