#pragma once

#include <string>
#include <string_view>

namespace kv {

// The fixed tables of the world's zones 1..114. Any number may be asked: a
// zone outside 1..114 (0 included) belongs to no set and has no entries.

inline constexpr int kZoneCount = 114;

bool IsNoWildlifeZone(int zone);       // no wild encounters, no population
bool IsFixedPopulationZone(int zone);  // generation never substitutes a breed
bool IsWaterZone(int zone);            // reached by fishing
bool HasFellowViduzirs(int zone);      // fellow breeders met on the world map

// -1 cold, +1 hot, 0 temperate.
int ZoneClimate(int zone);

// The water zone a line cast from the zone reaches; 0 where fishing is
// impossible.
int WaterZoneOf(int zone);

// Why fishing is impossible in the zone ("You cannot fish here." unless the
// zone has a reason of its own).
std::string_view NoFishingText(int zone);

// The music theme of the zone, the file "gmdat\thm\<n>.dat"; 0 for none.
int ZoneMusic(int zone);

// How the zone's terrain divides the travel speed: 1, 2 (rough) or 4 (very
// rough).
int TerrainSlowdown(int zone);

// The zone's backdrop pictures as a "|" list ("22|23"); "" for a zone
// without one.
std::string_view ZoneBackdropList(int zone);

// The travel text shown when the breeder leaves from_zone for to_zone; ""
// for a pair without one.
std::string_view ZoneChangeText(int from_zone, int to_zone);

// Reads a text in the notation of zones.txt as the tables above are read;
// a fault throws GameError(BadFileFormat) naming the file and line.
void CheckZoneTableText(std::string_view file_name, std::string_view text);

}  // namespace kv
