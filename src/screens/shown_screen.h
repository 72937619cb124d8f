#pragma once

#include <string>
#include <utility>

#include "ui/game.h"
#include "ui/screen_name.h"

namespace kv {

// Names the screen in game.ui.ScreenName while it shows (the headless run's
// trace and stop report read it) and gives the caller's name back on leaving,
// as every loop and screen does (ScreenNameScope).
class ShownScreen : public ScreenNameScope {
 public:
  ShownScreen(Game& game, std::string name) : ScreenNameScope(game.ui, std::move(name)) {}
};

}  // namespace kv
