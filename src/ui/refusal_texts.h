#pragma once

namespace kv {

// The start of every refusal for want of coins (a service, an ante, a
// challenge), which the headless player reads to leave the place.
inline constexpr const char* kNotEnoughCoins = "You do not have enough Coins";

}  // namespace kv
