// The one scroll bar of the scrolling screens, each with its own figures:
// where its regions stand, how a click holds the thumb, how the held thumb
// follows the pointer and how the wheel steps.

#include "ui/scroll_bar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/widget_sound.h"
#include "ui_fixture.h"

namespace kv {
namespace {

struct RegionRect {
  bool enabled;
  int x, y, w, h;
};

struct BarCase {
  std::string name;
  ScrollBarLayout layout;
  ScrollGeometry geometry;
  // The regions above, on and below the thumb at offset 0 and at the largest.
  std::array<RegionRect, 3> at_top;
  std::array<RegionRect, 3> at_bottom;
  double grab_below;
};

constexpr RegionRect kOff = {false, 0, 0, 0, 0};

// The skill details of a move with 20 detail lines and a one-line heading:
// the panel 308 high at y 169, the track 198 high, 9.6 pixels a line and a
// thumb of 96.
BarCase SkillDetails() {
  return {"skill details",
          {.track_x = 614,
           .track_y = 244,
           .track_width = 8,
           .track_height = 198,
           .track_fill = Rgb(238, 238, 238),
           .thumb_x = 617,
           .thumb_top = 247,
           .thumb_width = 2,
           .region_x = 616,
           .region_width = 7,
           .above_top = 246,
           .region_top = 246,
           .below_extent = 192,
           .regions = {1, 2, 3},
           .drag_top = 245},
          {.thumb_length = 96, .pixels_per_offset = 9.6, .max_offset = 10},
          {kOff, RegionRect{true, 616, 246, 7, 101}, RegionRect{true, 616, 347, 7, 96}},
          {RegionRect{true, 616, 246, 7, 96}, RegionRect{true, 616, 342, 7, 101}, kOff},
          91};
}

// Twenty teachable entries: thumb 180, 15.125 pixels a step, offset up to 8.
BarCase TeachSkills() {
  return {"teach skills",
          {.track_x = 460,
           .track_y = 90,
           .track_width = 10,
           .track_height = 307,
           .thumb_x = 463,
           .thumb_top = 93,
           .thumb_width = 4,
           .region_x = 462,
           .region_width = 9,
           .above_top = 92,
           .region_top = 92,
           .below_extent = 301,
           .regions = {1, 2, 3},
           .drag_top = 92,
           .drag_sound = ui_sound::kSpeak,
           .wheel_sound = ui_sound::kSpeak},
          {.thumb_length = 180, .pixels_per_offset = 15.125, .max_offset = 8},
          {kOff, RegionRect{true, 462, 92, 9, 185}, RegionRect{true, 462, 277, 9, 121}},
          {RegionRect{true, 462, 92, 9, 121}, RegionRect{true, 462, 213, 9, 185}, kOff},
          170};
}

// Ten known breeds: a thumb of 237 and 27 pixels a row.
BarCase BreedBrowser() {
  return {"breed browser",
          {.track_x = 485,
           .track_y = 110,
           .track_width = 10,
           .track_height = 270,
           .thumb_x = 488,
           .thumb_top = 113,
           .thumb_width = 4,
           .region_x = 487,
           .region_width = 9,
           .above_top = 112,
           .region_top = 112,
           .below_extent = 265,
           .regions = {10, 11, 12},
           .drag_top = 112,
           .drag_sound = ui_sound::kSpeak,
           .wheel_sound = ui_sound::kMove},
          {.thumb_length = 237, .pixels_per_offset = 27, .max_offset = 1},
          {kOff, RegionRect{true, 487, 112, 9, 242}, RegionRect{true, 487, 354, 9, 28}},
          {RegionRect{true, 487, 112, 9, 27}, RegionRect{true, 487, 139, 9, 242}, kOff},
          215};
}

// The item lists' icon view with nine entries: four entries a row, 7.5
// pixels an entry, a thumb of 234.
BarCase ItemIcons() {
  return {"item icons",
          {.track_x = 560,
           .track_y = 110,
           .track_width = 10,
           .track_height = 270,
           .thumb_x = 563,
           .thumb_top = 113,
           .thumb_width = 4,
           .region_x = 562,
           .region_width = 9,
           .above_top = 112,
           .region_top = 112,
           .below_extent = 264,
           .regions = {10, 11, 12},
           .drag_top = 112,
           .offset_step = 4,
           .drag_sound = ui_sound::kSpeak,
           .wheel_sound = ui_sound::kSpeak},
          {.thumb_length = 234, .pixels_per_offset = 7.5, .max_offset = 4},
          {kOff, RegionRect{true, 562, 112, 9, 239}, RegionRect{true, 562, 351, 9, 30}},
          {RegionRect{true, 562, 112, 9, 30}, RegionRect{true, 562, 142, 9, 239}, kOff},
          209};
}

// The breed page with a description of 20 lines, 6 shown: the largest
// position 14, a thumb of 175 / 455 x 169 = 65 and 20 x 104 / 280 pixels a
// position (single precision), held below the thumb at RoundEven(70 - 7.43).
BarCase BreedPage() {
  return {"breed page",
          {.track_x = 605,
           .track_y = 65,
           .track_width = 10,
           .track_height = 175,
           .thumb_x = 608,
           .thumb_top = 68,
           .thumb_width = 4,
           .region_x = 607,
           .region_width = 9,
           .above_top = 67,
           .region_top = 67,
           .below_extent = 175 - 6,
           .regions = {1, 2, 3},
           .drag_top = 67},
          {.thumb_length = 65,
           .pixels_per_offset = 20 * static_cast<float>(104.0 / 280),
           .max_offset = 14},
          {kOff, RegionRect{true, 607, 67, 9, 70}, RegionRect{true, 607, 137, 9, 104}},
          {RegionRect{true, 607, 67, 9, 104}, RegionRect{true, 607, 171, 9, 70}, kOff},
          63};
}

// The soundtrack player's 30 tracks: 242 / 30 pixels a track, held below the
// thumb by its foot.
BarCase Soundtrack() {
  const double u = 242.0 / 30;
  return {"soundtrack",
          {.track_x = 591,
           .track_y = 184,
           .track_width = 8,
           .track_height = 250,
           .track_fill = Rgb(238, 238, 238),
           .thumb_x = 594,
           .thumb_top = 188,
           .thumb_width = 2,
           .thumb_fill = Rgb(170, 0, 0),
           .region_x = 592,
           .region_width = 9,
           .above_top = 186,
           .region_top = 187,
           .below_extent = 242,
           .regions = {13, 14, 15},
           .drag_top = 187,
           .grab_below_at_foot = true,
           .drag_sound = ui_sound::kMove,
           .wheel_sound = ui_sound::kMove},
          {.thumb_length = 12 * u, .pixels_per_offset = u, .max_offset = 18},
          {kOff, RegionRect{true, 592, 187, 9, 102}, RegionRect{true, 592, 289, 9, 145}},
          {RegionRect{true, 592, 186, 9, 146}, RegionRect{true, 592, 332, 9, 102}, kOff},
          12 * u};
}

std::vector<BarCase> AllBars() {
  return {SkillDetails(), TeachSkills(), BreedBrowser(), ItemIcons(), BreedPage(), Soundtrack()};
}

void ExpectRegions(const InputState& in, const std::array<int, 3>& numbers,
                   const std::array<RegionRect, 3>& want) {
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("region " + std::to_string(numbers[i]));
    const HotRegion& r = in.HotRegions[numbers[i]];
    EXPECT_EQ(r.Enabled, want[i].enabled);
    if (!want[i].enabled) continue;
    EXPECT_EQ(r.X, want[i].x);
    EXPECT_EQ(r.Y, want[i].y);
    EXPECT_EQ(r.W, want[i].w);
    EXPECT_EQ(r.H, want[i].h);
  }
}

TEST(ScrollBar, EachScreensRegionsStandWhereItsFiguresPutThem) {
  for (const BarCase& c : AllBars()) {
    SCOPED_TRACE(c.name);
    ScrollBar bar(c.layout, c.geometry);
    InputState in;
    bar.SetRegions(in);
    ExpectRegions(in, c.layout.regions, c.at_top);
    bar.set_offset(1000);  // limited to the largest
    EXPECT_EQ(bar.offset(), c.geometry.max_offset);
    bar.SetRegions(in);
    ExpectRegions(in, c.layout.regions, c.at_bottom);
  }
}

TEST(ScrollBar, AClickHoldsTheThumbWhereEachScreenSays) {
  for (const BarCase& c : AllBars()) {
    SCOPED_TRACE(c.name);
    const ScrollState s{};
    EXPECT_EQ(GrabScrollBar(c.layout, c.geometry, s, ScrollBarPart::kAbove, 300, 100).grab, 1);
    const ScrollState thumb =
        GrabScrollBar(c.layout, c.geometry, s, ScrollBarPart::kThumb, 300, 290);
    EXPECT_TRUE(thumb.dragging);
    EXPECT_EQ(thumb.grab, 10);
    EXPECT_DOUBLE_EQ(GrabScrollBar(c.layout, c.geometry, s, ScrollBarPart::kBelow, 0, 0).grab,
                     c.grab_below);
  }
}

// Wherever the held pointer goes, the thumb ends on the step that holds it:
// the grab point at or above the pointer and the next one past it, unless
// the bar has reached an end.
TEST(ScrollBar, TheHeldThumbFollowsThePointerInWholeSteps) {
  for (const BarCase& c : AllBars()) {
    SCOPED_TRACE(c.name);
    const double step = c.layout.offset_step * c.geometry.pixels_per_offset;
    for (int start = 0; start <= c.geometry.max_offset; start += c.layout.offset_step) {
      for (int y = 0; y < 480; ++y) {
        ScrollState s{.offset = start, .dragging = true, .grab = 7};
        s = DragScrollBar(c.layout, c.geometry, s, y, true);
        const double held = c.layout.drag_top + s.offset * c.geometry.pixels_per_offset + 7;
        ASSERT_TRUE(s.offset == 0 || held <= y) << "from " << start << " to y " << y;
        ASSERT_TRUE(s.offset == c.geometry.max_offset || held + step >= y || held > y)
            << "from " << start << " to y " << y;
        ASSERT_EQ(s.offset % c.layout.offset_step, 0);
        ASSERT_GE(s.offset, 0);
        ASSERT_LE(s.offset, c.geometry.max_offset);
      }
    }
    // Letting go ends the drag and leaves the offset.
    const ScrollState let_go =
        DragScrollBar(c.layout, c.geometry, {.offset = 0, .dragging = true}, 479, false);
    EXPECT_FALSE(let_go.dragging);
    EXPECT_EQ(let_go.offset, 0);
    // Without a drag the button moves nothing.
    EXPECT_EQ(DragScrollBar(c.layout, c.geometry, {}, 479, true).offset, 0);
  }
}

TEST(ScrollBar, TheWheelMovesOneStepANotchEitherWay) {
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
        ScrollByWheel(t.bar->layout, t.bar->geometry, {.offset = t.from}, t.wheel);
    EXPECT_EQ(s.offset, t.to) << t.bar->name << " from " << t.from << " by " << t.wheel;
  }
}

TEST(ScrollBar, DrawsTheTrackAndTheThumbAtTheOffset) {
  testing::UiFixture f;
  const BarCase c = SkillDetails();
  ScrollBar bar(c.layout, c.geometry);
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
TEST(ScrollBar, FollowsClicksWheelAndHeldButtonWithTheScreensSounds) {
  testing::UiFixture f;
  const BarCase c = BreedBrowser();
  ScrollBar bar(c.layout, c.geometry);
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
