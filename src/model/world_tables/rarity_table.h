#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_details.h"
#include "model/model_state.h"
#include "model/world_state.h"
#include "model/world_tables/map_grid.h"
#include "model/world_tables/zone_tables.h"
#include "util/data_path.h"

namespace kv {

// The rarity classes are computed once while loading, from how much of the
// world each zone covers and which kibbix live there: the breeds met most
// widely are class 1, the rarest class n (12 in the game).

// How much of the world each zone 1..114 covers (entry zone - 1): 1 for each
// town that names it, 1 for each world cell in it, 0.5 for each world cell
// from which a line reaches it.
using ZonePresence = std::array<float, kZoneCount>;

// The rarity class 1..n of each breed (entry id - 1).
using RarityClassTable = std::array<std::int16_t, kBreedCount>;

inline constexpr std::string_view kTownListPath = "gmdat\\str\\maps.dat";

// The towns of the town list: each line trimmed holds a name in brackets;
// the list ends at the first empty line. A line that holds no name in
// brackets fit for a file name (printable, no folder in it) throws
// GameError(BadFileFormat) naming the list and the line.
std::vector<std::string> ListedTowns(const std::vector<std::string>& lines);

// Adds what one town's cells name: the zone of each "TRIGGER KIBBIX" or
// "TRIGGER ENCOUNTER" cell and that zone's water zone, zone 51, 53 or 8 for
// a "SCRIPT SHAKEBUSHCITY", "SCRIPT SHAKEBUSHPARK" or other
// "SCRIPT SHAKEBUSH" cell; each zone at most once per town. A trigger whose
// zone is not 1..114 throws GameError(BadFileFormat) naming the town file
// and the cell.
void AddTownPresence(const TownCells& town, std::string_view town_file, ZonePresence& presence);

// Adds every world cell's zone (ZoneAtCell) and half of it for its water
// zone. A zone number outside 1..114 in the map lives in no table and
// counts nowhere.
void AddWorldPresence(const WorldCells& world, ZonePresence& presence);

// A breed's score: its lineage's weight in each zone the breed is not
// barred from, times the zone's presence, counting first stages three
// times, second stages twice and third stages once, and in water zones
// less for breeds hard to land (rating r in skill 61 counts 1.2 - 0.2 r).
float RarityScore(int breed_id, const ZonePresence& presence);

// The breed ids 1..261 by falling score, equal scores in id order.
std::vector<int> BreedsByRarity(const ZonePresence& presence);

// Deals the breeds of that order into n classes of shrinking size in
// proportion n, n - 1, ..., 1 (for 12 classes: 40, 36, 34, 30, 27, 23, 20,
// 17, 13, 10, 7 and 4 breeds). Fewer than one class throws
// GameError(InvalidCall).
RarityClassTable DealRarityClasses(const std::vector<int>& order, int classes);

// Both steps: the classes of the breeds in a world of that presence.
RarityClassTable RarityClassesFromPresence(const ZonePresence& presence, int classes);

// The whole computation as the loading sequence runs it, after the world
// map is loaded: reads the town list and each listed town map (which is
// left in world.TownGrid, as the game always has), adds the world grid, and
// stores the classes in model.RarityClass. A missing or short town map is
// an error naming its file.
void BuildRarityTable(ModelState& model, WorldState& world, const DataFolder& data, int classes);

}  // namespace kv
