#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace kv {

struct Game;

// How a text panel looks. The defaults are the game's light panel: white
// with a dark red border and dark text.
struct TextPanelOptions {
  std::string title{};  // drawn bold, 20 x 20 per character, centred at the top; empty for none
  Colour fill = Rgb(255, 255, 255);
  Colour border = Rgb(170, 0, 0);
  bool no_fill = false;  // frame only: what lies inside stays
  bool bold = false;
  std::uint32_t mask_op = 0;
  std::uint32_t glyph_op = rop::kSrcAnd;
  bool centre = false;  // each line centred
  int margin = 0;       // extra left indent of the text
  int fill_mode = pen::kCopy;
  int border_mode = pen::kCopy;
  int line_pitch = 15;  // pixels from line to line for 10-pixel letters
  int char_width = 0;   // 0 = the cell width of font 1
  int char_height = 0;  // 0 = the cell height of font 1
};

// Draws a framed box at (x, y) with the optional title and the text (its
// placeholders expanded) word-wrapped inside in font 1. The box grows
// downward to fit the lines; returns the height it was drawn with, never
// less than the height asked for.
int DrawTextPanel(Game& game, std::string_view text, int x, int y, int width, int height,
                  const TextPanelOptions& options = {});

// The height DrawTextPanel would draw the panel with; draws nothing.
int TextPanelHeight(Game& game, std::string_view text, int width, int height,
                    const TextPanelOptions& options = {});

// The wide panel of messages and of the soundtrack list spans these columns.
inline constexpr int kWidePanelLeft = 35;
inline constexpr int kWidePanelWidth = 570;
// A message panel is at least this high: room for one line of text.
inline constexpr int kMessagePanelHeight = 66;

}  // namespace kv
