#pragma once

namespace kv {

struct Game;

// STORE ITEMS: the inventory, from which units go into the chest (refused
// for perishable and kept items, and under "|NO_INVENTORY|").
void ShowStoreItems(Game& game, bool restore_background);

// "<NAME>'S CHEST": the chest, from which units come back to the inventory.
void ShowRetrieveItems(Game& game, bool restore_background);

}  // namespace kv
