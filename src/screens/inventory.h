#pragma once

namespace kv {

struct Game;

// The INVENTORY: the breeder's items grouped by name, as pictures or rows,
// which the player puts in the order they like (SHIFT with the arrows, or
// dragging a group), examines or uses, and discards. "|NO_INVENTORY|" among
// the breeder's flags refuses it by a sound alone. Closes on Escape, "8" and
// F8; with restore_background the screen beneath is put back.
void ShowInventory(Game& game, bool restore_background);

}  // namespace kv
