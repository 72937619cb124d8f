#include <gtest/gtest.h>

#include <limits>

#include "ui/builtin_pictures.h"
#include "ui/text_markup.h"
#include "ui/text_render.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::CountNot;
using testing::kWhite;
using testing::UiFixture;

TEST(FontStripTest, EveryStripHasTheFixedLayout) {
  UiFixture f;
  struct Case {
    int font, w, h;
    Colour ink;  // 0 for the graded large fonts
  };
  for (const Case& c : {Case{1, 10, 10, Rgb(193, 0, 0)}, Case{2, 20, 20, 0}, Case{3, 30, 30, 0},
                        Case{4, 10, 10, Rgb(0, 0, 0)}}) {
    SCOPED_TRACE(c.font);
    const Surface& strip = f.game.ui.FontBMP[c.font - 1];
    ASSERT_EQ(strip.width(), 91 * (c.w + 1));
    ASSERT_EQ(strip.height(), 2 * c.h + 1);
    EXPECT_EQ(f.game.ui.FontCells[c.font].Width, c.w);
    EXPECT_EQ(f.game.ui.FontCells[c.font].Height, c.h);
    for (int x = 0; x < strip.width(); ++x) ASSERT_EQ(strip.Pixel(x, c.h), kStripSeparator) << x;
    for (int g = 0; g < 91; ++g)
      for (int y = 0; y < strip.height(); ++y)
        ASSERT_EQ(strip.Pixel(g * (c.w + 1) + c.w, y), kStripSeparator);
    // The space is blank; every letter has ink, and its mask covers the ink.
    const int space = 0, letter_a = 'a' - 32;
    EXPECT_EQ(CountNot(strip, space, 0, c.w - 1, c.h - 1, kWhite), 0);
    const int ax = letter_a * (c.w + 1);
    int ink = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = ax; x < ax + c.w; ++x) {
        const Colour glyph = strip.Pixel(x, y), mask = strip.Pixel(x, c.h + 1 + y);
        EXPECT_EQ(mask & 0xFF, (mask >> 8) & 0xFF) << "mask is grey";
        if (glyph != kWhite) {
          ++ink;
          EXPECT_NE(mask, 0u) << "ink without mask at " << x << "," << y;
        }
        if (c.ink != 0 && glyph != kWhite) {
          EXPECT_EQ(glyph, c.ink);
        }
      }
    EXPECT_GT(ink, c.w);
  }
  EXPECT_EQ(f.game.ui.FontCells[5].Width, 0);
}

TEST(FontStripTest, CurtainMaskFitsItsOutline) {
  UiFixture f;
  const Surface& mask = f.game.ui.BlackoutScreens;
  ASSERT_EQ(mask.width(), 640);
  ASSERT_EQ(mask.height(), 480);
  auto row_is = [&](int y, Colour c) { return testing::CountOf(mask, 0, y, 639, y, c) == 640; };
  for (int y : {0, 1, 478, 479}) EXPECT_TRUE(row_is(y, 0)) << y;
  for (int y = 149; y <= 349; ++y) ASSERT_TRUE(row_is(y, kWhite)) << y;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 320; ++x) {
      const Colour c = mask.Pixel(x, y);
      ASSERT_TRUE(c == 0 || c == kWhite);
      ASSERT_EQ(c, mask.Pixel(639 - x, y)) << "not symmetric at " << x << "," << y;
    }
  // The drapes open towards the middle: deeper at the sides.
  EXPECT_EQ(mask.Pixel(0, 120), 0u);
  EXPECT_EQ(mask.Pixel(320, 120), kWhite);
}

struct MeasureCase {
  const char* text;
  int font, char_width, char_height;
  int width;
  int max_height, end_char_width, end_char_height;
  bool bold;
  int end_font;
};

TEST(DrawTextTest, MeasuresWithEveryTag) {
  const MeasureCase cases[] = {
      {"a@b", 1, 0, 0, 30, 10, 10, 10, false, 1},
      {"ab{BOLD:TRUE}c", 1, 0, 0, 30, 10, 10, 10, true, 1},
      {"{bold:true}x{Bold:Maybe}", 1, 0, 0, 10, 10, 10, 10, true, 1},
      {"{}a{NOCOLON}b{OTHER:5}", 1, 0, 0, 20, 10, 10, 10, false, 1},
      {"a{b", 1, 0, 0, 30, 10, 10, 10, false, 1},              // untagged: "{" is a character
      {"{BOLD:TRUE}ab{cd", 1, 0, 0, 20, 10, 10, 10, true, 1},  // walk ends at the open "{"
      {"{WIDTH:9}abc", 1, 0, 0, 27, 10, 9, 10, false, 1},
      {"{WIDTH:11}{HEIGHT:9}ab", 1, 0, 0, 22, 9, 11, 9, false, 1},
      {"{HEIGHT:20}a{HEIGHT:5}b", 1, 0, 0, 20, 20, 10, 5, false, 1},
      {"{RESCALE:1.5}ab", 1, 0, 0, 30, 15, 15, 15, false, 1},
      {"{RESCALE:0.25}ab", 1, 0, 0, 4, 2, 2, 2, false, 1},  // 2.5 rounds to even
      {"{WIDTH:3.5}a{WIDTH:2.5}b", 1, 0, 0, 6, 10, 2, 10, false, 1},
      {"{FONT:3}ab", 1, 0, 0, 20, 10, 10, 10, false, 3},  // the size stays
      {"{FONT:3}{RESCALE:1}ab", 1, 0, 0, 60, 30, 30, 30, false, 3},
      {"{WIDTH:12px}a", 1, 0, 0, 12, 10, 12, 10, false, 1},
      {"{WIDTH:px}a", 1, 0, 0, 0, 10, 0, 10, false, 1},
      {"a|b~", 1, 0, 0, 40, 10, 10, 10, false, 1},  // no cell: nothing drawn, pen moves
      {"ab", 2, 0, 0, 40, 20, 20, 20, false, 2},
      {"ab", 1, 9, 0, 18, 10, 9, 10, false, 1},
  };
  UiFixture f;
  for (const MeasureCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MeasureText(f.game, c.text, c.font, c.char_width, c.char_height), c.width);
    const TextState& s = f.game.ui.Text;
    EXPECT_EQ(s.TextMaxHeight, c.max_height);
    EXPECT_EQ(s.TextCharWidth, c.end_char_width);
    EXPECT_EQ(s.TextCharHeight, c.end_char_height);
    EXPECT_EQ(s.TextBold, c.bold);
    EXPECT_EQ(s.TextFont, c.end_font);
  }
}

TEST(DrawTextTest, EmptyTextKeepsTheCharacterSize) {
  UiFixture f;
  MeasureText(f.game, "{WIDTH:7}{HEIGHT:8}x");
  EXPECT_EQ(MeasureText(f.game, ""), 0);
  EXPECT_EQ(f.game.ui.Text.TextMaxHeight, 0);
  EXPECT_EQ(f.game.ui.Text.TextCharWidth, 7);
  EXPECT_EQ(f.game.ui.Text.TextCharHeight, 8);
}

TEST(DrawTextTest, RasterOperationTagsAreKept) {
  UiFixture f;
  MeasureText(f.game, "{MASKMETHOD:15597702}{fontmethod:8913094}a");
  EXPECT_EQ(f.game.ui.Text.TextMaskOp, rop::kSrcPaint);
  EXPECT_EQ(f.game.ui.Text.TextGlyphOp, rop::kSrcAnd);
}

TEST(StripTagsTest, KeepsAnUnclosedBrace) {
  EXPECT_EQ(StripTags("a{BOLD:TRUE}b{c"), "ab{c");
  EXPECT_EQ(TextLength("a{BOLD:TRUE}b{c"), 4);
  EXPECT_EQ(StripTags("{X}{Y}"), "");
  EXPECT_EQ(TextLength("}a{"), 3);
}

// Ink columns of a drawing on white, as a bit per column.
std::string InkColumns(const Surface& s, int x1, int x2, int y1, int y2) {
  std::string cols;
  for (int x = x1; x <= x2; ++x) cols += CountNot(s, x, y1, x, y2, kWhite) ? '#' : '.';
  return cols;
}

TEST(DrawTextTest, DrawsGlyphsTheWayTheOperationsSay) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  const TextStyle dark{.glyph_op = rop::kSrcAnd};

  // "@" is a blank of the character width.
  page.Reset(640, 480, kWhite);
  EXPECT_EQ(DrawText(f.game, "H@H", 0, 0, dark), 30);
  EXPECT_GT(CountNot(page, 0, 0, 9, 9, kWhite), 0);
  EXPECT_EQ(CountNot(page, 10, 0, 19, 9, kWhite), 0);
  EXPECT_GT(CountNot(page, 20, 0, 29, 9, kWhite), 0);

  // Bold draws each glyph again one pixel to the right.
  page.Reset(640, 480, kWhite);
  DrawText(f.game, "l", 0, 0, dark);
  const int plain = CountNot(page, 0, 0, 10, 9, kWhite);
  page.Reset(640, 480, kWhite);
  DrawText(f.game, "l", 0, 0, TextStyle{.glyph_op = rop::kSrcAnd, .bold = true});
  EXPECT_GT(CountNot(page, 0, 0, 10, 9, kWhite), plain);

  // The mask alone whitens the letters on a dark ground; mask then glyph
  // gives the ink on any ground.
  page.Reset(640, 480, 0);
  DrawText(f.game, "H", 0, 0, TextStyle{.mask_op = rop::kSrcPaint});
  EXPECT_GT(testing::CountOf(page, 0, 0, 9, 9, kWhite), 5);
  page.Reset(640, 480, 0);
  DrawText(f.game, "H", 0, 0, TextStyle{.glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint});
  EXPECT_GT(testing::CountOf(page, 0, 0, 9, 9, Rgb(193, 0, 0)), 5);
  EXPECT_EQ(testing::CountOf(page, 0, 0, 9, 9, kWhite), 0);
}

TEST(DrawTextTest, SizesScaleOrCopyByTheSumOfTheSides) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  const TextStyle dark{.glyph_op = rop::kSrcAnd};
  page.Reset(640, 480, kWhite);
  DrawText(f.game, "W", 0, 0, dark);
  const std::string plain = InkColumns(page, 0, 12, 0, 12);

  // Width 11 with height 9 sums like 10 + 10: the cell is copied unscaled.
  page.Reset(640, 480, kWhite);
  EXPECT_EQ(DrawText(f.game, "{WIDTH:11}{HEIGHT:9}W", 0, 0, dark), 11);
  EXPECT_EQ(InkColumns(page, 0, 12, 0, 12), plain);

  // Width 9 squeezes the glyph into 9 columns.
  page.Reset(640, 480, kWhite);
  DrawText(f.game, "{WIDTH:9}W", 0, 0, dark);
  EXPECT_EQ(CountNot(page, 9, 0, 12, 12, kWhite), 0);

  // A font-3 glyph in a 10 x 10 text stays in its 10 x 10 cell; rescaled to 1
  // it is drawn at its own 30 x 30.
  page.Reset(640, 480, kWhite);
  DrawText(f.game, "{FONT:3}W", 0, 0, dark);
  EXPECT_GT(CountNot(page, 0, 0, 9, 9, kWhite), 0);
  EXPECT_EQ(CountNot(page, 10, 0, 40, 40, kWhite) + CountNot(page, 0, 10, 9, 40, kWhite), 0);
  page.Reset(640, 480, kWhite);
  DrawText(f.game, "{FONT:3}{RESCALE:1}W", 0, 0, dark);
  EXPECT_GT(CountNot(page, 10, 10, 29, 29, kWhite), 0);

  // A huge size tag scales only what lands on the page.
  page.Reset(640, 480, kWhite);
  EXPECT_EQ(DrawText(f.game, "{WIDTH:100000}{HEIGHT:100000}W", 0, 0, dark), 100000);
}

// Size tags from a career name or a credits line overflowed the renderer's
// sums (the sanitizer build aborted); they are held within kMaxTagSize and
// the pen's run never wraps round.
TEST(DrawTextTest, HugeSizeTagsAreHeldWithinTheirBound) {
  UiFixture f;
  struct Case {
    std::string text;
    int width;
    int max_height;
  };
  const Case cases[] = {
      {"{WIDTH:99999999999}abc", 3 * kMaxTagSize, 10},
      {"{WIDTH:-99999999999}ab", -2 * kMaxTagSize, 10},
      {"{HEIGHT:99999999999}a", 10, kMaxTagSize},
      {"{RESCALE:99999999999999999999}a", kMaxTagSize, kMaxTagSize},
      {"{RESCALE:-99999999999999999999}a", -kMaxTagSize, 0},
      {"{WIDTH:99999999999}" + std::string(30000, 'x'), std::numeric_limits<int>::max(), 10},
  };
  const TextStyle dark{.glyph_op = rop::kSrcAnd, .mask_op = rop::kSrcPaint};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    EXPECT_EQ(MeasureText(f.game, c.text), c.width);
    EXPECT_EQ(f.game.ui.Text.TextMaxHeight, c.max_height);
    // Drawn too, at both ends of the page.
    EXPECT_EQ(DrawText(f.game, c.text, -5, -5, dark), c.width);
    EXPECT_EQ(DrawText(f.game, c.text, 630, 470, dark), c.width);
  }
}

TEST(DrawTextTest, RowsBelowTheDisplayAreCountedButNotDrawn) {
  UiFixture f;
  // A target taller than the display: only the row decides, not the target.
  Surface tall(100, 1000, kWhite);
  const TextStyle dark{.glyph_op = rop::kSrcAnd, .target = &tall};
  struct Case {
    int y;
    bool drawn;
  };
  for (const Case& c : {Case{0, true}, Case{480, true}, Case{481, false}, Case{600, false}}) {
    SCOPED_TRACE(c.y);
    tall.Reset(100, 1000, kWhite);
    EXPECT_EQ(DrawText(f.game, "HH", 0, c.y, dark), 20);
    EXPECT_EQ(CountNot(tall, 0, c.y, 19, c.y + 9, kWhite) > 0, c.drawn);
  }
  EXPECT_EQ(DrawText(f.game, "HH", 0, -11, dark), 20);
}

}  // namespace
}  // namespace kv
