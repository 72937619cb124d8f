#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv::testing {

// The shapes a sound bar list ("|A|B|") takes when it loses an outer bar by
// hand or damage: without its leading bar, without its closing bar, and
// without either. Each reads as the same entries.
inline std::vector<std::string> LostBarShapes(std::string_view sound) {
  const std::string_view no_leading = sound.substr(1);
  const std::string_view no_closing = sound.substr(0, sound.size() - 1);
  return {std::string(no_leading), std::string(no_closing),
          std::string(no_leading.substr(0, no_leading.size() - 1))};
}

// The sound list and every shape of it that lost a bar.
inline std::vector<std::string> EveryShape(std::string_view sound) {
  std::vector<std::string> shapes = LostBarShapes(sound);
  shapes.insert(shapes.begin(), std::string(sound));
  return shapes;
}

}  // namespace kv::testing
