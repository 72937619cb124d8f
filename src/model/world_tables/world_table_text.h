#pragma once

#include <string_view>

namespace kv {

// The texts of src/model/data/zones.txt, tiles.txt and populations.txt,
// compiled into the program.
std::string_view BuiltInZoneText();
std::string_view BuiltInTileText();
std::string_view BuiltInPopulationText();

}  // namespace kv
