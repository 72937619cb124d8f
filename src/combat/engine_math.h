#pragma once

#include <cstdint>
#include <string_view>

#include "records/kibbix_record.h"

namespace kv {

// Numbers several rules share.
inline constexpr int kPercentDie = 100;      // a percentage roll
inline constexpr int kFullImpairment = 100;  // a sense or a skill wholly lost
inline constexpr int kFireDie = 10000;       // the die catching fire is rolled on
inline constexpr double kPlateShare = 0.1;   // of a blow that a plate lets through
inline constexpr double kRecoilShare = 0.3;  // of the damage armour turns back
// The Eyes entry of a part whose blood splashes into the eyes.
inline constexpr std::uint8_t kSplashingPart = 255;

// multiplier += by, the sum taken in double before it is narrowed.
inline void Raise(float& multiplier, double by) {
  multiplier = static_cast<float>(static_cast<double>(multiplier) + by);
}

// The engine's arithmetic: every conversion to a record's width and every
// 16-bit sum is checked, and a value outside the width (or NaN) is the
// run-time error GameError(Overflow) naming the value and the step.
std::int16_t Round16At(double value, std::string_view step);
std::int32_t Round32At(double value, std::string_view step);

// field += amount, checked against 16 bits.
void AddChecked(std::int16_t& field, long long amount, std::string_view step);

// The smallest whole number not below the value.
double Ceiling(double value);

// A condition flag of a kibbix is set when it holds any non-zero value;
// "exactly -1" tests use IsTrue.
inline bool HasCondition(const KibbixRecord& kibbix, ConditionFlag flag) {
  return kibbix.ConditionFlags[flag] != 0;
}
inline bool IsTrue(const KibbixRecord& kibbix, ConditionFlag flag) {
  return kibbix.ConditionFlags[flag] == -1;
}

}  // namespace kv
