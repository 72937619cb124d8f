/*
 * Draws a script's sign text along the bottom of the screen and either waits for the player or,
 * when the sign carries a question, returns at once.
 */
#include "script/sign.h"

#include "model/rules/player_notices.h"
#include "platform/frame_pacing.h"
#include "platform/input_events.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/sign_panel.h"
#include "ui/sound.h"

namespace kv {

void ShowSign(Game& game, const std::string& text) {
  Platform& p = game.platform;
  game.transcript.Add("SIGN " + text);
  ClearHotRegions(p.Input);
  if (TakeQuestionTurn(game)) {
    // The question's answers show under it at once; they take the keys.
    PlaySound(game, kSpeakSound);
    DrawSignPanel(game, text, kSignAlongTheBottom, {.bold = true});
    return;
  }
  // Remembered so that a cursor already hidden before the sign stays hidden afterwards.
  const bool cursor_shown = p.Input.CursorShown;
  ShowMouseCursor(p, false);
  PlaySound(game, kSpeakSound);
  DrawSignPanel(game, text, kSignAlongTheBottom, {.bold = true});
  WaitForKeys(p);
  PlaySound(game, kSpeakSound);
  ShowMouseCursor(p, cursor_shown);
}

}  // namespace kv
