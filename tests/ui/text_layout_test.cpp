#include <gtest/gtest.h>

#include <string>

#include "ui/text_layout.h"
#include "ui_fixture.h"

namespace kv {
namespace {

using testing::CountNot;
using testing::kWhite;
using testing::UiFixture;

struct WrapCase {
  const char* text;
  int max_width;
  const char* wrapped;  // "|" stands for the carriage return
};

std::string Bars(std::string s) {
  for (char& c : s)
    if (c == '\r') c = '|';
  return s;
}

std::string Returns(std::string s) {
  for (char& c : s)
    if (c == '|') c = '\r';
  return s;
}

TEST(WrapTextTest, BreaksAsTheLineBreakerSays) {
  const WrapCase cases[] = {
      {"", 50, ""},
      {"abcdefghij", 50, "abcdef|ghij"},             // no blank: keeps the overflowing character
      {"ab cdef", 50, "ab|cdef"},                    // five fit, the sixth breaks back to the space
      {"ab  cdef", 50, "ab |cdef"},                  // the space nearer the word is dropped
      {"ab well-known", 80, "ab well-|known"},       // after the hyphen
      {"ab wel-l", 60, "ab|wel-l"},                  // the overflowing hyphen moves on
      {"well-knownthing", 50, "well-k|nownth|ing"},  // one hyphenated word is not broken back
      {"ab|cd", 200, "ab|cd"},                       // a carriage return ends a short line
      {"ab||cd", 200, "ab||cd"},                     // two give an empty line
      {"{BOLD:TRUE}ab cd", 30, "{BOLD:TRUE}ab|cd"},  // tags take no room
      {"ab {BOLD:TRUE}cd", 30, "ab|{BOLD:TRUE}cd"},  // and are never split from their word
      {"{WIDTH:5}abcdef ghij", 30, "{WIDTH:5}abcdef|ghij"},  // size tags carry
      {"{A B}xxxxxxxx", 30, "{A B}xxxx|xxxx"},  // a blank only inside a tag cannot break
  };
  UiFixture f;
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Bars(WrapText(f.game, Returns(c.text), c.max_width)), c.wrapped);
  }
  // At 9 pixels a character six fit in 54 pixels.
  EXPECT_EQ(Bars(WrapText(f.game, "abcdefghij", 54, 1, 9)), "abcdefg|hij");
  EXPECT_EQ(Bars(WrapText(f.game, "abcdefghij", 54)), "abcdef|ghij");
}

TEST(WrapTextTest, MarkupStateCarriesIntoTheNextLine) {
  UiFixture f;
  // The width tag of line one still measures the lines after it at 5 pixels
  // a letter (at 10 the last word would break after "ghij").
  EXPECT_EQ(Bars(WrapText(f.game, "{WIDTH:5}abc def ghijklm", 30)), "{WIDTH:5}abc|def|ghijklm");
}

TEST(DrawTextBlockTest, CountsAndWindowsLines) {
  UiFixture f;
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += std::string(i ? "\r" : "") + "HH";
  const TextBlockOptions count{.run_below_screen = true};
  EXPECT_EQ(DrawTextBlock(f.game, twenty, 0, 0, 600, count), 20);
  EXPECT_EQ(DrawTextBlock(f.game, "", 0, 0, 600, count), 0);
  EXPECT_EQ(DrawTextBlock(f.game, "ab cd ef", 0, 0, 20, count), 3);

  Surface& page = f.game.platform.GFXPage;
  page.Reset(640, 480, kWhite);
  const int shown = DrawTextBlock(f.game, twenty, 0, 0, 600,
                                  {.glyph_op = rop::kSrcAnd, .first_line = 1, .last_line = 15});
  EXPECT_EQ(shown, 14);
  // Lines 1 to 15 from the top, line 0 skipped without moving the pen.
  for (int row = 0; row < 15; ++row)
    EXPECT_GT(CountNot(page, 0, row * 10, 19, row * 10 + 9, kWhite), 0);
  EXPECT_EQ(CountNot(page, 0, 150, 639, 479, kWhite), 0);
}

TEST(DrawTextBlockTest, StopsBelowTheDisplayUnlessAskedToRunOn) {
  UiFixture f;
  const char* text = "a\rb\rc";
  EXPECT_EQ(DrawTextBlock(f.game, text, 0, 470, 600, {.glyph_op = rop::kSrcAnd}), 0);
  EXPECT_EQ(DrawTextBlock(f.game, text, 0, 470, 600,
                          {.glyph_op = rop::kSrcAnd, .run_below_screen = true}),
            3);
  EXPECT_EQ(DrawTextBlock(f.game, text, 0, 460, 600, {.glyph_op = rop::kSrcAnd}), 3);
}

TEST(DrawTextBlockTest, BlankAndEmptyLinesMoveThePenDifferently) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  const TextBlockOptions dark{.glyph_op = rop::kSrcAnd};
  // A line of spaces draws nothing and leaves the pen where it is.
  page.Reset(640, 480, kWhite);
  DrawTextBlock(f.game, "HH\r   \rHH", 0, 0, 600, dark);
  EXPECT_GT(CountNot(page, 0, 10, 19, 19, kWhite), 0);
  EXPECT_EQ(CountNot(page, 0, 20, 639, 479, kWhite), 0);
  // An empty line is skipped over by the height the renderer left.
  page.Reset(640, 480, kWhite);
  DrawTextBlock(f.game, "HH\r\rHH", 0, 0, 600, dark);
  EXPECT_EQ(CountNot(page, 0, 10, 639, 19, kWhite), 0);
  EXPECT_GT(CountNot(page, 0, 20, 19, 29, kWhite), 0);
  // Spacing 1.5 puts the lines 15 pixels apart; drawn lines are trimmed.
  page.Reset(640, 480, kWhite);
  DrawTextBlock(f.game, "HH\r  HH", 0, 0, 600, {.glyph_op = rop::kSrcAnd, .spacing = 1.5f});
  EXPECT_GT(CountNot(page, 0, 15, 19, 24, kWhite), 0);
  EXPECT_EQ(CountNot(page, 0, 10, 639, 14, kWhite), 0);
}

TEST(DrawTextBlockTest, BoldCarriesOnlyFromDrawnLines) {
  UiFixture f;
  Surface& page = f.game.platform.GFXPage;
  auto ink_of_line = [&](const char* text, int first_line) {
    page.Reset(640, 480, kWhite);
    DrawTextBlock(f.game, text, 0, 0, 600, {.glyph_op = rop::kSrcAnd, .first_line = first_line});
    return CountNot(page, 0, 10, 30, 19, kWhite);
  };
  page.Reset(640, 480, kWhite);
  DrawTextBlock(f.game, "l", 0, 10, 600, {.glyph_op = rop::kSrcAnd});
  const int plain = CountNot(page, 0, 10, 30, 19, kWhite);
  EXPECT_GT(ink_of_line("{BOLD:TRUE}l\rl", 0), plain);
  EXPECT_TRUE(f.game.ui.Text.TextBold);
  // With line 0 not shown its tag never reaches line 1, which then sits at the top.
  page.Reset(640, 480, kWhite);
  DrawTextBlock(f.game, "{BOLD:TRUE}l\rl", 0, 10, 600, {.glyph_op = rop::kSrcAnd, .first_line = 1});
  EXPECT_EQ(CountNot(page, 0, 10, 30, 19, kWhite), plain);
}

TEST(AlignTest, CentresAndRightAligns) {
  UiFixture f;
  Surface a(640, 40, kWhite), b(640, 40, kWhite);
  // 101 pixels wide on the 640-pixel screen: x = floor(320 - 50.5) = 269.
  DrawTextCentred(f.game, "{WIDTH:101}H", 0, 0, kNoBound, {.glyph_op = rop::kSrcAnd, .target = &a});
  DrawText(f.game, "{WIDTH:101}H", 269, 0, {.glyph_op = rop::kSrcAnd, .target = &b});
  EXPECT_TRUE(testing::SamePixels(a, b));

  // Right-aligned by the visible characters at the call's width, whatever the
  // tags inside say.
  a.Reset(640, 40, kWhite);
  b.Reset(640, 40, kWhite);
  DrawTextRight(f.game, "{WIDTH:20}HH", 300, 0, {.glyph_op = rop::kSrcAnd, .target = &a});
  DrawText(f.game, "{WIDTH:20}HH", 280, 0, {.glyph_op = rop::kSrcAnd, .target = &b});
  EXPECT_TRUE(testing::SamePixels(a, b));
  a.Reset(640, 40, kWhite);
  b.Reset(640, 40, kWhite);
  DrawTextRight(f.game, "HH", 300, 0, {.glyph_op = rop::kSrcAnd, .char_width = 9, .target = &a});
  DrawText(f.game, "HH", 282, 0, {.glyph_op = rop::kSrcAnd, .char_width = 9, .target = &b});
  EXPECT_TRUE(testing::SamePixels(a, b));
}

}  // namespace
}  // namespace kv
