#pragma once

namespace kv {

struct Game;

// The status screen of the kibbix in hand 1 or 2 of the breeder in the slot:
// its figures, state and move slots, where the player practises, rearranges
// and reaches the options. Works on the records in place; returns when the
// player closes it or releases the kibbix.
void ShowKibbixStatus(Game& game, int slot, int hand, bool restore_screen);

}  // namespace kv
