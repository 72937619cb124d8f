#pragma once

#include <functional>
#include <string>

namespace kv {

struct Game;

// How the chooser of a move slot differs between teaching a move and a
// talent.
struct SlotChooserOptions {
  std::string title;        // the move or talent taught
  std::string instruction;  // the panel's text
  bool show_empty = true;   // empty slots read "(NOTHING)" and have a region
  bool skip_empty = false;  // Up and Down step over empty slots
};

// What the chooser's caller makes of Enter on a slot: taken (the chooser
// ends with true) or not (it goes on).
using SlotPick = std::function<bool(int slot)>;

// The modal chooser of one of the five move slots of the breeder's kibbix in
// the hand, over page 3 of the screen picture. Enter or a click passes the
// slot to `pick`; Escape ends it with false.
bool ChooseMoveSlot(Game& game, int hand, const SlotChooserOptions& options, const SlotPick& pick);

}  // namespace kv
