#pragma once

#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"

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

}  // namespace kv::testing
