// The block transfers against a pixel-by-pixel reading of their rules, over
// sizes that leave partial blocks, clipping at every edge, mirroring and
// every raster operation the game draws with.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/surface.h"

namespace kv {
namespace {

// Fills a surface with colours that depend only on the size and seed, so the same arguments give
// the same picture again. A transfer that shifts or swaps pixels then shows up as a difference,
// which a flat colour would hide.
Surface Noise(int w, int h, std::uint32_t seed) {
  Surface s(w, h);
  std::uint32_t v = seed;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Unsigned arithmetic wraps round on overflow, which is well defined, so the sequence is the
      // same on every platform.
      v = v * 1664525u + 1013904223u;
      // The mask keeps the colour to the 24 bits that the raster operations are compared on.
      s.SetPixel(x, y, v & 0xFFFFFF);
    }
  return s;
}

// The raster operations as the game names them, on 24-bit colours.
std::uint32_t Combine(std::uint32_t op, std::uint32_t src, std::uint32_t dst) {
  // An operation without a case of its own is taken for the invert, so adding one to the list of
  // tested operations needs a case here too.
  switch (op) {
    case rop::kSrcCopy:
      return src;
    case rop::kSrcAnd:
      return src & dst;
    case rop::kSrcPaint:
      return src | dst;
    default:
      return src ^ dst;  // rop::kSrcInvert
  }
}

// What StretchBlit draws, one destination pixel at a time.
Surface ReferenceStretch(Surface dst, const Surface& src, const StretchOptions& o) {
  // Sizes give the extent and their signs the direction. With dx = 28 and dw = -29 the columns run
  // from 28 down to 0, so the starting column is itself drawn. The destination comes in by value,
  // which leaves the caller's surface as it was.
  const int dw = std::abs(o.dw), dh = std::abs(o.dh), sw = std::abs(o.sw), sh = std::abs(o.sh);
  const int dsx = o.dw < 0 ? -1 : 1, dsy = o.dh < 0 ? -1 : 1;
  const int ssx = o.sw < 0 ? -1 : 1, ssy = o.sh < 0 ? -1 : 1;
  for (int j = 0; j < dh; ++j)
    for (int i = 0; i < dw; ++i) {
      const int tx = o.dx + dsx * i, ty = o.dy + dsy * j;
      // Takes the source pixel under the middle of the destination pixel, in whole numbers. For 15
      // source columns on 11 destination ones, i = 1 gives 45 / 22 = 2 and i = 10 gives 315 / 22 =
      // 14, the last column. At equal sizes it gives i itself. The 64-bit products leave ample
      // room before the division.
      const int fx = o.sx + ssx * static_cast<int>((2LL * i + 1) * sw / (2LL * dw));
      const int fy = o.sy + ssy * static_cast<int>((2LL * j + 1) * sh / (2LL * dh));
      if (tx < 0 || ty < 0 || tx >= dst.width() || ty >= dst.height()) continue;
      // A pixel whose source lies outside the picture is skipped, not drawn black: the destination
      // keeps its colour.
      if (fx < 0 || fy < 0 || fx >= src.width() || fy >= src.height()) continue;
      dst.SetPixel(tx, ty, Combine(o.raster_op, src.Pixel(fx, fy), dst.Pixel(tx, ty)));
    }
  return dst;
}

// Every operation that Combine can work out; the tests run each of their shapes through all four.
constexpr std::uint32_t kOps[] = {rop::kSrcCopy, rop::kSrcAnd, rop::kSrcPaint, rop::kSrcInvert};

TEST(BlockTransfer, BlitMatchesItsRuleAcrossPartialBlocksAndClipping) {
  // Source and destination have odd or unequal sizes, and the read starts at (3, 1), so the full
  // block also runs past the source: its last three columns and its last row have nothing to read.
  const Surface src = Noise(37, 23, 1);
  const Rect blocks[] = {
      {0, 0, 37, 23}, {5, 3, 9, 4}, {-4, -2, 20, 9}, {30, 18, 17, 11}, {2, 7, 1, 1}};
  for (std::uint32_t op : kOps)
    for (const Rect& to : blocks) {
      SCOPED_TRACE(::testing::Message() << op << " at " << to.x << "," << to.y);
      Surface dst = Noise(40, 25, 2);
      Surface expected = dst;
      const Point at{3, 1};
      for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x) {
          // Clipping at the left or top must not shift the picture. In the block at (-4, -2) the
          // first pixel drawn is x = 4, y = 2, and it still reads the source at (7, 3).
          const int tx = to.x + x, ty = to.y + y, fx = at.x + x, fy = at.y + y;
          if (tx < 0 || ty < 0 || tx >= 40 || ty >= 25 || fx >= 37 || fy >= 23) continue;
          // Reads the destination before the transfer below changes it, so this loop has to come
          // first.
          expected.SetPixel(tx, ty, Combine(op, src.Pixel(fx, fy), dst.Pixel(tx, ty)));
        }
      Blit(dst, to, src, at, op);
      EXPECT_EQ(dst.Pixels(), expected.Pixels());
    }
}

TEST(BlockTransfer, StretchMatchesItsRuleMirroredScaledAndClipped) {
  const Surface src = Noise(29, 17, 3);
  // The negative sizes mirror through the destination, the source or both. In the case at (-4, 1)
  // both surfaces clip at once: columns below 4 fall left of the destination and those above 6 lie
  // past the source, so only columns 4 to 6 are drawn.
  const StretchOptions cases[] = {
      {.dx = 0, .dy = 0, .dw = 29, .dh = 17, .sx = 0, .sy = 0, .sw = 29, .sh = 17},
      {.dx = 28, .dy = 0, .dw = -29, .dh = 17, .sx = 0, .sy = 0, .sw = 29, .sh = 17},
      {.dx = -6, .dy = -3, .dw = 45, .dh = 30, .sx = 2, .sy = 1, .sw = 20, .sh = 13},
      {.dx = 35, .dy = 20, .dw = -40, .dh = -25, .sx = 28, .sy = 16, .sw = -29, .sh = -17},
      {.dx = 3, .dy = 2, .dw = 11, .dh = 5, .sx = 20, .sy = 0, .sw = 15, .sh = 9},
      // At its own size, as the mirrored sprites draw: clipped on every side.
      {.dx = 33, .dy = -2, .dw = -29, .dh = 17, .sx = 0, .sy = 0, .sw = 29, .sh = 17},
      {.dx = 10, .dy = 8, .dw = -20, .dh = 15, .sx = 5, .sy = 4, .sw = 20, .sh = 15},
      {.dx = 20, .dy = 12, .dw = -15, .dh = -9, .sx = 25, .sy = 15, .sw = -15, .sh = -9},
      {.dx = -4, .dy = 1, .dw = 12, .dh = 30, .sx = 22, .sy = -3, .sw = 12, .sh = 30},
      {.dx = 30, .dy = 0, .dw = 10, .dh = 5, .sx = 26, .sy = 0, .sw = -10, .sh = 5},
  };
  for (std::uint32_t op : kOps)
    for (const StretchOptions& c : cases) {
      StretchOptions o = c;
      o.raster_op = op;
      SCOPED_TRACE(::testing::Message() << op << " to " << o.dx << "," << o.dw);
      Surface dst = Noise(36, 22, 4);
      const Surface expected = ReferenceStretch(dst, src, o);
      // Copied before the direct draw, so that the planned draw starts from the same pixels. XOR
      // and the other combining operations would otherwise work on a picture already drawn.
      Surface planned = dst;
      StretchBlit(dst, src, o);
      EXPECT_EQ(dst.Pixels(), expected.Pixels());
      // A plan made once draws the same, again and again.
      const StretchPlan plan = PlanStretch(planned, src, o);
      // The planned draw is given no options, only the plan, so the match with these surfaces and
      // options has to be settled first.
      ASSERT_TRUE(plan.Fits(planned, src, o));
      StretchBlitByPlan(planned, src, plan);
      EXPECT_EQ(planned.Pixels(), expected.Pixels());
    }
}

// Mirrored rows are turned round a few pixels at a time through a line of
// its own: rows that end inside a block or run past a line are whole.
TEST(BlockTransfer, MirroredRowsOfEveryLength) {
  const Surface src = Noise(600, 3, 5);
  for (std::uint32_t op : kOps)
    for (const int w : {1, 3, 4, 5, 8, 255, 256, 257, 263, 520}) {
      SCOPED_TRACE(::testing::Message() << op << " width " << w);
      const StretchOptions o{.dx = w + 1,
                             .dy = 0,
                             .dw = -w,
                             .dh = 3,
                             .sx = 7,
                             .sy = 0,
                             .sw = w,
                             .sh = 3,
                             .raster_op = op};
      // The row is drawn from column w + 1 down to 2, which leaves two columns free at each side.
      // A draw that runs over either end changes them and fails the comparison.
      Surface dst = Noise(w + 4, 3, 6);
      const Surface expected = ReferenceStretch(dst, src, o);
      StretchBlit(dst, src, o);
      EXPECT_EQ(dst.Pixels(), expected.Pixels());
    }
}

// The sprite's one-pass masked draw leaves what its mask's AND, its
// picture's paint and the over layer's paint leave one after another;
// widths end inside a block, and a block outside a surface draws nothing.
TEST(BlockTransfer, MaskedDrawIsTheMaskThenThePictureThenTheOverLayer) {
  const Surface sheet = Noise(60, 40, 7);
  const Surface over = Noise(50, 30, 8);
  struct Case {
    Rect to;
    bool mirrored;
    bool with_over;
    // Whether the draw should happen, which is also what DrawMasked returns. Unlike the other
    // transfers it does not clip: a block that does not fit is refused whole.
    bool drawn;
  };
  const Case cases[] = {
      {{0, 0, 21, 13}, false, false, true}, {{4, 3, 21, 13}, true, false, true},
      {{1, 2, 7, 5}, false, true, true},    {{9, 0, 28, 19}, true, true, true},
      {{5, 5, 1, 1}, true, true, true},     {{-1, 2, 7, 5}, false, false, false},
      {{30, 2, 14, 5}, true, false, false}, {{2, 2, 7, 30}, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.to.x << "," << c.to.y << " " << c.to.width << "x" << c.to.height
                 << (c.mirrored ? " mirrored" : "") << (c.with_over ? " over" : ""));
    const MaskedDraw draw{.to = c.to,
                          .mask_at = {31, 20},
                          .picture_at = {2, 1},
                          .mirrored = c.mirrored,
                          .over = c.with_over ? &over : nullptr,
                          .over_at = {9, 4}};
    // Holds the destination's starting pixels, so for a refused draw the comparison below proves
    // that nothing was touched.
    Surface dst = Noise(40, 25, 9);
    Surface expected = dst;
    if (c.drawn) {
      for (int y = 0; y < c.to.height; ++y)
        for (int x = 0; x < c.to.width; ++x) {
          // Mirroring turns only the mask and the picture. At width 28, x = 0 reads their column
          // 27, while the over layer is still read at x.
          const int column = c.mirrored ? c.to.width - 1 - x : x;
          Colour pixel = expected.Pixel(c.to.x + x, c.to.y + y);
          // The AND has to come before the paints: done after them it would cut into the picture
          // as well.
          pixel &= sheet.Pixel(draw.mask_at.x + column, draw.mask_at.y + y);
          pixel |= sheet.Pixel(draw.picture_at.x + column, draw.picture_at.y + y);
          if (c.with_over) pixel |= over.Pixel(draw.over_at.x + x, draw.over_at.y + y);
          expected.SetPixel(c.to.x + x, c.to.y + y, pixel);
        }
    }
    EXPECT_EQ(DrawMasked(dst, sheet, draw), c.drawn);
    EXPECT_EQ(dst.Pixels(), expected.Pixels());
  }
}

// Covering means that every destination pixel gets written. A width of 39 misses column 39, and
// starting at row 10 asks for 26 rows of a source that has only 20 left.
TEST(BlockTransfer, APlanKnowsWhetherItCoversItsDestination) {
  const Surface src = Noise(40, 30, 7);
  const Surface dst(40, 30);
  const StretchOptions zoom{.dw = 40, .dh = 30, .sx = 2, .sy = 2, .sw = 36, .sh = 26};
  EXPECT_TRUE(PlanStretch(dst, src, zoom).CoversDestination());
  StretchOptions short_of_the_edge = zoom;
  short_of_the_edge.dw = 39;
  EXPECT_FALSE(PlanStretch(dst, src, short_of_the_edge).CoversDestination());
  StretchOptions past_the_source = zoom;
  past_the_source.sy = 10;
  EXPECT_FALSE(PlanStretch(dst, src, past_the_source).CoversDestination());
  // A plan belongs to the options and surface sizes it was made for. A changed width, or a source
  // one column wider, means that it must be made again.
  EXPECT_FALSE(PlanStretch(dst, src, zoom).Fits(dst, src, short_of_the_edge));
  EXPECT_FALSE(PlanStretch(dst, src, zoom).Fits(dst, Noise(41, 30, 7), zoom));
}

}  // namespace
}  // namespace kv
