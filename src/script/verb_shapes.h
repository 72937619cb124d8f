#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kv {

// How a verb's argument text is built, as far as a check of the scripts
// can tell without running it: each verb group adds its own lines.
struct VerbShape {
  std::string_view spelling;
  std::string_view fields;     // separator between fields: ",", "/" or "" (one field)
  std::string_view needs;      // a separator the text must hold, "" none
  std::array<int, 2> skips{};  // fields (from 1) holding a skip count, 0 none
  bool names_script = false;   // the text is a SCRIPT path
};

std::span<const VerbShape> VerbShapes();
const VerbShape* FindVerbShape(std::string_view verb);

}  // namespace kv
