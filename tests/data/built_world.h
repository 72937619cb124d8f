#pragma once

#include <string>
#include <utility>

#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "world_tiles.h"

namespace kv::testing {

// The world map the build made, read once for every test that walks it.
inline const WorldCells& World() {
  static const WorldCells world = ReadWorldMapFile(BuiltData());
  return world;
}

// Whether a breeder can walk onto the cell, and whether a ship can sail it.
inline bool Walkable(int x, int y) {
  return !IsWorldTileBlocked(World().At(x, y).Tile);
}
inline bool Sailable(int x, int y) {
  return !IsLandTile(World().At(x, y).Tile);
}

// Whether the tile draws a town: its gate or one of its houses, which all
// carry the town's text.
inline bool DrawnAsATown(int tile) {
  if (tile == datagen::WorldSpecialTile(datagen::WorldSpecial::TownGate)) return true;
  for (int h = 0; h < static_cast<int>(datagen::WorldHouse::Count); ++h)
    if (tile == datagen::WorldHouseTile(static_cast<datagen::WorldHouse>(h))) return true;
  return false;
}

// Whether the cell is a town's gate, where leaving the town sets the breeder
// down.
inline bool IsTownGate(int x, int y) {
  return World().At(x, y).Tile == datagen::WorldSpecialTile(datagen::WorldSpecial::TownGate) &&
         World().At(x, y).Text.rfind("TOWN ", 0) == 0;
}

// The gate of the town, {0, 0} when it has none.
inline std::pair<int, int> TownGate(const std::string& town) {
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (IsTownGate(x, y) && World().At(x, y).Text == "TOWN " + town) return {x, y};
  return {0, 0};
}

}  // namespace kv::testing
