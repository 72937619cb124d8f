/*
 * Carries out a rule's list of notices one after another, passing each to the sound, message or
 * script routine that handles its kind.
 */
#include "ui/player_notice_steps.h"

#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/sound.h"

namespace kv {

namespace {}  // namespace

void ShowPlayerNotices(Game& game, const PlayerNotices& notices) {
  for (const PlayerNotice& notice : notices) {
    switch (notice.kind) {
      case PlayerNotice::Kind::Sound:
        PlaySound(game, notice.text);
        break;
      case PlayerNotice::Kind::Message:
        // With no extra closing keys, only Enter, Space, Escape or a left click lets the next
        // notice run.
        ShowMessage(game, notice.text, "", kMessageRow);
        break;
      case PlayerNotice::Kind::ScriptCommand:
        game.seams.run_script_command(game, notice.text, notice.x, notice.y);
        break;
    }
  }
}

}  // namespace kv
