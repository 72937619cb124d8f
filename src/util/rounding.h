#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kv {

// The game's conversion of a fraction to a whole number: to the nearest
// one, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline std::int64_t NearestWhole(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));
}

// The same, kept within 16 bits as the records store it: a value beyond
// their range stops at its end.
inline std::int16_t NearestInt16(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -32768.0)) return -32768;  // also NaN
  if (r > 32767.0) return 32767;
  return static_cast<std::int16_t>(r);
}

// The same for the program's own whole numbers (positions, sizes, counts):
// a value beyond the range of int (or NaN, at the low end) stops at its end.
inline int NearestInt(double value) {
  const double r = std::nearbyint(value);
  if (!(r > static_cast<double>(std::numeric_limits<int>::min())))
    return std::numeric_limits<int>::min();
  if (!(r < static_cast<double>(std::numeric_limits<int>::max())))
    return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

// Conversions that must not saturate: a script argument or an engine value
// beyond the target width (or NaN) is the run-time error
// GameError(Failure::Overflow), whose message names the value.
std::int16_t Round16(double value);
std::int32_t Round32(double value);

}  // namespace kv
