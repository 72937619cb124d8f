#pragma once

#include <cstdint>
#include <string_view>

#include "records/kibbix_record.h"

namespace kv {

// The engine's arithmetic: every conversion to a record's width and every
// 16-bit sum is checked, and a value outside the width (or NaN) is the
// run-time error GameError(Overflow) naming the value and the step.
std::int16_t Round16At(double value, std::string_view step);
std::int32_t Round32At(double value, std::string_view step);

// field += amount, checked against 16 bits.
void AddChecked(std::int16_t& field, long long amount, std::string_view step);

// The smallest whole number not below the value.
double Ceiling(double value);

// Whether a Flags text holds the token exactly as written ("|GREASEDUP|").
inline bool FlagsHold(std::string_view flags, std::string_view token) {
  return flags.find(token) != std::string_view::npos;
}

// A condition flag of a kibbix is set when it holds any non-zero value;
// "exactly -1" tests use IsTrue.
inline bool HasCondition(const KibbixRecord& kibbix, ConditionFlag flag) {
  return kibbix.ConditionFlags[flag] != 0;
}
inline bool IsTrue(const KibbixRecord& kibbix, ConditionFlag flag) {
  return kibbix.ConditionFlags[flag] == -1;
}

}  // namespace kv
