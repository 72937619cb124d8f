#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv::testing {

// The text's characters as the bytes a file would hold.
inline std::vector<std::uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace kv::testing
