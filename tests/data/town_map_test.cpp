// The town maps as the town loop plays them: the cells a career starts on
// and arrives at, the doors and the ways out all reachable, and nothing in
// a cell that would send the game after a file it does not have.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/rarity_table.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "script/content_check.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataLines;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::vector<std::string> Towns() {
  return ListedTowns(DataLines(std::string(kTownListPath)));
}

TEST(TownMaps, JasperGreetsANewCareer) {
  const TownMapFile jasper = ReadTownMapFile(BuiltData(), TownMapPath("Jasper"));
  EXPECT_EQ(jasper.title.substr(0, 6), "Jasper");
  EXPECT_EQ(jasper.title.size(), kTownTitleLength);
  ASSERT_GT(jasper.music, 0);
  EXPECT_TRUE(BuiltData().Exists("gmdat\\thm\\" + std::to_string(jasper.music) + ".dat"));
  // A new career is put on town cell (26, 22).
  EXPECT_FALSE(IsTownTileBlocked(jasper.cells.At(26, 22).Tile));
}

TEST(TownMaps, GrassmeresTallGrassMeetsTheMeadowsKibbix) {
  const TownMapFile map = ReadTownMapFile(BuiltData(), TownMapPath("Grassmere"));
  int grass = 0;
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x) {
      const MapCell& cell = map.cells.At(x, y);
      if (cell.Text != "TRIGGER KIBBIX 1") continue;
      ++grass;
      EXPECT_FALSE(IsTownTileBlocked(cell.Tile)) << x << "," << y;
    }
  EXPECT_GT(grass, 50);
  EXPECT_FALSE(IsNoWildlifeZone(1));
  const std::vector<std::string> towns = Towns();
  EXPECT_NE(std::find(towns.begin(), towns.end(), "Grassmere"), towns.end());
}

TEST(TownMaps, StartDoorsAndWaysOutAreReachable) {
  for (const std::string& town : Towns()) {
    SCOPED_TRACE(town);
    const TownMapFile map = ReadTownMapFile(BuiltData(), TownMapPath(town));
    auto walkable = [&](int x, int y) {
      return !IsTownTileBlocked(map.cells.At(x, y).Tile) && map.cells.At(x, y).Npc <= 0;
    };
    // The town loop takes the last START cell in its scan.
    int sx = 0, sy = 0;
    for (int y = 1; y <= kTownSize; ++y)
      for (int x = 1; x <= kTownSize; ++x)
        if (Upper(map.cells.At(x, y).Text).rfind("START", 0) == 0) sx = x, sy = y;
    ASSERT_GT(sx, 0) << "a start cell";
    // The start tile itself is a content rule (CheckContentRules).
    ASSERT_LE(map.cells.At(sx, sy).Npc, 0) << "nobody stands on the start cell";
    std::vector<bool> seen(kTownSize * kTownSize, false);
    std::vector<std::pair<int, int>> queue = {{sx, sy}};
    seen[static_cast<std::size_t>((sy - 1) * kTownSize + sx - 1)] = true;
    for (std::size_t k = 0; k < queue.size(); ++k)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int x = queue[k].first + dx, y = queue[k].second + dy;
        if (!TownCells::Holds(x, y) || !walkable(x, y)) continue;
        const auto i = static_cast<std::size_t>((y - 1) * kTownSize + x - 1);
        if (!seen[i]) seen[i] = true, queue.push_back({x, y});
      }
    auto reached = [&](int x, int y) {
      return bool(seen[static_cast<std::size_t>((y - 1) * kTownSize + x - 1)]);
    };
    if (Upper(town) == "JASPER") {
      EXPECT_TRUE(reached(26, 22));
    }
    // Every cell with something to say can be faced from a reachable cell.
    int ways_out = 0;
    for (int y = 1; y <= kTownSize; ++y)
      for (int x = 1; x <= kTownSize; ++x) {
        // A walled interior's way out is a reachable trigger to another map.
        const std::string text = Upper(map.cells.At(x, y).Text);
        const bool edge = x == 1 || y == 1 || x == kTownSize || y == kTownSize;
        const bool door = text.rfind("TRIGGER STEPS ", 0) == 0 || text == "TRIGGER LEAVETOWN";
        if ((edge || door) && reached(x, y)) ++ways_out;
        if (map.cells.At(x, y).Text.empty() || walkable(x, y)) continue;
        bool faced = false;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          faced = faced || (TownCells::Holds(x + dx, y + dy) && reached(x + dx, y + dy));
        EXPECT_TRUE(faced) << "nobody can reach the cell " << x << "," << y << ": "
                           << map.cells.At(x, y).Text;
      }
    EXPECT_GT(ways_out, 0) << "a way out of town";
  }
}

// Characters with their files, SCRIPT targets that exist, and the other
// rules of the script check, on every map and script of the data set.
TEST(TownMaps, ScriptsAndCellTextsPassTheContentCheck) {
  std::vector<std::string> errors;
  for (const ContentFinding& finding : CheckScriptContent(BuiltData()))
    if (finding.level == ContentFinding::Level::Error)
      errors.push_back(finding.where + ": " + finding.what);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
}  // namespace kv
