/*
 * Brings stray world cells back onto the map by clamping each coordinate on its own, so (0, 300)
 * becomes (1, 300).
 */
#include "model/rules/world_position.h"

#include <algorithm>

#include "model/world_tables/tile_tables.h"

namespace kv {

std::int16_t IntoWorld(int cell) {
  return static_cast<std::int16_t>(std::clamp(cell, 1, kWorldSize));
}

namespace {

bool BringInside(std::int16_t& x, std::int16_t& y) {
  if (WorldCells::Holds(x, y)) return false;
  x = IntoWorld(x);
  y = IntoWorld(y);
  return true;
}

}  // namespace

bool BringWorldCellsInside(ViduzirRecord& breeder, const WorldCells& world) {
  // The ship is handled before the breeder's early return, so its move is made and reported either
  // way.
  const bool ship_moved = BringInside(breeder.ShipX, breeder.ShipY);
  if (!BringInside(breeder.WorldX, breeder.WorldY)) return ship_moved;
  const bool aboard = breeder.OnShip != 0;
  // Only a breeder just moved gets here, and the cell is now inside, as world.At requires.
  if (!aboard && IsWorldTileBlocked(world.At(breeder.WorldX, breeder.WorldY).Tile)) {
    breeder.WorldX = kFirstTownWorldX;
    breeder.WorldY = kFirstTownWorldY;
  }
  return true;
}

}  // namespace kv
