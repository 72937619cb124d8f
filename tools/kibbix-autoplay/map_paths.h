#pragma once

#include <functional>
#include <optional>

#include "model/world_tables/map_grid.h"

namespace kv {

// A step on a map: one of the four directions.
struct MapStep {
  int dx = 0, dy = 0;
};

struct Cell {
  int x = 0, y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// What a walker may stand on and where it wants to stand.
struct WalkQuery {
  int width = 0, height = 0;
  Cell from;
  std::function<bool(Cell)> passable;  // a cell one may step onto
  std::function<bool(Cell)> goal;      // a cell to end on
};

// The first step of a shortest walk from `from` to a goal cell over
// passable cells (the goal itself need not be passable: a door is stepped
// into); none when no goal is reachable. A walker already on a goal gets
// {0, 0}.
std::optional<MapStep> FirstStepTowards(const WalkQuery& query);

// The walkable town cells for the autoplayer: an open tile with no
// character on it and no TRIGGER text (a trigger runs when stepped on, so
// only a goal may be one). Through encounters, a cell whose trigger is
// only a wild kibbix' encounter (a pier, tall grass) is walkable too, for
// a character no other way reaches.
bool TownCellPassable(const TownCells& town, Cell cell, bool through_encounters = false);

// The walkable world cells inside the edges a map of this level shows,
// without cell text (the text of a town or a place runs on arrival).
bool WorldCellPassable(const WorldCells& world, int map_level, Cell cell);

}  // namespace kv
