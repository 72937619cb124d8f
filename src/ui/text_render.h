#pragma once

#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace kv {

struct Game;

// How a text is drawn. A raster operation of 0 skips its pass; with both 0
// the text is only measured.
struct TextStyle {
  int font = 1;                // 1 to 4
  std::uint32_t glyph_op = 0;  // glyph pass: rop::kSrcAnd draws the font's ink
  std::uint32_t mask_op = 0;   // mask pass (first): rop::kSrcPaint whitens the letters
  bool bold = false;           // each pass twice, the second one pixel to the right
  int char_width = 0;          // advance and drawn width; 0 = the font's cell width
  int char_height = 0;         // drawn height; 0 = the font's cell height
  Surface* target = nullptr;   // nullptr = GFXPage
};

// Draws the text from the bitmap fonts with (x, y) the top-left corner of its
// first character, applying its markup tags ("{BOLD:TRUE}", "{FONT:4}",
// "{WIDTH:9}", "{HEIGHT:20}", "{RESCALE:1.5}", "{MASKMETHOD:n}",
// "{FONTMETHOD:n}"), and returns the advance of the whole text. "@" is a blank
// of the current width. Leaves the state it ended in in game.ui.Text.
int DrawText(Game& game, std::string_view text, int x, int y, const TextStyle& style = {});

// The width DrawText would give, drawing nothing (it sets the text state all
// the same).
int MeasureText(Game& game, std::string_view text, int font = 1, int char_width = 0,
                int char_height = 0);

// The cell size of font n (0 x 0 for a font without a strip).
int FontCellWidth(const Game& game, int font);
int FontCellHeight(const Game& game, int font);

}  // namespace kv
