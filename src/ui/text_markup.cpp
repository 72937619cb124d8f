#include "ui/text_markup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kv {

std::string StripTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

int TextLength(std::string_view text) {
  return static_cast<int>(StripTags(text).size());
}

double TagNumber(std::string_view value) {
  // Only the leading number counts ("12px" is 12); strtod on that prefix alone
  // keeps the reading correctly rounded and ignores any exponent or hex form.
  std::size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  std::string number;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) number += value[i++];
  while (i < value.size() && value[i] >= '0' && value[i] <= '9') number += value[i++];
  if (i < value.size() && value[i] == '.') {
    number += value[i++];
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') number += value[i++];
  }
  if (number.find_first_of("0123456789") == std::string::npos) return 0;
  return std::strtod(number.c_str(), nullptr);
}

int RoundHalfEven(double value) {
  // The current rounding mode is always to-nearest-even in this program.
  const double r = std::nearbyint(value);
  if (!(r > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(r < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

int TagSize(double value) {
  if (std::isnan(value)) return 0;
  return std::clamp(RoundHalfEven(value), -kMaxTagSize, kMaxTagSize);
}

}  // namespace kv
