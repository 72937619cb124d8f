#pragma once

namespace kv {

// The row the games' messages stand on, over the card table, the dash pen
// and the tourney bracket alike.
inline constexpr int kGamesMessageY = 380;

}  // namespace kv
