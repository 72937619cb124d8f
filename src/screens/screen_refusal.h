#pragma once

#include <string>

#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/widget_sound.h"

namespace kv {

// A screen turns the player down: the "no way" sound, then the message in
// the message panel.
inline void RefuseWithMessage(Game& game, const std::string& message) {
  PlayWidgetSound(game, ui_sound::kNoWay);
  ShowMessage(game, message);
}

}  // namespace kv
