#include "shell/front_end.h"

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/text_layout.h"

namespace kv {

// Until the title screen and the menus exist, the front end is one waiting
// frame: the game's name, left with Escape.
void RunFrontEnd(Game& game) {
  Platform& p = game.platform;
  StartFrame(p);
  for (;;) {
    FillRectangle(p.GFXPage, 0, 0, 640, 480, 0, pen::kCopy);
    DrawBox(p.GFXPage,
            {.x = 170, .y = 200, .width = 300, .height = 80, .fill = 0x660055, .border = 0xFFFFFF});
    // White letters on the dark panel: the mask pass whitens, no ink pass.
    DrawTextCentred(game, "Kibbix Viduzir", 215, 0, kNoBound,
                    {.font = 2, .mask_op = rop::kSrcPaint, .bold = true});
    DrawTextCentred(game, "Press Escape to leave", 252, 0, kNoBound,
                    {.font = 1, .mask_op = rop::kSrcPaint});
    EndFrame(p, kMenuFrameTime);
    if (p.Input.LastKey == 27) {
      p.Input.LastKey = 0;
      return;
    }
  }
}

}  // namespace kv
