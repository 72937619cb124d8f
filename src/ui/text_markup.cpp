/*
 * Strips brace tags from marked-up text, counts the characters that remain, and turns a size
 * computed for a tag into a bounded whole number.
 */
#include "ui/text_markup.h"

#include <algorithm>
#include <cmath>

#include "util/rounding.h"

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

int TagSize(double value) {
  // Handled first because NaN has no nearest integer to round to.
  if (std::isnan(value)) return 0;
  return std::clamp(NearestInt(value), -kMaxTagSize, kMaxTagSize);
}

}  // namespace kv
