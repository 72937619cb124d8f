/*
 * Turns text such as "5-7, 1, 2-3" into a set of whole numbers held as ranges. Parse sorts and
 * merges the ranges, and Contains and Members rely on that order: the first for its binary search,
 * the second to list numbers rising and without repeats.
 */
#include "model/world_tables/number_set.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

#include "util/game_error.h"
#include "util/text_edit.h"

namespace kv {

namespace {

GameError BadList(std::string_view text, std::string_view why) {
  return GameError(Failure::BadFileFormat,
                   "number list \"" + std::string(text) + "\": " + std::string(why));
}

int ParseWhole(std::string_view whole_text, std::string_view number) {
  const std::string trimmed = TrimBlanks(number);
  int value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12x";
  // a number too large for int comes back as an error.
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
    throw BadList(whole_text, "\"" + trimmed + "\" is not a number");
  }
  return value;
}

}  // namespace

NumberSet NumberSet::Parse(std::string_view text) {
  NumberSet set;
  std::size_t start = 0;
  // The test includes start equal to the size, so empty text or a trailing comma yields an empty
  // item, which ParseWhole refuses.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    const std::string_view item = text.substr(start, comma - start);
    // The dash of a range comes after its first number, never in front.
    const std::size_t dash = item.find('-', item.find_first_not_of(" \t"));
    int first = 0;
    int last = 0;
    if (dash == std::string_view::npos) {
      first = last = ParseWhole(text, item);
    } else {
      // For "-5" the dash is the first character, leaving nothing before it, so a negative number
      // throws here.
      first = ParseWhole(text, item.substr(0, dash));
      last = ParseWhole(text, item.substr(dash + 1));
      if (last <= first) throw BadList(text, "range " + TrimBlanks(item) + " does not rise");
    }
    set.ranges_.emplace_back(first, last);
    start = comma + 1;
  }
  // Overlapping or touching ranges merge, so one range answers for each n.
  std::sort(set.ranges_.begin(), set.ranges_.end());
  std::vector<std::pair<int, int>> merged;
  for (const auto& range : set.ranges_) {
    // The + 1 joins neighbours: after (1, 1), the range (2, 3) merges into (1, 3), while (5, 7)
    // stays apart because 5 is above 4.
    if (!merged.empty() && range.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, range.second);
    } else {
      merged.push_back(range);
    }
  }
  set.ranges_ = std::move(merged);
  return set;
}

bool NumberSet::Contains(int n) const {
  // The last range starting at or below n is the only one that can hold it.
  auto after = std::upper_bound(ranges_.begin(), ranges_.end(), n,
                                [](int value, const auto& range) { return value < range.first; });
  // Here the set is empty or each range starts above n, and std::prev would have no range to step
  // back to.
  if (after == ranges_.begin()) return false;
  return n <= std::prev(after)->second;
}

std::vector<int> NumberSet::Members() const {
  std::vector<int> members;
  for (const auto& [first, last] : ranges_) {
    for (int n = first; n <= last; ++n) members.push_back(n);
  }
  return members;
}

}  // namespace kv
