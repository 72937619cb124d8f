#pragma once

namespace kv {

struct Game;

// BUY GOODS: the trader's stock grouped with a unit price; the player picks
// a quantity, may haggle, pays and takes the goods, which leave the stock.
// A stock without a unit is refused with a message; the screen closes when
// the last unit is bought.
void ShowBuyGoods(Game& game, bool restore_background);

}  // namespace kv
