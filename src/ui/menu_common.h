#pragma once

#include "platform/input_state.h"

namespace kv {

struct Game;

// Checks the count against the size of the menu list and brings the initial
// selection into 1 .. count.
int CheckedMenuSelection(int count, int initial_selection, const char* menu);

// The menus' handling of the mouse for regions 1 .. count: a hovered region
// becomes the selection (with the move sound), a clicked one is taken as
// Enter on the selection.
void FollowMouse(Game& game, int count, int& selection);

// Up/W and Down/S with wrap-around, each with the move sound (also when the
// selection cannot change); true when the key was one of them and consumed.
bool MoveSelection(Game& game, int count, int& selection);

}  // namespace kv
