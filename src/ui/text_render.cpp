#include "ui/text_render.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ui/builtin_pictures.h"
#include "ui/game.h"
#include "ui/glyph_scaling.h"
#include "ui/text_markup.h"
#include "util/leading_number.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {
namespace {

// The pen and what the tags have set so far.
struct Pen {
  int font;
  int char_width;
  int char_height;
  bool bold;
  std::uint32_t glyph_op;
  std::uint32_t mask_op;
};

void ApplyTag(Game& game, std::string_view body, Pen& pen) {
  const std::size_t colon = body.find(':');
  if (colon == std::string_view::npos) return;
  const std::string name = UpperCase(body.substr(0, colon));
  const std::string value = UpperCase(body.substr(colon + 1));
  TextState& state = game.ui.Text;
  if (name == "BOLD") {
    if (value == "TRUE") pen.bold = true;
    if (value == "FALSE") pen.bold = false;
  } else if (name == "FONT") {
    pen.font = NearestInt(LeadingNumber(value));
  } else if (name == "WIDTH") {
    pen.char_width = TagSize(LeadingNumber(value));
    state.TextCharWidth = pen.char_width;
  } else if (name == "HEIGHT") {
    pen.char_height = TagSize(LeadingNumber(value));
    state.TextCharHeight = pen.char_height;
    state.TextMaxHeight = std::max(state.TextMaxHeight, pen.char_height);
  } else if (name == "RESCALE") {
    const double factor = LeadingNumber(value);
    pen.char_width = TagSize(FontCellWidth(game, pen.font) * factor);
    pen.char_height = TagSize(FontCellHeight(game, pen.font) * factor);
    state.TextCharWidth = pen.char_width;
    state.TextCharHeight = pen.char_height;
    state.TextMaxHeight = std::max(state.TextMaxHeight, pen.char_height);
  } else if (name == "MASKMETHOD") {
    pen.mask_op = static_cast<std::uint32_t>(NearestInt(LeadingNumber(value)));
  } else if (name == "FONTMETHOD") {
    pen.glyph_op = static_cast<std::uint32_t>(NearestInt(LeadingNumber(value)));
  }
}

// One cell of a strip to draw: the cell at (sx, sy) of w x h, drawn at
// (dx, dy) as cw x ch.
struct CellCopy {
  int font;
  int sx, sy, w, h;
  int dx, dy, cw, ch;
  std::uint32_t op;
  InkTone tone;
};

// A cell whose size sums like the drawn size is copied as it is; otherwise it
// is scaled: a growing side repeats pixels by nearest pixel, a shrinking one
// merges rows or columns the font's scaling chose, so that no stroke is lost.
void CopyCell(Game& game, Surface& target, const Surface& strip, const CellCopy& c) {
  if (c.cw + c.ch == c.w + c.h) {
    Blit(target, {c.dx, c.dy, c.w, c.h}, strip, {c.sx, c.sy}, c.op);
    return;
  }
  if (c.cw <= 0 || c.ch <= 0) return;
  // Only the part that lands on the target is scaled, so that a huge size tag
  // costs no more than the target's own size.
  const int i0 = std::max(0, -c.dx), i1 = std::min(c.cw, target.width() - c.dx);
  const int j0 = std::max(0, -c.dy), j1 = std::min(c.ch, target.height() - c.dy);
  if (i0 >= i1 || j0 >= j1) return;
  const StripCells cells{c.w, c.h};
  GlyphScalingCache& cache = game.ui.GlyphScaling;
  const std::vector<SourceSpan>& columns =
      ShrinkSpansOfFont(cache, c.font, strip, cells, GlyphAxis::kColumns, c.cw);
  const std::vector<SourceSpan>& rows =
      ShrinkSpansOfFont(cache, c.font, strip, cells, GlyphAxis::kRows, c.ch);
  Surface& cell = game.ui.GlyphScratch;
  if (cell.width() != i1 - i0 || cell.height() != j1 - j0) cell.Reset(i1 - i0, j1 - j0);
  const Colour paper = c.tone == InkTone::kDark ? Rgb(255, 255, 255) : 0;
  for (int j = j0; j < j1; ++j) {
    const SourceSpan down = SpanOf(rows, j, c.h, c.ch);
    std::uint32_t* row = cell.Row(j - j0);
    for (int i = i0; i < i1; ++i) {
      const SourceSpan across = SpanOf(columns, i, c.w, c.cw);
      Colour pixel = paper;
      for (int y = down.begin; y < down.end; ++y)
        for (int x = across.begin; x < across.end; ++x)
          pixel = MergeInk(pixel, strip.Pixel(c.sx + x, c.sy + y), c.tone);
      row[i - i0] = pixel;
    }
  }
  Blit(target, {c.dx + i0, c.dy + j0, i1 - i0, j1 - j0}, cell, {0, 0}, c.op);
}

void DrawGlyph(Game& game, Surface& target, const Pen& pen, unsigned char code, int x, int y) {
  if (pen.mask_op == 0 && pen.glyph_op == 0) return;  // measuring
  if (pen.font < 1 || pen.font > kFontCount) return;
  // Codes without a cell ("{", "|", "}", "~" and anything outside the strip)
  // draw nothing; the pen still moves on.
  if (code < kFirstGlyphCode || code > kLastGlyphCode) return;
  const Surface& strip = game.ui.FontBMP[pen.font - 1];
  if (strip.empty()) return;
  const int w = FontCellWidth(game, pen.font), h = FontCellHeight(game, pen.font);
  CellCopy copy{.font = pen.font,
                .sx = (code - kFirstGlyphCode) * (w + 1),
                .sy = 0,
                .w = w,
                .h = h,
                .dx = x,
                .dy = y,
                .cw = pen.char_width,
                .ch = pen.char_height,
                .op = 0,
                .tone = InkTone::kLight};
  const int passes = pen.bold ? 2 : 1;
  if (pen.mask_op != 0) {
    copy.sy = h + 1;
    copy.op = pen.mask_op;
    for (int pass = 0; pass < passes; ++pass, ++copy.dx) CopyCell(game, target, strip, copy);
  }
  if (pen.glyph_op != 0) {
    copy.sy = 0;
    copy.op = pen.glyph_op;
    copy.tone = InkTone::kDark;
    copy.dx = x;
    for (int pass = 0; pass < passes; ++pass, ++copy.dx) CopyCell(game, target, strip, copy);
  }
}

bool InIntRange(long long value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

}  // namespace

int FontCellWidth(const Game& game, int font) {
  return font >= 1 && font < static_cast<int>(game.ui.FontCells.size())
             ? game.ui.FontCells[font].Width
             : 0;
}

int FontCellHeight(const Game& game, int font) {
  return font >= 1 && font < static_cast<int>(game.ui.FontCells.size())
             ? game.ui.FontCells[font].Height
             : 0;
}

int DrawText(Game& game, std::string_view text, int x, int y, const TextStyle& style) {
  Surface& target = style.target != nullptr ? *style.target : game.platform.GFXPage;
  Pen pen{style.font,
          style.char_width != 0 ? style.char_width : FontCellWidth(game, style.font),
          style.char_height != 0 ? style.char_height : FontCellHeight(game, style.font),
          style.bold,
          style.glyph_op,
          style.mask_op};
  TextState& state = game.ui.Text;
  state.TextMaxHeight = 0;
  // The lowest row still drawn: the display's height, 480 in play.
  const int display_height =
      game.platform.DisplayHeight > 0 ? game.platform.DisplayHeight : game.platform.ScreenHeight;

  // Braces are tags only when the text holds both kinds somewhere.
  const bool tagged =
      text.find('{') != std::string_view::npos && text.find('}') != std::string_view::npos;
  // Wide: a long text of huge characters runs past the ends of an int.
  long long pen_x = x;
  std::size_t p = 0;
  while (true) {
    bool stop = false;
    while (tagged && p < text.size() && text[p] == '{') {
      const std::size_t close = text.find('}', p + 1);
      if (close == std::string_view::npos) {
        stop = true;  // an unclosed tag ends the text here
        break;
      }
      ApplyTag(game, text.substr(p + 1, close - p - 1), pen);
      p = close + 1;
    }
    if (stop || p >= text.size()) break;
    const unsigned char c = static_cast<unsigned char>(text[p]);
    if (c != '@' && -pen.char_height <= y && y <= display_height && InIntRange(pen_x))
      DrawGlyph(game, target, pen, c, static_cast<int>(pen_x), y);
    pen_x += pen.char_width;
    state.TextMaxHeight = std::max(state.TextMaxHeight, pen.char_height);
    state.TextCharWidth = pen.char_width;
    state.TextCharHeight = pen.char_height;
    ++p;
  }
  state.TextFont = pen.font;
  state.TextBold = pen.bold;
  state.TextGlyphOp = pen.glyph_op;
  state.TextMaskOp = pen.mask_op;
  return static_cast<int>(std::clamp<long long>(pen_x - x, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

int MeasureText(Game& game, std::string_view text, int font, int char_width, int char_height) {
  return DrawText(game, text, 13, 13,
                  TextStyle{.font = font, .char_width = char_width, .char_height = char_height});
}

}  // namespace kv
