#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kv {

// Sums that land in the records' 16- and 32-bit fields are worked out wide
// and stop at the ends of the field's range instead of wrapping round.
inline std::int16_t SaturateInt16(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

inline std::int32_t SaturateInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// What the game adds to a counter of the records (Renown, Victories,
// Experience, Training and the rest) stops at the ends of its field.
inline void AddSaturating(std::int16_t& field, std::int64_t amount) {
  field = SaturateInt16(std::int64_t{field} + amount);
}

inline void AddSaturating(std::int32_t& field, std::int64_t amount) {
  field = SaturateInt32(std::int64_t{field} + amount);
}

// Coins never fall below 0 and stop at the largest 32-bit value.
inline void AddCoinsSaturating(std::int32_t& coins, std::int64_t amount) {
  coins = SaturateInt32(std::max<std::int64_t>(0, std::int64_t{coins} + amount));
}

// value / divisor rounded up, for a divisor above 0.
inline std::int64_t CeilingDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return quotient * divisor < value ? quotient + 1 : quotient;
}

}  // namespace kv
