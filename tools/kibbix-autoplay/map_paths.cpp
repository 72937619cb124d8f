/*
 * Picks a walker's next step on a grid and tests which town and world cells it may stand on. The
 * search knows nothing of maps: it asks the query's passable and goal tests, and the two cell
 * tests can serve as the former. Coordinates count from 1, and nothing is kept between calls.
 */
#include "map_paths.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "model/world_tables/tile_tables.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr MapStep kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// The edges of the world a map of the level shows (as the world loop has them).
int LowWorldEdge(int level) {
  // Each level moves the edge out by 25 cells until the clamp holds it: level 1 starts at 226,
  // level 2 at 201, level 10 at 1.
  return std::max(1, 251 - 25 * level);
}
int HighWorldEdge(int level) {
  return std::min(kWorldSize, 250 + 25 * level);
}

bool IsTrigger(const std::string& text) {
  return UpperCase(TrimBlanks(text).substr(0, 7)) == "TRIGGER";
}

bool IsEncounterTrigger(const std::string& text) {
  constexpr std::string_view kEncounter = "TRIGGER KIBBIX";
  return UpperCase(TrimBlanks(text)).substr(0, kEncounter.size()) == kEncounter;
}

}  // namespace

std::optional<MapStep> FirstStepTowards(const WalkQuery& q) {
  if (q.goal(q.from)) return MapStep{};
  const auto index = [&](Cell c) {
    return static_cast<std::size_t>(c.y - 1) * static_cast<std::size_t>(q.width) +
           static_cast<std::size_t>(c.x - 1);
  };
  // For each reached cell, the first step that led there (-1: unreached).
  std::vector<signed char> first(static_cast<std::size_t>(q.width) * q.height, -1);
  std::deque<Cell> queue;
  // The 4 is no index into kSteps; it only marks the start as reached. The start must lie inside
  // the grid, as index checks no bounds.
  first[index(q.from)] = 4;
  queue.push_back(q.from);
  while (!queue.empty()) {
    const Cell at = queue.front();
    queue.pop_front();
    for (int d = 0; d < 4; ++d) {
      const Cell next{at.x + kSteps[d].dx, at.y + kSteps[d].dy};
      if (next.x < 1 || next.y < 1 || next.x > q.width || next.y > q.height) continue;
      if (first[index(next)] >= 0) continue;
      const bool goal = q.goal(next);
      if (!goal && !q.passable(next)) continue;
      // Neighbours of the start record their own direction and later cells inherit it, so no path
      // is traced back. Cells are reached in order of distance, so the first goal met is a nearest
      // one.
      const signed char via = at == q.from ? static_cast<signed char>(d) : first[index(at)];
      first[index(next)] = via;
      if (goal) return kSteps[via];
      queue.push_back(next);
    }
  }
  return std::nullopt;
}

bool TownCellPassable(const TownCells& town, Cell cell, bool through_encounters) {
  if (!TownCells::Holds(cell.x, cell.y)) return false;
  const MapCell& c = town.At(cell.x, cell.y);
  const bool trigger_in_the_way =
      IsTrigger(c.Text) && !(through_encounters && IsEncounterTrigger(c.Text));
  return !IsTownTileBlocked(c.Tile) && c.Npc == 0 && !trigger_in_the_way;
}

bool WorldCellPassable(const WorldCells& world, int map_level, Cell cell) {
  const int low = LowWorldEdge(map_level), high = HighWorldEdge(map_level);
  if (cell.x < low || cell.y < low || cell.x > high || cell.y > high) return false;
  const MapCell& c = world.At(cell.x, cell.y);
  return !IsWorldTileBlocked(c.Tile) && TrimBlanks(c.Text).empty();
}

}  // namespace kv
