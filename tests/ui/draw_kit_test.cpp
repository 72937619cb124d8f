/*
 * The drawing helpers are checked by painting on an in-memory Surface and reading single pixels
 * back. Pixels just inside and just outside a shape pin its edges, which include the end
 * coordinate. Draw mode and fill settings live on the Surface and carry over from one call to the
 * next, so several tests set them beforehand and check what a helper leaves behind. The last test
 * loads a picture through a temporary data folder.
 */
#include "ui/draw_kit.h"

#include <gtest/gtest.h>

#include "platform/picture_file.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

// Chosen values matter for the mode tests: background and border masked together give 0x000002,
// which differs from both, so a masked border cannot be mistaken for a copied or absent one.
constexpr Colour kBackground = 0x123456;
constexpr Colour kBorder = 0x0000AA;
constexpr Colour kBarColour = Rgb(40, 100, 200);

Surface Page() {
  return Surface(640, 480, kBackground);
}

// Rounding to nearest would give 43 and put the bar's colour on column 143. The frame keeps its
// full width whatever the value.
TEST(DrawBar, LengthIsTheFloorOfTheShare) {
  Surface gfx = Page();
  DrawBar(gfx, {.x = 100,
                .y = 50,
                .width = 100,
                .height = 12,
                .border = kBorder,
                .bar = kBarColour,
                .maximum = 7,
                .value = 3});
  // 3 / 7 x 100 = 42.86: the bar fills columns 100 to 142, its border follows.
  EXPECT_EQ(gfx.Pixel(142, 51), kBarColour);
  EXPECT_EQ(gfx.Pixel(143, 51), kBorder);
  EXPECT_EQ(gfx.Pixel(144, 51), kBorder);
  EXPECT_EQ(gfx.Pixel(145, 51), kBackground);  // the empty rest of the frame
  EXPECT_EQ(gfx.Pixel(201, 51), kBorder);      // the frame's right bar
}

TEST(DrawBar, BandsOfATwelvePixelBar) {
  Surface gfx = Page();
  const int y = 50;
  DrawBar(gfx, {.x = 100,
                .y = y,
                .width = 100,
                .height = 12,
                .border = kBorder,
                .bar = kBarColour,
                .maximum = 1,
                .value = 1});
  // Height 12 covers 13 rows, 50 to 62. Rows 52 to 58 are lighter by 18 percent and rows 54 to 56
  // by 36; the inner band lies within the outer, so its check must come second.
  const Colour light = TintColour(kBarColour, 18), lighter = TintColour(kBarColour, 36);
  for (int row = y; row <= y + 12; ++row) {
    Colour expected = kBarColour;
    if (row >= y + 2 && row <= y + 8) expected = light;
    if (row >= y + 4 && row <= y + 6) expected = lighter;
    EXPECT_EQ(gfx.Pixel(150, row), expected) << "row y + " << row - y;
  }
  EXPECT_EQ(gfx.draw_mode, pen::kCopy);
}

// Height 5 covers the six rows 10 to 15, both ends included.
TEST(DrawBar, ShortBarHasNoBands) {
  Surface gfx = Page();
  DrawBar(gfx, {.x = 10,
                .y = 10,
                .width = 50,
                .height = 5,
                .border = kBorder,
                .bar = kBarColour,
                .maximum = 5,
                .value = 5});
  for (int row = 10; row <= 15; ++row) EXPECT_EQ(gfx.Pixel(30, row), kBarColour) << row;
}

// Zero and negative values have no length, and a maximum of 0 allows no division. Column 25 would
// be the first place to show a bar, while row 18 proves the frame was still drawn.
TEST(DrawBar, NothingToShowDrawsTheFrameOnly) {
  for (const DrawBarOptions options :
       {DrawBarOptions{.maximum = 10, .value = 0}, DrawBarOptions{.maximum = 10, .value = -3},
        DrawBarOptions{.maximum = 0, .value = 4}}) {
    Surface gfx = Page();
    DrawBarOptions bar = options;
    bar.x = 20, bar.y = 20, bar.width = 60, bar.height = 12, bar.border = kBorder;
    bar.bar = kBarColour;
    DrawBar(gfx, bar);
    EXPECT_EQ(gfx.Pixel(20, 18), kBorder);
    for (int row = 20; row <= 32; ++row) EXPECT_EQ(gfx.Pixel(25, row), kBackground) << row;
  }
}

// The white fill is ignored under no_fill. The surface starts in another mode, so finding the
// border's mode afterwards shows that the call set it.
TEST(DrawBox, NoFillKeepsTheInsideAndLeavesTheBorderMode) {
  Surface gfx = Page();
  gfx.draw_mode = pen::kXor;
  DrawBox(gfx, {.x = 100,
                .y = 100,
                .width = 50,
                .height = 30,
                .fill = 0xFFFFFF,
                .border = kBorder,
                .no_fill = true,
                .border_mode = pen::kMask});
  EXPECT_EQ(gfx.draw_mode, pen::kMask);
  EXPECT_EQ(gfx.Pixel(125, 115), kBackground);
  EXPECT_EQ(gfx.Pixel(125, 98), kBackground & kBorder);   // top bar, masked
  EXPECT_EQ(gfx.Pixel(152, 115), kBackground & kBorder);  // right bar
  EXPECT_EQ(gfx.Pixel(98, 98), kBackground);              // open corner
  EXPECT_EQ(gfx.Pixel(99, 99), kBackground & kBorder);    // bevel
}

TEST(DrawBox, FillAndBorderModes) {
  Surface gfx = Page();
  DrawBox(gfx, {.x = 10,
                .y = 10,
                .width = 20,
                .height = 20,
                .fill = 0x000F00,
                .border = kBorder,
                .fill_mode = pen::kMerge,
                .border_mode = pen::kCopy});
  EXPECT_EQ(gfx.Pixel(20, 20), kBackground | 0x000F00);
  EXPECT_EQ(gfx.Pixel(30, 20), kBackground | 0x000F00);  // the right edge is included
  EXPECT_EQ(gfx.Pixel(30, 30), kBorder);                 // the bevel crosses the corner
  EXPECT_EQ(gfx.Pixel(20, 31), kBorder);
  EXPECT_EQ(gfx.Pixel(20, 33), kBackground);
  EXPECT_EQ(gfx.draw_mode, pen::kCopy);
}

TEST(TintColour, TowardWhiteAndBlack) {
  struct Case {
    Colour colour;
    int percent;
    Colour expected;
  };
  // Each channel moves its share of the way and the fraction is cut: half of 255 is 127.5, giving
  // 127. Percentages stop at 100 either way, so 250 acts as 100. At 0 the colour comes back as it
  // was.
  const Case cases[] = {
      {Rgb(255, 0, 0), 50, Rgb(255, 127, 127)},
      {0xFF123456, 0, 0xFF123456},  // untouched, top byte too
      {Rgb(10, 20, 30), 100, 0xFFFFFF},
      {Rgb(10, 20, 30), -100, 0x000000},
      {Rgb(10, 20, 30), 250, 0xFFFFFF},
      {Rgb(10, 20, 30), -250, 0x000000},
      {Rgb(200, 100, 0), -50, Rgb(100, 50, 0)},
      {0xFF0000FF, 100, 0xFFFFFF},  // a tinted colour loses the top byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TintColour(c.colour, c.percent), c.expected)
        << std::hex << c.colour << std::dec << " by " << c.percent;
  }
}

// DrawRectangle leaves copy mode behind, while the other helpers leave the mode they found.
// DrawLine is given no mode and draws with the surface's own, hence the xor result. The final
// check holds only if the calls given kCopy put xor back.
TEST(ShapeHelpers, DefaultModesAndWhatTheyLeave) {
  Surface s = Page();
  s.draw_mode = pen::kXor;
  DrawRectangle(s, 10, 10, 20, 20, 0x0F0F0F, 0, pen::kMask);  // the back buffer's mode
  EXPECT_EQ(s.Pixel(10, 15), kBackground & 0x0F0F0F);
  EXPECT_EQ(s.Pixel(15, 15), kBackground);
  EXPECT_EQ(s.draw_mode, pen::kCopy);

  s.draw_mode = pen::kXor;
  DrawLine(s, 30, 30, 40, 30, 0x00FF00);
  EXPECT_EQ(s.Pixel(40, 30), kBackground ^ 0x00FF00u);
  FillRectangle(s, 50, 50, 52, 52, 0x0000FF, pen::kCopy);
  EXPECT_EQ(s.Pixel(52, 52), 0x0000FFu);
  DrawCircle(s, 100, 100, 10, 0xFFFFFF, 1.0f, pen::kCopy);
  DrawDisc(s, 200, 200, 5, 0xFFFFFF, 1.0f, pen::kCopy);
  EXPECT_EQ(s.draw_mode, pen::kXor);
}

// The radius given is the longer one: 0.5 makes the height 10 x 0.5 = 5, and 2.0 makes the width
// 10 / 2 = 5.
TEST(ShapeHelpers, CircleAspectSquashesTheShorterRadius) {
  Surface s = Page();
  DrawCircle(s, 100, 100, 10, 0xFFFFFF, 0.5f);  // 10 across, 5 up and down
  EXPECT_EQ(s.Pixel(110, 100), 0xFFFFFFu);
  EXPECT_EQ(s.Pixel(100, 105), 0xFFFFFFu);
  EXPECT_EQ(s.Pixel(100, 107), kBackground);
  EXPECT_EQ(s.Pixel(100, 100), kBackground);    // an outline only
  DrawCircle(s, 300, 100, 10, 0xFFFFFF, 2.0f);  // 5 across, 10 up and down
  EXPECT_EQ(s.Pixel(300, 110), 0xFFFFFFu);
  EXPECT_EQ(s.Pixel(307, 100), kBackground);
}

TEST(ShapeHelpers, DiscSetsTheFillColourAndLeavesItTransparent) {
  Surface s = Page();
  s.fill_solid = true;
  // A negative radius paints nothing, yet the fill colour is still set and solid filling turned
  // off.
  DrawDisc(s, 100, 100, -4, 0x00FF00);
  EXPECT_EQ(s.Pixels(), Page().Pixels());
  EXPECT_EQ(s.fill_colour, 0x00FF00u);
  EXPECT_FALSE(s.fill_solid);

  DrawDisc(s, 100, 100, 4, 0x0000FF);
  EXPECT_EQ(s.Pixel(100, 100), 0x0000FFu);
  EXPECT_EQ(s.Pixel(104, 100), 0x0000FFu);
  EXPECT_EQ(s.fill_colour, 0x0000FFu);
  EXPECT_FALSE(s.fill_solid);
}

TEST(LoadGraphic, LoadsAndMirrors) {
  testing::TempFolder temp;
  std::filesystem::create_directories(temp.path() / "gmdat/pxl");
  Surface picture(3, 2);
  for (int y = 0; y < 2; ++y) {
    // No two pixels share a colour, so a wrong mirroring cannot go unnoticed.
    for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, Rgb(x * 50, y * 50, 7));
  }
  SavePng(picture, (temp.path() / "gmdat/pxl/Tiles.dat").string());
  const DataFolder data(temp.path() / "gmdat");

  Surface s(10, 10);
  s.draw_mode = pen::kMask;
  // Backslashes and other letter case must still find the file. The 10 by 10 surface takes on the
  // picture's pixels and size but keeps its draw mode.
  LoadGraphic(s, data, "gmdat\\PXL\\tiles.dat");
  EXPECT_EQ(s.Pixels(), picture.Pixels());
  EXPECT_EQ(s.draw_mode, pen::kMask);

  // Mirrored both ways, the pixel at 0,0 comes from 2,1.
  LoadGraphic(s, data, "gmdat\\pxl\\Tiles.dat", true, true);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(s.Pixel(x, y), picture.Pixel(2 - x, 1 - y));
  }

  try {
    LoadGraphic(s, data, "gmdat\\pxl\\Gone.dat");
    FAIL();
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::FileNotFound);
    EXPECT_NE(std::string(e.what()).find("gmdat\\pxl\\Gone.dat"), std::string::npos);
  }
}

}  // namespace
}  // namespace kv
