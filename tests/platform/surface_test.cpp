#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace kv {
namespace {

TEST(SurfaceTest, RasterOpsCombineSourceAndDestination) {
  const Colour src = 0x00F0F00F, dst = 0x0033CC55;
  struct Case {
    std::uint32_t op;
    Colour expected;
  };
  const Case cases[] = {
      {rop::kSrcCopy, src},
      {rop::kSrcAnd, src & dst},
      {rop::kSrcPaint, src | dst},
      {rop::kSrcInvert, src ^ dst},
      {rop::kSrcErase, src & ~dst & 0xFFFFFF},
      {rop::kNotSrcCopy, ~src & 0xFFFFFF},
      {rop::kNotSrcErase, ~(src | dst) & 0xFFFFFF},
      {rop::kMergePaint, (dst | ~src) & 0xFFFFFF},
      {rop::kDstInvert, ~dst & 0xFFFFFF},
      {rop::kBlackness, 0},
      {rop::kWhiteness, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    Surface from(1, 1, src), to(1, 1, dst);
    Blit(to, {0, 0, 1, 1}, from, {0, 0}, c.op);
    EXPECT_EQ(to.Pixel(0, 0), c.expected) << std::hex << "rop " << c.op;
  }
}

// Fills a surface so that every pixel tells its own position.
Surface Numbered(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<Colour>(0x10000 + y * 256 + x));
  return s;
}

TEST(SurfaceTest, BlitClipsAgainstBothSurfaces) {
  struct Case {
    const char* name;
    int dx, dy, w, h, sx, sy;
    int first_x, first_y;  // first destination pixel written
    int count;             // pixels written
  };
  const Case cases[] = {
      {"inside", 2, 2, 3, 3, 0, 0, 2, 2, 9},
      {"off left and top of target", -2, -1, 4, 3, 0, 0, 0, 0, 4},
      {"off right and bottom of target", 6, 6, 4, 4, 0, 0, 6, 6, 4},
      {"source off its left edge", 0, 0, 4, 1, -2, 0, 2, 0, 2},
      {"source off its bottom edge", 0, 0, 2, 4, 0, 6, 0, 0, 4},
      {"wholly outside", 9, 9, 4, 4, 0, 0, 0, 0, 0},
      {"zero width", 0, 0, 0, 5, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Surface src = Numbered(8, 8);
    Surface dst(8, 8, 0xABCDEF);
    Blit(dst, {c.dx, c.dy, c.w, c.h}, src, {c.sx, c.sy}, rop::kSrcCopy);
    int written = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (dst.Pixel(x, y) == 0xABCDEF) continue;
        ++written;
        // Whatever was written came from the matching source pixel.
        EXPECT_EQ(dst.Pixel(x, y), src.Pixel(x - c.dx + c.sx, y - c.dy + c.sy)) << c.name;
      }
    }
    EXPECT_EQ(written, c.count) << c.name;
    if (c.count > 0) {
      EXPECT_NE(dst.Pixel(c.first_x, c.first_y), 0xABCDEFu) << c.name;
    }
  }
}

TEST(SurfaceTest, BlitWithinOneSurfaceHandlesOverlap) {
  Surface s = Numbered(6, 1);
  const Surface before = s;
  Blit(s, {1, 0, 5, 1}, s, {0, 0}, rop::kSrcCopy);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(s.Pixel(x, 0), before.Pixel(x - 1, 0));
}

TEST(SurfaceTest, StretchScalesAndMirrors) {
  Surface src(2, 1);
  src.SetPixel(0, 0, 0x1);
  src.SetPixel(1, 0, 0x2);

  Surface wide(4, 1);
  StretchBlit(wide, src, {.dx = 0, .dy = 0, .dw = 4, .dh = 1, .sx = 0, .sy = 0, .sw = 2, .sh = 1});
  EXPECT_EQ(wide.Pixels(), (std::vector<std::uint32_t>{1, 1, 2, 2}));

  // A negative destination width runs leftwards from its origin column.
  Surface mirrored(4, 1);
  StretchBlit(mirrored, src,
              {.dx = 3, .dy = 0, .dw = -4, .dh = 1, .sx = 0, .sy = 0, .sw = 2, .sh = 1});
  EXPECT_EQ(mirrored.Pixels(), (std::vector<std::uint32_t>{2, 2, 1, 1}));

  // Both extents negative: no mirror.
  Surface same(2, 1);
  StretchBlit(same, src,
              {.dx = 1, .dy = 0, .dw = -2, .dh = 1, .sx = 1, .sy = 0, .sw = -2, .sh = 1});
  EXPECT_EQ(same.Pixels(), (std::vector<std::uint32_t>{1, 2}));

  // Vertical mirror of a whole picture in place.
  Surface column(1, 3);
  column.SetPixel(0, 0, 7);
  column.SetPixel(0, 2, 9);
  StretchBlit(column, column,
              {.dx = 0, .dy = 2, .dw = 1, .dh = -3, .sx = 0, .sy = 0, .sw = 1, .sh = 3});
  EXPECT_EQ(column.Pixels(), (std::vector<std::uint32_t>{9, 0, 7}));

  // Clipped at the target's edge without touching anything else.
  Surface small(2, 2, 5);
  StretchBlit(small, src,
              {.dx = -2, .dy = 1, .dw = 8, .dh = 4, .sx = 0, .sy = 0, .sw = 2, .sh = 1});
  EXPECT_EQ(small.Pixels(), (std::vector<std::uint32_t>{5, 5, 1, 1}));
}

TEST(SurfaceTest, PenModesApplyToEachPixelOnce) {
  struct Case {
    int mode;
    Colour expected;
  };
  const Colour pixel = 0x00336699, colour = 0x000F0FF0;
  const Case cases[] = {
      {pen::kCopy, colour},        {pen::kMask, pixel & colour},   {pen::kMerge, pixel | colour},
      {pen::kXor, pixel ^ colour}, {pen::kNot, ~pixel & 0xFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyDrawMode(c.mode, pixel, colour), c.expected) << c.mode;
    // Outlines touch each pixel once: xor and invert leave no doubled corners.
    for (int shape = 0; shape < 3; ++shape) {
      Surface s(12, 12, pixel);
      if (shape == 0) FrameRect(s, {2, 2, 8, 6}, colour, c.mode);
      if (shape == 1) Ellipse(s, 6, 6, 5, 3, colour, c.mode, EllipseFill::kOutline);
      if (shape == 2) Ellipse(s, 6, 6, 4, 4, colour, c.mode, EllipseFill::kFilled);
      for (Colour v : s.Pixels()) EXPECT_TRUE(v == pixel || v == c.expected) << c.mode;
    }
  }
}

TEST(SurfaceTest, ShapesIncludeBothCornersAndClip) {
  Surface s(10, 10);
  FillRect(s, Rect::FromCorners(7, 8, 2, 3), 0xFF, pen::kCopy);  // corners in any order
  EXPECT_EQ(s.Pixel(2, 3), 0xFFu);
  EXPECT_EQ(s.Pixel(7, 8), 0xFFu);
  EXPECT_EQ(s.Pixel(8, 8), 0u);
  EXPECT_EQ(s.Pixel(7, 9), 0u);

  Surface clipped(4, 4);
  FillRect(clipped, {-5, -5, 106, 7}, 0xAA, pen::kCopy);
  Line(clipped, -3, 3, 10, 3, 0xBB, pen::kCopy);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(clipped.Pixel(x, 1), 0xAAu);
    EXPECT_EQ(clipped.Pixel(x, 2), 0u);
    EXPECT_EQ(clipped.Pixel(x, 3), 0xBBu);
  }

  Surface line(5, 5);
  Line(line, 0, 0, 4, 4, 1, pen::kXor);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(line.Pixel(i, i), 1u) << "both ends are drawn";

  Surface frame(5, 5);
  FrameRect(frame, {0, 0, 5, 5}, 1, pen::kCopy);
  EXPECT_EQ(frame.Pixel(4, 4), 1u);
  EXPECT_EQ(frame.Pixel(2, 2), 0u);
}

// Rectangles from outside input (a script's corners, a sign's size) reach
// the ends of int: the last column must not wrap round to a small number.
TEST(SurfaceTest, RectanglesAtTheEndsOfIntDrawWhatLiesInside) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* name;
    Rect area;
    int filled;  // pixels of the 4 x 4 surface
  };
  const Case cases[] = {
      {"corners at both ends", Rect::FromCorners(kMin, kMin, kMax, kMax), 16},
      {"corners reversed at both ends", Rect::FromCorners(kMax, 1, kMin, 1), 4},
      {"widest from the far left", {kMin, 0, kMax, 1}, 0},
      {"widest from the origin", {0, 0, kMax, kMax}, 16},
      {"from the far right", {kMax, 0, kMax, 4}, 0},
      {"no width", {0, 0, 0, 4}, 0},
      {"negative width", {2, 0, -3, 4}, 0},
  };
  const auto count = [](const Surface& s) {
    return std::count(s.Pixels().begin(), s.Pixels().end(), Colour{1});
  };
  for (const Case& c : cases) {
    Surface s(4, 4);
    FillRect(s, c.area, 1, pen::kXor);
    EXPECT_EQ(count(s), c.filled) << c.name;
  }
  // Of a frame from the origin to the end of int only the top row and the
  // left column lie inside; one round the whole of int lies wholly outside.
  Surface from_origin(4, 4);
  FrameRect(from_origin, {0, 0, kMax, kMax}, 1, pen::kXor);
  EXPECT_EQ(count(from_origin), 7);
  Surface round_everything(4, 4);
  FrameRect(round_everything, Rect::FromCorners(kMin, kMin, kMax, kMax), 1, pen::kXor);
  EXPECT_EQ(count(round_everything), 0);
}

TEST(SurfaceTest, EllipseKeepsItsRadiiAndIsClosed) {
  Surface s(21, 21);
  Ellipse(s, 10, 10, 8, 4, 1, pen::kCopy, EllipseFill::kOutline);
  EXPECT_EQ(s.Pixel(2, 10), 1u);
  EXPECT_EQ(s.Pixel(18, 10), 1u);
  EXPECT_EQ(s.Pixel(10, 6), 1u);
  EXPECT_EQ(s.Pixel(10, 14), 1u);
  EXPECT_EQ(s.Pixel(1, 10), 0u);
  EXPECT_EQ(s.Pixel(10, 10), 0u);
  // Every row of the outline between top and bottom has a left and right edge.
  for (int y = 6; y <= 14; ++y) {
    int count = 0;
    for (int x = 0; x < 21; ++x) count += s.Pixel(x, y) != 0;
    EXPECT_GE(count, 2) << y;
  }

  Surface disc(9, 9);
  Ellipse(disc, 4, 4, 4, 4, 1, pen::kCopy, EllipseFill::kFilled);
  EXPECT_EQ(disc.Pixel(4, 4), 1u);
  EXPECT_EQ(disc.Pixel(0, 4), 1u);
  EXPECT_EQ(disc.Pixel(0, 0), 0u);

  Surface none(5, 5);
  Ellipse(none, 2, 2, -1, 3, 1, pen::kCopy, EllipseFill::kFilled);
  Ellipse(none, 2, 2, 3, -1, 1, pen::kCopy, EllipseFill::kOutline);
  for (Colour v : none.Pixels()) EXPECT_EQ(v, 0u);
}

TEST(SurfaceTest, ColoursKeepTheirTopByteEmpty) {
  Surface s(2, 1, 0xFF123456);
  EXPECT_EQ(s.Pixel(0, 0), 0x123456u);
  s.SetPixel(1, 0, 0xFFFFFFFF);
  EXPECT_EQ(s.Pixel(1, 0), 0xFFFFFFu);
  EXPECT_EQ(s.Pixel(5, 0), 0u);  // outside reads 0
  s.SetPixel(-1, 0, 1);          // outside writes nothing
  EXPECT_EQ(Rgb(0x12, 0x34, 0x56), 0x563412u);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Rectangles beside the surface, in every draw mode, touch nothing (the
// copy mode fills whole rows at once and must not fill a row it missed).
TEST(SurfaceFill, RectanglesBesideTheSurfaceTouchNothing) {
  for (const int mode : {pen::kCopy, pen::kXor, pen::kMerge}) {
    Surface s(20, 10, Rgb(1, 2, 3));
    const std::vector<std::uint32_t> before = s.Pixels();
    FillRect(s, Rect::FromCorners(30, 0, 40, 5), Rgb(9, 9, 9), mode);
    FillRect(s, Rect::FromCorners(-40, 0, -30, 5), Rgb(9, 9, 9), mode);
    FillRect(s, Rect::FromCorners(0, 12, 5, 20), Rgb(9, 9, 9), mode);
    EXPECT_EQ(s.Pixels(), before) << mode;
  }
}

}  // namespace
}  // namespace kv
