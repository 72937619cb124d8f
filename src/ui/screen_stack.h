#pragma once

#include "platform/surface.h"

namespace kv {

struct Game;

// The six saved-screen buffers (game.ui.PersistPage) hold whole copies of
// GFXPage. A screen either takes a buffer for itself or uses the stack
// routines below; at most six are taken at once.

inline constexpr int kPersistPages = 6;
inline constexpr const char* kInUse = "IN USE";

// The number (1 to 6) of the first buffer whose tag is blank; 0 when all six
// are taken.
int FindFreePersistPage(const Game& game);

// Saves GFXPage into a free buffer and puts its number on top of
// game.ui.ScreenStack. With all six buffers taken this is a GameError.
void PushScreen(Game& game);
// Copies the newest saved screen back to GFXPage and drops it. On an empty
// stack this is a GameError.
void PopScreen(Game& game);
// Frees the newest saved buffer without copying it back. On an empty stack
// this is a GameError.
void DropScreen(Game& game);

// A buffer borrowed by a widget for the length of its call: the screen found
// at entry, copied back every frame. It takes a free PersistPage (tag
// "IN USE") as the game's widgets do; when none is free it keeps its own
// copy, so a widget opened over six saved screens still works.
class BorrowedScreen {
 public:
  explicit BorrowedScreen(Game& game);
  ~BorrowedScreen();
  BorrowedScreen(const BorrowedScreen&) = delete;
  BorrowedScreen& operator=(const BorrowedScreen&) = delete;

  // Copies the saved screen back to GFXPage.
  void Restore();
  int page() const { return page_; }  // 0 when the copy is the widget's own

 private:
  Game& game_;
  int page_ = 0;
  Surface own_;
};

}  // namespace kv
