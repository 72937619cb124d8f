#pragma once

#include <string>

namespace kv {

// Everything the world's tables say about one zone, one "name = value" line
// each: its sets, climate, fishing, music, terrain, backdrops, the travel
// texts shown on entering it from or leaving it for another zone, its wild
// population and the breeds never met wild there.
std::string PrintZoneTables(int zone);

// Every zone 1..kZoneCount, one block each.
std::string DumpZoneTables();

// Every tile number whose properties differ from those of a tile no table
// names (land, open on the world map, blocked in towns, soundless, dark),
// one line each in ascending order.
std::string PrintTileTables();

}  // namespace kv
