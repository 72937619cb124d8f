// The generated world as a player meets it: water where the zone tables
// say sea, the cold north and the hot south, borders whose travel texts
// are all met somewhere, and every zone within reach on foot or by ship.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "built_world.h"
#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataPicture;

using testing::Sailable;
using testing::Walkable;
using testing::World;

int Zone(int x, int y) {
  return ZoneAtCell(World(), x, y);
}
int Tile(int x, int y) {
  return World().At(x, y).Tile;
}
bool IsSeaZone(int zone) {
  return zone == 9 || zone == 55 || zone == 60;
}

// The cells reachable from the starts through cells that pass.
template <typename Pass>
std::vector<bool> Reach(const std::vector<std::pair<int, int>>& starts, Pass pass) {
  std::vector<bool> seen(kWorldSize * kWorldSize, false);
  std::vector<std::pair<int, int>> queue;
  for (auto [x, y] : starts) {
    seen[static_cast<std::size_t>((y - 1) * kWorldSize + x - 1)] = true;
    queue.push_back({x, y});
  }
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const auto [x, y] = queue[k];
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      if (!WorldCells::Holds(nx, ny) || !pass(nx, ny)) continue;
      const auto i = static_cast<std::size_t>((ny - 1) * kWorldSize + nx - 1);
      if (seen[i]) continue;
      seen[i] = true;
      queue.push_back({nx, ny});
    }
  }
  return seen;
}

// The meadows round Coppermead's gate, where the town sends a new breeder to
// grow a pair for Kip Thackett's cap of 10, are full of wild kibbix and free
// of roaming breeders, whose kibbix there (two rings from the valley's
// heart) would be up to Prowess 36; the meadows west of the Kell, one ring
// out, still have breeders, whose kibbix are up to 18.
TEST(WorldGeography, CoppermeadsMeadowsHaveWildKibbixAndNoRoamingBreeders) {
  constexpr int kGateX = 290, kGateY = 248, kRoam = 5;
  for (int y = kGateY - kRoam; y <= kGateY + kRoam; ++y)
    for (int x = kGateX - kRoam; x <= kGateX + kRoam; ++x) {
      if (!Walkable(x, y)) continue;
      const int zone = Zone(x, y);
      EXPECT_FALSE(HasFellowViduzirs(zone)) << x << "," << y << " zone " << zone;
      EXPECT_FALSE(ZonePopulation(zone).empty()) << x << "," << y << " zone " << zone;
    }
  EXPECT_TRUE(HasFellowViduzirs(Zone(266, 250)));
  EXPECT_EQ(WorldRingDistance(266, 250), 1);
}

TEST(WorldGeography, WaterLiesInTheSeasAndWaterZonesAndLandInTheZonesOfLand) {
  const Surface sheet = DataPicture("gmdat\\pxl\\tls\\Default\\World.dat");
  const int tiles_on_sheet = (sheet.width() + 1) / 11 * ((sheet.height() + 1) / 11);
  int wrong = 0;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) {
      const int tile = Tile(x, y), zone = Zone(x, y);
      ASSERT_GT(tile, 0) << x << "," << y;
      ASSERT_LE(tile, tiles_on_sheet) << x << "," << y;
      const bool ok = Sailable(x, y) ? IsSeaZone(zone) || IsWaterZone(zone)
                                     : zone > 0 && !IsSeaZone(zone) && !IsWaterZone(zone);
      if (!ok && ++wrong <= 5)
        ADD_FAILURE() << "cell " << x << "," << y << " tile " << tile << " zone " << zone;
    }
  EXPECT_EQ(wrong, 0);
  // Open water at the world's rim all round.
  for (int i = 1; i <= kWorldSize; ++i)
    for (auto [x, y] : {std::pair{i, 1}, {i, kWorldSize}, {1, i}, {kWorldSize, i}})
      ASSERT_TRUE(Sailable(x, y)) << x << "," << y;
}

TEST(WorldGeography, TheColdNorthAndTheHotSouth) {
  int coldest_south = 0, hottest_north = kWorldSize + 1;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) {
      const int climate = ZoneClimate(Zone(x, y));
      if (climate < 0) coldest_south = std::max(coldest_south, y);
      if (climate > 0) hottest_north = std::min(hottest_north, y);
    }
  EXPECT_LT(coldest_south, hottest_north) << "every cold cell lies north of every hot one";
  // And the start of a career: Jasper in the meadows at the world's centre,
  // its gate walkable, the new breeder's ship on open water.
  EXPECT_EQ(World().At(251, 251).Text, "TOWN Jasper");
  EXPECT_EQ(Zone(251, 251), 1);
  EXPECT_TRUE(Walkable(251, 251));
  ASSERT_TRUE(Sailable(329, 356));
  const auto by_sea = Reach({{329, 356}}, Sailable);
  EXPECT_TRUE(by_sea[0]) << "the ship's harbour opens to the ocean";
}

TEST(WorldGeography, EveryTravelTextIsMetOnSomeBorder) {
  // The texts of the pairs that border on the map, crossing on foot.
  std::set<std::string> met;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) {
      if (!Walkable(x, y)) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        if (!WorldCells::Holds(nx, ny) || !Walkable(nx, ny)) continue;
        const int a = Zone(x, y), b = Zone(nx, ny);
        if (a == b || a == 0 || b == 0) continue;
        met.insert(std::string(ZoneChangeText(a, b)));
        met.insert(std::string(ZoneChangeText(b, a)));
      }
    }
  std::set<std::string> all;
  for (int a = 1; a <= kZoneCount; ++a)
    for (int b = 1; b <= kZoneCount; ++b)
      if (!ZoneChangeText(a, b).empty()) all.insert(std::string(ZoneChangeText(a, b)));
  ASSERT_FALSE(all.empty());
  for (const std::string& text : all) EXPECT_TRUE(met.contains(text)) << text;
}

TEST(WorldGeography, EveryZoneIsWithinReachOnFootOrByShip) {
  // On foot from Jasper; by ship over all the open water; ashore wherever
  // the ship can lie beside walkable land. A zone counts as reached when a
  // cell of it is reached or lies next to one (the water a line is cast on).
  std::vector<std::pair<int, int>> starts = {{251, 251}};
  const auto sea = Reach({{329, 356}}, Sailable);
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (sea[static_cast<std::size_t>((y - 1) * kWorldSize + x - 1)])
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          if (WorldCells::Holds(x + dx, y + dy) && !Sailable(x + dx, y + dy) &&
              Walkable(x + dx, y + dy))
            starts.push_back({x + dx, y + dy});
  const auto land = Reach(starts, Walkable);
  std::set<int> reached;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) {
      const auto i = static_cast<std::size_t>((y - 1) * kWorldSize + x - 1);
      if (!land[i] && !sea[i]) continue;
      reached.insert(Zone(x, y));
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (WorldCells::Holds(x + dx, y + dy)) reached.insert(Zone(x + dx, y + dy));
    }
  std::set<int> on_map;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) on_map.insert(Zone(x, y));
  for (int zone : on_map) EXPECT_TRUE(reached.contains(zone)) << "zone " << zone;
  // Jasper's own country, the first square a map opens, is walkable from
  // the gate without a boat: most of its land cells are reached.
  int square_land = 0, square_reached = 0;
  for (int y = 226; y <= 275; ++y)
    for (int x = 226; x <= 275; ++x)
      if (Walkable(x, y)) {
        ++square_land;
        square_reached += land[static_cast<std::size_t>((y - 1) * kWorldSize + x - 1)];
      }
  EXPECT_EQ(square_reached, square_land);
}

// The map level a breeder holds on the way to each town, and whether the
// town lies over the sea. Every town of the world map needs a row; a new
// town fails the test until it has one.
struct TownReach {
  std::string_view name;
  int map_level;
  bool by_sea;
};
constexpr TownReach kTownReach[] = {
    {"Jasper", 0, false},      // a new career starts at its gate
    {"Coppermead", 2, false},  // the mayor of Jasper gives the second map
    {"Hoarby", 5, false},     {"Ochreby", 5, false},
    {"Sallowen", 6, true},  // the ferry or the own ship from Ochreby
};

// The square a breeder of this map level may walk or sail: 251 - 25L to
// 250 + 25L on both axes.
bool WithinLevel(int level, int x, int y) {
  const int low = 251 - 25 * level, high = 250 + 25 * level;
  return x >= low && x <= high && y >= low && y <= high;
}

std::vector<std::pair<std::string, std::pair<int, int>>> WorldTowns() {
  std::vector<std::pair<std::string, std::pair<int, int>>> towns;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (testing::IsTownGate(x, y)) towns.push_back({World().At(x, y).Text.substr(5), {x, y}});
  return towns;
}

std::size_t CellIndex(int x, int y) {
  return static_cast<std::size_t>((y - 1) * kWorldSize + x - 1);
}

// On foot from Jasper's gate within the level's square.
std::vector<bool> OnFoot(int level) {
  return Reach({{251, 251}},
               [&](int x, int y) { return WithinLevel(level, x, y) && Walkable(x, y); });
}

// Aboard from the ship's cell within the square, then ashore from any cell
// beside the water it reaches.
std::vector<bool> BySea(int level) {
  if (!WithinLevel(level, 329, 356)) return std::vector<bool>(kWorldSize * kWorldSize, false);
  const auto sea =
      Reach({{329, 356}}, [&](int x, int y) { return WithinLevel(level, x, y) && Sailable(x, y); });
  std::vector<std::pair<int, int>> shore;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x)
      if (sea[CellIndex(x, y)])
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          if (WorldCells::Holds(x + dx, y + dy) && WithinLevel(level, x + dx, y + dy) &&
              Walkable(x + dx, y + dy))
            shore.push_back({x + dx, y + dy});
  auto land =
      Reach(shore, [&](int x, int y) { return WithinLevel(level, x, y) && Walkable(x, y); });
  for (auto [x, y] : shore) land[CellIndex(x, y)] = true;
  return land;
}

TEST(WorldGeography, EveryTownIsReachedAtTheMapLevelTheContentGivesBeforeIt) {
  // The walks themselves: the ship's dock is first reached at map level 5,
  // the first map's square is no farther on foot than its edge.
  EXPECT_TRUE(BySea(5)[CellIndex(326, 346)]);
  EXPECT_FALSE(BySea(4)[CellIndex(326, 346)]);
  EXPECT_FALSE(OnFoot(1)[CellIndex(275, 276)]);
  const auto towns = WorldTowns();
  ASSERT_FALSE(towns.empty());
  const auto on_foot_anywhere = OnFoot(10);
  for (const auto& [name, cell] : towns) {
    SCOPED_TRACE(name);
    const auto [x, y] = cell;
    const TownReach* reach = nullptr;
    for (const TownReach& row : kTownReach)
      if (row.name == name) reach = &row;
    ASSERT_NE(reach, nullptr) << "the town has no row in kTownReach";
    if (name == "Jasper") {
      EXPECT_EQ(cell, (std::pair{251, 251}));
      continue;
    }
    if (reach->by_sea) {
      EXPECT_TRUE(BySea(reach->map_level)[CellIndex(x, y)])
          << "not reached by sea at map level " << reach->map_level;
      EXPECT_FALSE(on_foot_anywhere[CellIndex(x, y)]) << "a sea town reached on foot";
    } else {
      EXPECT_TRUE(OnFoot(reach->map_level)[CellIndex(x, y)])
          << "not reached on foot at map level " << reach->map_level;
    }
  }
  for (const TownReach& row : kTownReach)
    EXPECT_TRUE(std::any_of(towns.begin(), towns.end(),
                            [&](const auto& town) { return town.first == row.name; }))
        << row.name << " has a row but no TOWN cell";
}

}  // namespace
}  // namespace kv
