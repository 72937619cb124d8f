#include "ui/sign_panel.h"

#include "ui/text_panel.h"

namespace kv {

int DrawSignPanel(Game& game, std::string_view text, const PanelPlace& place,
                  const SignPanelOptions& options) {
  return DrawTextPanel(game, text, place.x, place.y, place.width, place.height,
                       {.fill = Rgb(85, 0, 102),
                        .border = Rgb(255, 255, 255),
                        .bold = options.bold,
                        .mask_op = rop::kSrcPaint,
                        .glyph_op = 0,
                        .centre = true});
}

}  // namespace kv
