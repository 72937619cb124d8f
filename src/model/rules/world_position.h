#pragma once

#include <cstdint>
#include <string_view>

#include "model/world_tables/map_grid.h"
#include "records/viduzir_record.h"

namespace kv {

// The first town of the content: where a new career starts, and where a
// career whose town is on no map is taken back to.
inline constexpr std::string_view kFirstTown = "Jasper";
// Its cell on the world map, where a breeder stands who has left it.
inline constexpr int kFirstTownWorldX = 251;
inline constexpr int kFirstTownWorldY = 251;

// A world column or row brought to the nearest one inside the map
// (1..kWorldSize).
std::int16_t IntoWorld(int cell);

// The breeder's and the ship's world cells as read from a file, made safe to
// use: a cell outside the map is brought to the nearest one inside, and a
// breeder brought onto ground no one can stand on (not aboard) goes to the
// first town's world cell instead. Returns whether anything moved.
bool BringWorldCellsInside(ViduzirRecord& breeder, const WorldCells& world);

}  // namespace kv
