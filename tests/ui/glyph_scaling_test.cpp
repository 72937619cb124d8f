// Glyphs drawn at the sizes the game asks for keep every stroke: each run of
// ink along a row or a column of a cell keeps at least one pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "ui/builtin_pictures.h"
#include "ui/glyph_scaling.h"
#include "ui/text_render.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::kWhite;
using testing::UiFixture;

struct DrawnSize {
  int font, width, height;
};

// Every font and size the screens draw text at, besides a cell's own size.
constexpr DrawnSize kGameSizes[] = {
    {1, 9, 10},   // speech boxes, notes, key help, playlists
    {4, 9, 10},   // playlists
    {1, 10, 8},   // the intro's "(ENTER)"
    {1, 5, 10},   // half spaces in skill bars
    {1, 10, 20},  // menus, names, update notes
    {1, 20, 20},  // panel titles
    {1, 20, 10},  // credits headings
    {1, 15, 15},  // rescaled by half again
    {2, 30, 20},  // the soundtrack player's heading
};

// For each source pixel along an axis, one drawn pixel made from it.
std::vector<int> DrawnIndex(const std::vector<SourceSpan>& shrunk, int from, int to) {
  std::vector<int> drawn(static_cast<std::size_t>(from), -1);
  int next = 0;
  for (int i = 0; i < to; ++i) {
    const SourceSpan span = SpanOf(shrunk, i, from, to);
    // Spans run in order; a growing size may repeat a pixel.
    EXPECT_TRUE(span.begin == next || (to >= from && span.begin == next - 1)) << i;
    EXPECT_LT(span.begin, span.end);
    for (int s = span.begin; s < span.end; ++s)
      if (drawn[static_cast<std::size_t>(s)] < 0) drawn[static_cast<std::size_t>(s)] = i;
    next = span.end;
  }
  EXPECT_EQ(next, from) << "every source pixel is drawn";
  return drawn;
}

TEST(GlyphScalingTest, EveryInkRunOfEveryGlyphKeepsAPixelAtEveryGameSize) {
  UiFixture f;
  Surface page(64, 64, kWhite);
  for (const DrawnSize& size : kGameSizes) {
    SCOPED_TRACE(::testing::Message()
                 << "font " << size.font << " at " << size.width << " x " << size.height);
    const Surface& strip = f.game.ui.FontBMP[size.font - 1];
    const int w = FontCellWidth(f.game, size.font), h = FontCellHeight(f.game, size.font);
    // Drawing once fills the font's scaling for this size.
    const TextStyle style{.font = size.font,
                          .glyph_op = rop::kSrcAnd,
                          .char_width = size.width,
                          .char_height = size.height,
                          .target = &page};
    DrawText(f.game, "A", 0, 0, style);
    GlyphScalingCache& cache = f.game.ui.GlyphScaling;
    const std::vector<int> to_x = DrawnIndex(
        ShrinkSpansOfFont(cache, size.font, strip, {w, h}, GlyphAxis::kColumns, size.width), w,
        size.width);
    const std::vector<int> to_y = DrawnIndex(
        ShrinkSpansOfFont(cache, size.font, strip, {w, h}, GlyphAxis::kRows, size.height), h,
        size.height);
    for (int code = kFirstGlyphCode + 1; code <= kLastGlyphCode; ++code) {
      if (code == '@') continue;  // drawn as a blank
      page.Reset(64, 64, kWhite);
      DrawText(f.game, std::string(1, static_cast<char>(code)), 0, 0, style);
      const int left = (code - kFirstGlyphCode) * (w + 1);
      auto ink = [&](int x, int y) { return strip.Pixel(left + x, y) != kWhite; };
      auto kept = [&](int x, int y) {
        return page.Pixel(to_x[static_cast<std::size_t>(x)], to_y[static_cast<std::size_t>(y)]) !=
               kWhite;
      };
      // Runs along each row, then along each column.
      for (int along_rows = 1; along_rows >= 0; --along_rows) {
        const int lines = along_rows ? h : w, length = along_rows ? w : h;
        for (int line = 0; line < lines; ++line) {
          int k = 0;
          while (k < length) {
            auto at = [&](int i) { return along_rows ? ink(i, line) : ink(line, i); };
            if (!at(k)) {
              ++k;
              continue;
            }
            bool any = false;
            const int start = k;
            for (; k < length && at(k); ++k)
              any = any || (along_rows ? kept(k, line) : kept(line, k));
            EXPECT_TRUE(any) << "'" << static_cast<char>(code) << "' loses the run at "
                             << (along_rows ? "row " : "column ") << line << " from " << start
                             << " to " << k - 1;
          }
        }
      }
    }
  }
}

// The pieces of ink of a glyph cell, joined at edges and corners.
int InkPieces(const Surface& strip, int left, int w, int h) {
  std::vector<int> seen(static_cast<std::size_t>(w * h), 0);
  int pieces = 0;
  for (int start = 0; start < w * h; ++start) {
    if (seen[static_cast<std::size_t>(start)] || strip.Pixel(left + start % w, start / w) == kWhite)
      continue;
    ++pieces;
    std::vector<int> todo{start};
    seen[static_cast<std::size_t>(start)] = 1;
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = at % w + dx, y = at / w + dy;
          if (x < 0 || y < 0 || x >= w || y >= h) continue;
          const int next = y * w + x;
          if (seen[static_cast<std::size_t>(next)] || strip.Pixel(left + x, y) == kWhite) continue;
          seen[static_cast<std::size_t>(next)] = 1;
          todo.push_back(next);
        }
    }
  }
  return pieces;
}

TEST(GlyphScalingTest, ThinBowsOfTheSmallFontsAreOnePiece) {
  UiFixture f;
  for (int font : {1, 4})
    for (char c : std::string("()/\\<>CSO")) {
      const int w = FontCellWidth(f.game, font), h = FontCellHeight(f.game, font);
      EXPECT_EQ(InkPieces(f.game.ui.FontBMP[font - 1], (c - kFirstGlyphCode) * (w + 1), w, h), 1)
          << "font " << font << " '" << c << "'";
    }
}

TEST(GlyphScalingTest, ShrinkingMergesBlankPaddingBeforeStrokes) {
  // Two glyphs of 1 x 6: a stroke, a gap, a stroke, then three blank rows.
  // Shrunk to 4 rows, the blank rows go and both strokes stay apart.
  Surface strip(3, 6, kWhite);
  for (int x : {0, 2})
    for (int y : {0, 2}) strip.SetPixel(x, y, 0);
  const std::vector<SourceSpan> rows = ShrinkSpans(strip, {1, 6}, GlyphAxis::kRows, 4);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].end - rows[0].begin, 1);
  EXPECT_EQ(rows[1].end - rows[1].begin, 1);
  EXPECT_EQ(rows[2].end - rows[2].begin, 1);
  EXPECT_EQ(rows[3].begin, 3);
  EXPECT_EQ(rows[3].end, 6);
  EXPECT_TRUE(ShrinkSpans(strip, {1, 6}, GlyphAxis::kRows, 6).empty());
}

// The menu entries and the intro's prompt at the sizes they are drawn at,
// three times enlarged, to be looked at.
TEST(GlyphScalingTest, SavesTheMenuAndPromptTextsToLookAt) {
  UiFixture f;
  Surface page(220, 90, kWhite);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 220; ++x) page.SetPixel(x, y, Rgb(24, 0, 0));
  const TextStyle menu{.bold = true, .char_width = 10, .char_height = 20, .target = &page};
  TextStyle light = menu;
  light.mask_op = rop::kSrcPaint;
  TextStyle dark = menu;
  dark.glyph_op = rop::kSrcAnd;
  DrawText(f.game, "< (EMPTY) >", 4, 2, light);
  DrawText(f.game, "Updates (On)", 4, 26, light);
  DrawText(f.game, "(EMPTY)", 4, 52, dark);
  DrawText(f.game, "(ENTER)", 120, 60,
           {.font = 1,
            .glyph_op = rop::kSrcAnd,
            .bold = true,
            .char_width = 10,
            .char_height = 8,
            .target = &page});
  DrawText(f.game, "Speech (9 wide)", 4, 76,
           {.glyph_op = rop::kSrcAnd, .char_width = 9, .target = &page});
  Surface big(660, 270);
  StretchBlit(big, page,
              {.dx = 0, .dy = 0, .dw = 660, .dh = 270, .sx = 0, .sy = 0, .sw = 220, .sh = 90});
  const std::filesystem::path out =
      std::filesystem::path(KV_TEST_OUTPUT_DIR) / "glyph_scaling_menu_texts.png";
  std::filesystem::create_directories(out.parent_path());
  SavePng(big, out.string());
  EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace kv
