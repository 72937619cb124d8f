#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/text_render.h"
#include "util/numeric.h"

namespace kv {

struct Game;

// Draws the text so that it ends at right_x. Every visible character counts at
// the style's character width (the font's cell width when 0), whatever size
// tags inside the text set.
void DrawTextRight(Game& game, std::string_view text, int right_x, int y,
                   const TextStyle& style = {});

// Draws the text centred between left and right; a right of -13 (kNoBound)
// stands for the screen width.
void DrawTextCentred(Game& game, std::string_view text, int y, int left = 0, int right = kNoBound,
                     const TextStyle& style = {});

// The text with a carriage return (13) at every line break, each line fitting
// max_width pixels in the font at the character width (0 = the cell width).
// A run without a space wider than the limit keeps the character that made
// it too wide and goes on on the next line.
std::string WrapText(Game& game, std::string_view text, int max_width, int font = 1,
                     int char_width = 0);

struct TextBlockOptions {
  int font = 1;
  bool centre = false;  // each line centred in the block's width
  bool bold = false;
  std::uint32_t glyph_op = 0;
  std::uint32_t mask_op = 0;
  Surface* target = nullptr;      // nullptr = GFXPage
  bool run_below_screen = false;  // false: stop, returning 0, at a line below the display
  float spacing = 1;              // line pitch in character heights
  int first_line = 0;             // lines are numbered from 0
  int last_line = 0;              // 0 = no limit
  int char_width = 0;             // 0 = the font's cell size
  int char_height = 0;
};

// Breaks the text into lines that fit width and draws lines first_line to
// last_line from (x, y) down, markup carrying from line to line. Returns
// last_line - first_line when a last line is given, else the number of lines;
// with both raster operations 0 it draws nothing and only counts.
int DrawTextBlock(Game& game, std::string_view text, int x, int y, int width,
                  const TextBlockOptions& options = {});

}  // namespace kv
