/*
 * Turns computed doubles into record-width integers and adds to 16-bit fields, naming the rule's
 * step in the GameError that a bad value raises, so that a failed sum can be traced to its place
 * in the action.
 */
#include "combat/engine_math.h"

#include <string>

#include "util/game_error.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

namespace {

template <typename Convert>
auto ConvertAt(Convert convert, double value, std::string_view step) {
  try {
    return convert(value);
  } catch (const GameError& error) {
    throw GameError(error.failure(), std::string(error.what()) + " in " + std::string(step));
  }
}

}  // namespace

std::int16_t Round16At(double value, std::string_view step) {
  return ConvertAt([](double v) { return Round16(v); }, value, step);
}

std::int32_t Round32At(double value, std::string_view step) {
  return ConvertAt([](double v) { return Round32(v); }, value, step);
}

void AddChecked(std::int16_t& field, long long amount, std::string_view step) {
  // Summed in long long first: 32767 + 1 is seen as 32768 and refused, and the field keeps its old
  // value when this throws.
  const long long sum = static_cast<long long>(field) + amount;
  if (sum < -32768 || sum > 32767) {
    throw GameError(Failure::Overflow, "Overflow: " + std::to_string(sum) +
                                           " does not fit 16 bits in " + std::string(step));
  }
  field = static_cast<std::int16_t>(sum);
}

double Ceiling(double value) {
  return RoundUpTo(value, 1);
}

}  // namespace kv
