#pragma once

#include <exception>
#include <string>
#include <utility>

#include "ui/ui_state.h"

namespace kv {

// Names the screen on show (UiState::ScreenName) for as long as a loop or
// screen runs, and gives the name back to the one below when it returns:
// tools and tests waiting for a screen read the name. A run ended by an
// exception (a headless budget, a closed window, an error) keeps the name
// of the screen it ended on, for the message that reports it.
class ScreenNameScope {
 public:
  ScreenNameScope(UiState& ui, std::string name)
      : ui_(ui),
        below_(std::exchange(ui.ScreenName, std::move(name))),
        exceptions_(std::uncaught_exceptions()) {}
  ~ScreenNameScope() {
    if (std::uncaught_exceptions() == exceptions_) ui_.ScreenName = std::move(below_);
  }
  ScreenNameScope(const ScreenNameScope&) = delete;
  ScreenNameScope& operator=(const ScreenNameScope&) = delete;

 private:
  UiState& ui_;
  std::string below_;
  int exceptions_;
};

}  // namespace kv
