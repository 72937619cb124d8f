#pragma once

#include <cstdint>

namespace kv {

struct Game;

// SELL GOODS: the breeder's inventory; the trader offers 60 percent of the
// value, kept items are refused, the player may haggle, and the units sold
// leave the inventory (floating to the traders when they may). Refused
// under "|NO_INVENTORY|" by sound, and on an empty inventory with a message;
// closes when the last unit is sold.
void ShowSellGoods(Game& game, bool restore_background);

// The trader's offer for n units of value v: 60 percent, rounded down.
std::int32_t SaleOffer(double value, std::int32_t units);

}  // namespace kv
