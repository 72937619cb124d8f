#pragma once

#include "model/world_tables/map_grid.h"
#include "world_plan.h"

namespace kv::datagen {

// Turns the plan into the world map: every cell a tile of the world sheet
// and a zone. Water cells are sailable water in a sea zone (or in the zone
// of the lake, river or fishing ground they belong to), land cells lie in
// the zone of their country, and every stretch of land can be crossed on
// foot: where peaks or rivers would shut a part off, a pass or a bridge is
// made. Throws std::runtime_error for a plan that names an unknown kind of
// country or look.
WorldCells BuildWorld(const WorldPlan& plan);

}  // namespace kv::datagen
