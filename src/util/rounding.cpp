/*
 * Rounds first, then checks the range, then narrows, so the cast only ever sees a value that fits.
 */
#include "util/rounding.h"

#include <string>

#include "util/game_error.h"

namespace kv {

namespace {

template <typename T>
T RoundChecked(double value, double lowest, double highest, const char* width) {
  const double r = std::nearbyint(value);
  // The negated form also catches NaN, which fails both comparisons. For 16 bits, 32767.4 rounds
  // to 32767 and passes, while 32767.5 rounds to 32768 and throws.
  if (!(r >= lowest && r <= highest)) {
    throw GameError(Failure::Overflow,
                    "Overflow: " + std::to_string(value) + " does not fit " + width + " bits");
  }
  return static_cast<T>(r);
}

}  // namespace

std::int16_t Round16(double value) {
  return RoundChecked<std::int16_t>(value, -32768.0, 32767.0, "16");
}

std::int32_t Round32(double value) {
  return RoundChecked<std::int32_t>(value, -2147483648.0, 2147483647.0, "32");
}

}  // namespace kv
