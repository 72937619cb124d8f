#pragma once

#include <cstdint>

namespace kv {

// A truth value as records and files keep it: 16 bits, -1 for true and 0
// for false. Any non-zero value reads as true.
using Truth = std::int16_t;

inline constexpr Truth kTrue = -1;
inline constexpr Truth kFalse = 0;

constexpr Truth ToTruth(bool value) {
  return value ? kTrue : kFalse;
}

}  // namespace kv
