#pragma once

#include <cstdint>

namespace kv {

struct Game;

// Lets a breeder with the flag "|CAN_HAGGLE|" bargain over a price: above 0
// the coins the player pays, below 0 minus the coins the player receives.
// Prices 0 and 1 are never haggled over. After the question (a sign run with
// the breeder's world cell as trigger cell) and YES, a roll of 1d120 below
// Bravado wins the player d / 3 percent, d = Bravado - roll, and at least
// one coin. Returns the price that applies; no coins change hands here.
std::int32_t HaggleOverPrice(Game& game, std::int32_t price);

}  // namespace kv
