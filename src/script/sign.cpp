#include "script/sign.h"

#include "model/player_notices.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/game.h"
#include "ui/sound.h"
#include "ui/text_panel.h"

namespace kv {

void ShowSign(Game& game, const std::string& text) {
  Platform& p = game.platform;
  game.transcript.Add("SIGN " + text);
  ClearHotRegions(p.Input);
  const bool cursor_shown = p.Input.CursorShown;
  ShowMouseCursor(p, false);
  PlaySound(game, kSpeakSound);
  DrawTextPanel(game, text, 2, 358, 635, 119,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .bold = true,
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0,
                 .centre = true});
  WaitForKeys(p);
  PlaySound(game, kSpeakSound);
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace kv
