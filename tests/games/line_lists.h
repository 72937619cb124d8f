#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace kv::testing {

// Whether the recorded lines (messages, sounds, tunes) hold this one.
inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace kv::testing
