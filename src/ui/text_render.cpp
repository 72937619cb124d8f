#include "ui/text_render.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ui/builtin_pictures.h"
#include "ui/game.h"
#include "ui/text_markup.h"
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
    pen.font = RoundHalfEven(TagNumber(value));
  } else if (name == "WIDTH") {
    pen.char_width = TagSize(TagNumber(value));
    state.TextCharWidth = pen.char_width;
  } else if (name == "HEIGHT") {
    pen.char_height = TagSize(TagNumber(value));
    state.TextCharHeight = pen.char_height;
    state.TextMaxHeight = std::max(state.TextMaxHeight, pen.char_height);
  } else if (name == "RESCALE") {
    const double factor = TagNumber(value);
    pen.char_width = TagSize(FontCellWidth(game, pen.font) * factor);
    pen.char_height = TagSize(FontCellHeight(game, pen.font) * factor);
    state.TextCharWidth = pen.char_width;
    state.TextCharHeight = pen.char_height;
    state.TextMaxHeight = std::max(state.TextMaxHeight, pen.char_height);
  } else if (name == "MASKMETHOD") {
    pen.mask_op = static_cast<std::uint32_t>(RoundHalfEven(TagNumber(value)));
  } else if (name == "FONTMETHOD") {
    pen.glyph_op = static_cast<std::uint32_t>(RoundHalfEven(TagNumber(value)));
  }
}

// Copies one w x h cell of a strip to (dx, dy) at cw x ch. A cell whose size
// sums like the drawn size is copied as it is; otherwise it is scaled by
// nearest pixel, sampling from the cell's top-left so that a squeeze drops the
// blank gap column at the right first.
void CopyCell(Game& game, Surface& target, const Surface& strip, int sx, int sy, int w, int h,
              int dx, int dy, int cw, int ch, std::uint32_t op) {
  if (cw + ch == w + h) {
    Blit(target, dx, dy, w, h, strip, sx, sy, op);
    return;
  }
  if (cw <= 0 || ch <= 0) return;
  // Only the part that lands on the target is scaled, so that a huge size tag
  // costs no more than the target's own size.
  const int i0 = std::max(0, -dx), i1 = std::min(cw, target.width() - dx);
  const int j0 = std::max(0, -dy), j1 = std::min(ch, target.height() - dy);
  if (i0 >= i1 || j0 >= j1) return;
  Surface& cell = game.ui.GlyphScratch;
  if (cell.width() != i1 - i0 || cell.height() != j1 - j0) cell.Reset(i1 - i0, j1 - j0);
  for (int j = j0; j < j1; ++j) {
    const int fy = sy + static_cast<int>(static_cast<long long>(j) * h / ch);
    std::uint32_t* row = cell.Row(j - j0);
    for (int i = i0; i < i1; ++i)
      row[i - i0] = strip.Pixel(sx + static_cast<int>(static_cast<long long>(i) * w / cw), fy);
  }
  Blit(target, dx + i0, dy + j0, i1 - i0, j1 - j0, cell, 0, 0, op);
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
  const int sx = (code - kFirstGlyphCode) * (w + 1);
  if (pen.mask_op != 0) {
    CopyCell(game, target, strip, sx, h + 1, w, h, x, y, pen.char_width, pen.char_height,
             pen.mask_op);
    if (pen.bold)
      CopyCell(game, target, strip, sx, h + 1, w, h, x + 1, y, pen.char_width, pen.char_height,
               pen.mask_op);
  }
  if (pen.glyph_op != 0) {
    CopyCell(game, target, strip, sx, 0, w, h, x, y, pen.char_width, pen.char_height, pen.glyph_op);
    if (pen.bold)
      CopyCell(game, target, strip, sx, 0, w, h, x + 1, y, pen.char_width, pen.char_height,
               pen.glyph_op);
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
