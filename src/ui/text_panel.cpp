#include "ui/text_panel.h"

#include <algorithm>

#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_layout.h"

namespace kv {

int DrawTextPanel(Game& game, std::string_view text, int x, int y, int width, int height,
                  const TextPanelOptions& o) {
  const int title_space = o.title.empty() ? 0 : 30;
  const float spacing = static_cast<float>(o.line_pitch) / 10.0f;
  const int text_width = width - o.margin - 13;
  std::string body;
  if (!text.empty()) {
    body = game.seams.expand_text_tokens(game, std::string(text));
    const int lines = DrawTextBlock(game, body, 0, 0, text_width,
                                    {.run_below_screen = true,
                                     .spacing = spacing,
                                     .char_width = o.char_width,
                                     .char_height = o.char_height});
    height = std::max(height, lines * o.line_pitch + title_space + 15);
  } else if (height < title_space) {
    height = title_space + 10;
  }
  DrawBox(game.platform.GFXPage, {.x = x,
                                  .y = y,
                                  .width = width,
                                  .height = height,
                                  .fill = o.fill,
                                  .border = o.border,
                                  .no_fill = o.no_fill,
                                  .fill_mode = o.fill_mode,
                                  .border_mode = o.border_mode});
  if (!o.title.empty())
    DrawTextCentred(game, o.title, y + 10, x + o.margin + 3, x + width + 3,
                    {.glyph_op = o.glyph_op,
                     .mask_op = o.mask_op,
                     .bold = true,
                     .char_width = 20,
                     .char_height = 20});
  DrawTextBlock(game, body, x + o.margin + 7, y + 10 + title_space, text_width,
                {.centre = o.centre,
                 .bold = o.bold,
                 .glyph_op = o.glyph_op,
                 .mask_op = o.mask_op,
                 .run_below_screen = true,
                 .spacing = spacing,
                 .char_width = o.char_width,
                 .char_height = o.char_height});
  return height;
}

}  // namespace kv
