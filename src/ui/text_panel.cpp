/*
 * Draws a box with an optional title and a wrapped text body, growing it downward when the text
 * needs more room than the given height. The text's placeholders are expanded first, then the
 * lines are counted, and only then are box, title and body drawn. TextPanelHeight shares the first
 * two steps, so it reports the height that DrawTextPanel would use.
 */
#include "ui/text_panel.h"

#include <algorithm>

#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_layout.h"

namespace kv {

namespace {

constexpr int kTitleSpace = 30;

int PanelTextWidth(int width, const TextPanelOptions& o) {
  // The body starts 7 pixels right of the margin, which leaves 6 free at the right edge.
  return width - o.margin - 13;
}

// The height of the panel for its text with the placeholders expanded.
int HeightForBody(Game& game, std::string_view body, int width, int height,
                  const TextPanelOptions& o) {
  const int title_space = o.title.empty() ? 0 : kTitleSpace;
  if (!body.empty()) {
    // Both raster operations stay 0, so this only counts lines. Without run_below_screen, text
    // longer than the display would return 0 and the panel would not grow.
    const int lines = DrawTextBlock(game, body, 0, 0, PanelTextWidth(width, o),
                                    {.run_below_screen = true,
                                     .spacing = static_cast<float>(o.line_pitch) / 10.0f,
                                     .char_width = o.char_width,
                                     .char_height = o.char_height});
    // Four lines at a pitch of 15 under a title need 60 + 30 + 15 = 105 pixels: a height of 80
    // grows to 105, one of 120 stays.
    return std::max(height, lines * o.line_pitch + title_space + 15);
  }
  return height < title_space ? title_space + 10 : height;
}

std::string ExpandedBody(Game& game, std::string_view text) {
  return text.empty() ? std::string() : game.seams.expand_text_tokens(game, std::string(text));
}

}  // namespace

int TextPanelHeight(Game& game, std::string_view text, int width, int height,
                    const TextPanelOptions& options) {
  return HeightForBody(game, ExpandedBody(game, text), width, height, options);
}

int DrawTextPanel(Game& game, std::string_view text, int x, int y, int width, int height,
                  const TextPanelOptions& o) {
  const int title_space = o.title.empty() ? 0 : kTitleSpace;
  const float spacing = static_cast<float>(o.line_pitch) / 10.0f;
  const int text_width = PanelTextWidth(width, o);
  const std::string body = ExpandedBody(game, text);
  // Replaced before the box is drawn, so that box and return value both take in the growth.
  height = HeightForBody(game, body, width, height, o);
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
  // Width, spacing and character size must match those in HeightForBody, or the lines would break
  // differently from the count that sized the box.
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
