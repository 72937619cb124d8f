// The ways a player looks for on the world map round its towns: every cell
// drawn as a town (its gate and its houses) takes a breeder in from any
// side and lets one who has just left walk on over it, and a road runs
// north from Coppermead to Hoarby inside the maps Maddock and Daughter
// sell, crossing the north edge of each on one cell that says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "built_world.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"

namespace kv {
namespace {

using testing::DrawnAsATown;
using testing::TownGate;
using testing::Walkable;
using testing::World;

using WorldCell = std::pair<int, int>;

constexpr WorldCell kFourSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// The square a breeder holding map level L walks in: 251 - 25L to 250 + 25L.
bool InsideMap(int level, WorldCell c) {
  const int low = 251 - 25 * level, high = 250 + 25 * level;
  return c.first >= low && c.first <= high && c.second >= low && c.second <= high;
}

int NorthEdge(int level) {
  return 251 - 25 * level;
}

// The cells drawn as the town whose text names it.
std::vector<WorldCell> CellsOfTown(const std::string& town) {
  std::vector<WorldCell> cells;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (DrawnAsATown(World().At(x, y).Tile) && World().At(x, y).Text == "TOWN " + town)
        cells.push_back({x, y});
  return cells;
}

std::string CellName(WorldCell c) {
  return "(" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")";
}

TEST(TownCells, EveryCellDrawnAsATownTakesABreederInFromEverySide) {
  int drawn = 0;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) {
      if (!DrawnAsATown(World().At(x, y).Tile)) continue;
      ++drawn;
      const std::string& text = World().At(x, y).Text;
      SCOPED_TRACE(CellName({x, y}) + " " + text);
      EXPECT_TRUE(Walkable(x, y)) << "a step onto it is refused without a word";
      EXPECT_EQ(text.rfind("TOWN ", 0), 0u) << "a step onto it goes nowhere";
      for (const auto& [dx, dy] : kFourSteps) {
        if (!WorldCells::Holds(x + dx, y + dy)) continue;
        const MapCell& next = World().At(x + dx, y + dy);
        // A run of cells with one text runs it on the first only: a breeder
        // set down on the gate walks over the houses without going back in,
        // and one who steps onto the town from outside goes in.
        if (DrawnAsATown(next.Tile))
          EXPECT_EQ(next.Text, text) << "beside " << CellName({x + dx, y + dy});
        else
          EXPECT_NE(next.Text, text) << "beside " << CellName({x + dx, y + dy});
      }
    }
  EXPECT_GT(drawn, 0);
}

// Up or Right held on Coppermead's cell, with the hills map: every step is
// taken, none goes back into the town, and three take the breeder off it.
TEST(WayNorth, UpOrRightFromCoppermeadsCellWalksOutOverTheTown) {
  const WorldCell gate = TownGate("Coppermead");
  ASSERT_NE(gate, (WorldCell{0, 0}));
  const std::string& text = World().At(gate.first, gate.second).Text;
  struct Key {
    const char* name;
    int dx, dy;
  };
  for (const Key key : {Key{"Up", 0, -1}, Key{"Right", 1, 0}}) {
    SCOPED_TRACE(key.name);
    WorldCell at = gate;
    for (int step = 1; step <= 3; ++step) {
      at = {at.first + key.dx, at.second + key.dy};
      ASSERT_TRUE(InsideMap(3, at) && Walkable(at.first, at.second))
          << "step " << step << " onto " << CellName(at) << " is refused";
      const std::string& there = World().At(at.first, at.second).Text;
      EXPECT_TRUE(there.empty() || there == text) << CellName(at) << " runs " << there;
    }
    EXPECT_FALSE(DrawnAsATown(World().At(at.first, at.second).Tile)) << "still on the town";
  }
}

// The shortest way along the road's cells from beside Coppermead to beside
// Hoarby, inside the square of the last map; empty when there is none.
std::vector<WorldCell> RoadToHoarby() {
  auto road = [](WorldCell c) {
    return WorldCells::Holds(c.first, c.second) && InsideMap(5, c) &&
           IsWorldRoadTile(World().At(c.first, c.second).Tile);
  };
  auto beside = [](WorldCell c, const std::vector<WorldCell>& town) {
    return std::any_of(town.begin(), town.end(), [&](WorldCell t) {
      return std::abs(t.first - c.first) + std::abs(t.second - c.second) == 1;
    });
  };
  const std::vector<WorldCell> coppermead = CellsOfTown("Coppermead"),
                               hoarby = CellsOfTown("Hoarby");
  std::map<WorldCell, WorldCell> came_from;
  std::vector<WorldCell> queue;
  for (const WorldCell& t : coppermead)
    for (const auto& [dx, dy] : kFourSteps) {
      const WorldCell c{t.first + dx, t.second + dy};
      if (road(c) && came_from.emplace(c, c).second) queue.push_back(c);
    }
  for (std::size_t i = 0; i < queue.size(); ++i) {
    const WorldCell at = queue[i];
    if (beside(at, hoarby)) {
      std::vector<WorldCell> way{at};
      while (came_from.at(way.back()) != way.back()) way.push_back(came_from.at(way.back()));
      std::reverse(way.begin(), way.end());
      return way;
    }
    for (const auto& [dx, dy] : kFourSteps) {
      const WorldCell c{at.first + dx, at.second + dy};
      if (road(c) && came_from.emplace(c, at).second) queue.push_back(c);
    }
  }
  return {};
}

// Each of Maddock and Daughter's maps (levels 3 to 5) goes on from the
// north edge of the one before: the road keeps inside each map up to its
// north edge, crosses it on one cell, and that cell has something to say.
TEST(WayNorth, ARoadRunsFromCoppermeadToHoarbyAndSaysWhereEachMapEnds) {
  const std::vector<WorldCell> way = RoadToHoarby();
  ASSERT_FALSE(way.empty()) << "no road from Coppermead to Hoarby";
  for (const int level : {2, 3, 4}) {
    SCOPED_TRACE("map level " + std::to_string(level));
    std::vector<WorldCell> on_edge;
    for (const WorldCell& c : way) {
      if (c.second < NorthEdge(level)) break;
      EXPECT_TRUE(InsideMap(level, c)) << "the road leaves the map at " << CellName(c);
      if (c.second == NorthEdge(level)) on_edge.push_back(c);
    }
    ASSERT_EQ(on_edge.size(), 1u) << "the road crosses the edge on one cell";
    EXPECT_FALSE(World().At(on_edge[0].first, on_edge[0].second).Text.empty())
        << CellName(on_edge[0]) << " says nothing";
  }
}

}  // namespace
}  // namespace kv
