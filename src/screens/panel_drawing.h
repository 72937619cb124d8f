#pragma once

#include "platform/surface.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/panel_colours.h"
#include "ui/text_render.h"

namespace kv {

// The dark text the list and notice panels write on their pale fill.
inline constexpr TextStyle kDarkText{.font = 1, .glyph_op = rop::kSrcAnd};

// A box of the fill with the panels' dark red border, on the game's page.
inline void DrawPanelBox(Game& game, int x, int y, int w, int h, Colour fill) {
  DrawBox(game.platform.GFXPage,
          {.x = x, .y = y, .width = w, .height = h, .fill = fill, .border = kDarkRed});
}

}  // namespace kv
