#include <algorithm>
#include <string>

#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/text_layout.h"
#include "ui/text_panel.h"
#include "ui/text_widgets.h"
#include "ui/widget_sound.h"
#include "util/text_edit.h"

namespace kv {
namespace {

constexpr int kPortraitSize = 100;
constexpr int kPortraitCell = 101;
constexpr int kPortraitMargin = 110;

// Portrait p of the sheet: four to a row, its mask four cells to the right.
void DrawPortrait(Game& game, int portrait, int x, int y) {
  const Surface& sheet = game.ui.NPCPortraits;
  const int column = (portrait - 1) % 4, row = (portrait - 1) / 4;
  const int sy = kPortraitCell * row;
  Blit(game.platform.GFXPage, {x, y, kPortraitSize, kPortraitSize}, sheet,
       {kPortraitCell * column + 4 * kPortraitCell, sy}, rop::kSrcPaint);
  Blit(game.platform.GFXPage, {x, y, kPortraitSize, kPortraitSize}, sheet,
       {kPortraitCell * column, sy}, rop::kSrcAnd);
}

// The first `shown` characters of the text, with a markup tag that the cut
// would split shown whole, so its letters never flash up as text.
std::string_view Revealed(std::string_view text, std::size_t shown) {
  const std::size_t open = text.rfind('{', shown == 0 ? 0 : shown - 1);
  if (shown > 0 && open != std::string_view::npos) {
    const std::size_t close = text.find('}', open);
    if (close != std::string_view::npos && close >= shown) shown = close + 1;
  }
  return text.substr(0, shown);
}

}  // namespace

void ShowSpeechBox(Game& game, std::string_view text, int x, int y, int width, int height,
                   const SpeechBoxOptions& o) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  ClearHotRegions(in);
  const bool cursor_shown = in.CursorShown;
  ShowMouseCursor(p, false);
  if (game.transcript.on)
    game.transcript.Add("SPEECH " + o.speaker + ": " +
                        game.seams.expand_text_tokens(game, std::string(text)));

  const int margin = o.portrait > 0 ? kPortraitMargin : 0;
  // Wrapped before it types out, so a word being typed sits where it ends up.
  const std::string said = WrapText(game, game.seams.expand_text_tokens(game, std::string(text)),
                                    width - margin - 13, 1, 9);
  const std::string name = UpperCase(TrimBlanks(o.speaker));
  const int name_width = (static_cast<int>(o.speaker.size()) + 5) * 10;
  // A speech that puts a question is said whole at once and does not wait:
  // its answers follow under it.
  const bool asks = TakeQuestionTurn(game);
  StartFrame(p);
  std::size_t shown = asks ? said.size() : 0;
  if (asks) PlayWidgetSound(game, ui_sound::kSpeak);
  while (true) {
    if (shown < said.size()) {
      shown = std::min(shown + 2, said.size());
      PlayWidgetSound(game, ui_sound::kSpeak);
    }
    if (!o.speaker.empty())
      DrawTextPanel(game, name, x + 4, y - 30, name_width, 29,
                    {.fill = Rgb(170, 0, 0),
                     .border = Rgb(255, 255, 255),
                     .bold = true,
                     .mask_op = rop::kSrcPaint,
                     .glyph_op = 0,
                     .centre = true,
                     .char_width = 9});
    DrawTextPanel(game, Revealed(said, shown), x, y, width, height,
                  {.fill = o.fill,
                   .border = o.border,
                   .bold = o.bold,
                   .mask_op = o.mask_op,
                   .glyph_op = o.glyph_op,
                   .centre = o.centred,
                   .margin = margin,
                   .char_width = 9});
    if (o.portrait > 0) DrawPortrait(game, o.portrait, x + 10, y + 10);
    if (asks) break;
    EndFrame(p, kMenuFrameTime);
    // A key already waiting is not cleared: Enter completes the text at once.
    if (in.LastKey == vk::kEnter || in.LastKey == vk::kSpace || in.LastKey == vk::kLeftClick) {
      in.LastKey = vk::kNone;
      if (shown >= said.size()) {
        PlayWidgetSound(game, ui_sound::kMove);
        break;
      }
      shown = said.size();
      PlayWidgetSound(game, ui_sound::kSpeak);
    }
  }
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace kv
