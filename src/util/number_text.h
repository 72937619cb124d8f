#pragma once

#include <string>
#include <string_view>

namespace kv {

struct NumberTextOptions {
  bool show_plus = false;      // "+" before a value above 0 (and before 0, see below)
  bool zero_as_minus = false;  // with show_plus, 0 gets "-" instead of "+"
  bool thousands = false;      // "," between groups of three digits
};

// The number as every screen shows it: "." as decimal point, no trailing
// zeros, no point for whole numbers, a 0 before the point of a fraction
// ("0.5", "-0.25"). At most 15 significant digits are shown, so binary noise
// such as 0.1 + 0.2 reads "0.3"; there is never an exponent. The sign stays
// outside the thousands groups ("-100,000").
std::string NumberText(double value, NumberTextOptions options = {});

// The number in English words, the joiner between tens and units:
// 21 gives "twenty-one", 1100 "one thousand, one hundred". Below 0 gives "";
// above a billion "over a billion".
std::string NumberWords(int n, std::string_view joiner = "-");

// This program's version.
inline constexpr int kVersionMajor = 4;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 7;

// "v4.0.7"; the revision shows when above 0 or when asked for; a positive
// alpha adds " Alpha n", else a positive beta " Beta n".
std::string VersionText(int alpha = 0, int beta = 0, bool always_show_revision = false);

enum class DurationUnit : int { Second = 1, Minute = 2, Hour = 3, Day = 4 };

// "2 Hours, 5 Minutes": counts of the units from largest down to finest. A
// finer unit is still shown when every larger one counted 0, so a short time
// never reads empty. Seconds of 0 or less give "".
std::string DurationText(long long seconds, DurationUnit finest = DurationUnit::Second,
                         DurationUnit largest = DurationUnit::Day);

}  // namespace kv
