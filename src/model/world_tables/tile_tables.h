#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Fixed properties of the tiles of the world and town maps, looked up by
// tile number. Any 16-bit number may be asked; a number no table names has
// none of the properties (a town tile then blocks).

// False only for the sailable water tiles of the world map (47, 48 and
// 471-474); a ship moves only onto those.
bool IsLandTile(int world_tile);

// Whether a walker is stopped by this world tile; the sailable water tiles
// are among the blocking ones.
bool IsWorldTileBlocked(int world_tile);

// Whether a world tile is the ground of a road or a trail.
bool IsWorldRoadTile(int world_tile);

// Whether a town cell with this tile cannot be entered; only the walkable
// tiles of the table let a walker in.
bool IsTownTileBlocked(int town_tile);

// The footstep sound name of a town tile for a step in the direction (1 up,
// 2 down, 3 left, 4 right) followed by the variant in decimal: "Wood2". A
// tile without a surface gives the variant alone ("2"). Edge tiles sound by
// the direction of the step; a direction outside 1..4 gives no surface for
// the edge tiles whose directions go in pairs, and the "otherwise" surface
// for the rest.
std::string FootstepSurface(int town_tile, int direction, int variant);

// The light a town tile casts in the dark as red + 256 x green +
// 65536 x blue; 0 for a tile that casts none.
std::int32_t TileLightColour(int town_tile);

// Reads a text in the notation of tiles.txt as the tables above are read;
// a fault throws GameError(BadFileFormat) naming the file and line.
void CheckTileTableText(std::string_view file_name, std::string_view text);

}  // namespace kv
