#pragma once

#include <string>

#include "ui/game.h"

namespace kv {

// Names the screen in game.ui.ScreenName while it shows (the headless run's
// trace and stop report read it) and gives the caller's name back on leaving.
class ShownScreen {
 public:
  ShownScreen(Game& game, std::string name) : game_(game), before_(game.ui.ScreenName) {
    game_.ui.ScreenName = std::move(name);
  }
  ~ShownScreen() { game_.ui.ScreenName = before_; }
  ShownScreen(const ShownScreen&) = delete;
  ShownScreen& operator=(const ShownScreen&) = delete;

 private:
  Game& game_;
  std::string before_;
};

}  // namespace kv
