#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// A set of whole numbers in the notation the world's tables are written in:
// numbers and ranges separated by commas, "2, 11, 13, 20-23, 47". Tables
// are kept in this notation so each line can be checked by eye against the
// game's design; they are read once, on first use.
class NumberSet {
 public:
  NumberSet() = default;
  // A fault in the text (anything but numbers, "-" ranges that do not rise,
  // commas) throws GameError(BadFileFormat) quoting it.
  static NumberSet Parse(std::string_view text);

  bool Contains(int n) const;
  // Every member in ascending order.
  std::vector<int> Members() const;
  // The ranges, first and last included, in ascending order.
  const std::vector<std::pair<int, int>>& ranges() const { return ranges_; }

 private:
  std::vector<std::pair<int, int>> ranges_;
};

}  // namespace kv
