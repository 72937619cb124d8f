/*
 * Gives signs, questions and warnings one fixed look on top of the general text panel; drawing and
 * the fit test both take their colours and centring from it.
 */
#include "ui/sign_panel.h"

#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_panel.h"

namespace kv {

namespace {

TextPanelOptions SignLook(const SignPanelOptions& options) {
  return {.fill = Rgb(85, 0, 102),
          .border = Rgb(255, 255, 255),
          .bold = options.bold,
          .mask_op = rop::kSrcPaint,
          .glyph_op = 0,
          .centre = true};
}

}  // namespace

int DrawSignPanel(Game& game, std::string_view text, const PanelPlace& place,
                  const SignPanelOptions& options) {
  return DrawTextPanel(game, text, place.x, place.y, place.width, place.height, SignLook(options));
}

// Measures the text without drawing it, in the non-bold look. The comparison is strict because
// screen rows count from 0.
bool SignPanelFitsScreen(Game& game, std::string_view text, const PanelPlace& place) {
  const int height = TextPanelHeight(game, text, place.width, place.height, SignLook({}));
  // The inside ends at y + height; the frame's last row lies below it.
  return place.y + height + kBoxFrameWidth < game.platform.ScreenHeight;
}

}  // namespace kv
