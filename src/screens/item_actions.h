#pragma once

namespace kv {

struct Game;
class ItemListFrame;

// The two actions of the inventory's item menu on its selected group. Both
// change the breeder only through script command lines run at the breeder's
// town cell, so that removal scripts and flags act as when a script makes the
// change, and both rebuild the frame after a change. With no units in the
// list they do nothing.

// Runs the item's use script; when it asked to be used up (REMOVESELF, once
// or more), exactly one unit goes with "Self_Removal" set around it.
void UseInventoryItem(Game& game, ItemListFrame& frame);

// Throws units away after the Keeps.dat refusal, the quantity and the
// confirmation; each unit removed may float to the traders.
void DiscardInventoryItem(Game& game, ItemListFrame& frame);

}  // namespace kv
