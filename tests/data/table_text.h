#pragma once

#include <cctype>
#include <string>

namespace kv::testing {

// The built text tables pad their columns with spaces and tabs, and name
// their keys in capitals.
inline std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

inline std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace kv::testing
