#pragma once

#include "platform/input_events.h"
#include "platform/virtual_keys.h"
#include "ui/ui_state.h"

namespace kv {

struct Game;

// The first frames of every menu take no key and no click. A menu opens
// while the player may still be pressing keys for what came before it (the
// words a character said, a message, a question, the menu before it, the
// command menu's bars and clock): a player needs about a quarter of a second
// to see a menu that has just opened (a quick reaction to a sight takes a
// fifth to a quarter of one), so what reaches it sooner was pressed for what
// came before, and would choose from a menu never seen. Eight frames of a
// menu's 0.03 s, counted as they are shown: 0.24 s.
inline constexpr int kUnseenMenuFrames = 8;

// Drops a key or click that came before the menu could be seen; the
// pointer's place, which only moves the highlight, stays.
inline void DropUnseenInput(InputState& in) {
  in.LastKey = vk::kNone;
  ClearTypedChars(in);
  for (HotRegion& r : in.HotRegions) r.Clicked = false;
}

// Every menu, from its opening to its answer: it counts the menu's frames,
// drops what comes in the unseen ones, and keeps UiState::MenuFramesUnseen.
class MenuOpening {
 public:
  explicit MenuOpening(UiState& ui) : ui_(ui) { ui_.MenuFramesUnseen = kUnseenMenuFrames; }
  ~MenuOpening() { ui_.MenuFramesUnseen = 0; }
  MenuOpening(const MenuOpening&) = delete;
  MenuOpening& operator=(const MenuOpening&) = delete;

  // After each frame the menu shows, before it reads the input.
  void AfterFrame(InputState& in) {
    if (shown_ < kUnseenMenuFrames) {
      ++shown_;
      DropUnseenInput(in);
    }
    ui_.MenuFramesUnseen = kUnseenMenuFrames - shown_;
  }

 private:
  UiState& ui_;
  int shown_ = 0;
};

// On the headless device, the scripted player (the input script and the
// frame hook) waits to see a menu, as a player does: nothing is given while
// the menu on show still drops keys, unless the script hurries
// (HeadlessBackend::HoldScriptWhile). Elsewhere it does nothing.
void HoldScriptForMenus(Game& game);

}  // namespace kv
