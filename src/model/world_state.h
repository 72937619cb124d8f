#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/world_tables/map_grid.h"
#include "records/one_based_array.h"

namespace kv {

inline constexpr std::size_t kTownTitleLength = 30;

// The town character sprites by town cell, [x][y]; meaningful only where
// the town map's cell has a character (Npc above 0).
using NpcSpriteGrid = OneBased<OneBased<std::int16_t, kTownSize>, kTownSize>;

// The maps of a run: the world map, loaded once at start, and the town the
// breeder is in, with what the town loop shows of it.
struct WorldState {
  WorldCells WorldGrid;
  TownCells TownGrid;
  std::int16_t TownMusic = 0;  // the town's music track, 0 = none
  // Always kTownTitleLength characters, blank-padded; shown trimmed.
  std::string TownTitle = std::string(kTownTitleLength, ' ');
  NpcSpriteGrid NpcSpriteLayer;
  // "|" + "<town tile>:<picture drawn over it>" + "|" ... for every line of
  // the tile key file; read while loading. Looked up as "|" + tile + ":".
  std::string TileKeyList;
};

}  // namespace kv
