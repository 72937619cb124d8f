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
#include "table_text.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataLines;

using testing::Upper;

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

// Cobbleburr, the town loop's test map: tall pieces through the key list,
// a yard made dark through its gate with the three kinds of lamp inside, a
// torch, a signpost, a cell that speaks, characters facing down and ways
// out on three edges.
TEST(TownMaps, CobbleburrHasWhatTheTownLoopShows) {
  const TownMapFile map = ReadTownMapFile(BuiltData(), TownMapPath("Cobbleburr"));
  std::set<int> tall;
  for (const std::string& line : DataLines("gmdat\\pxl\\tls\\Default\\Key.dat"))
    tall.insert(std::stoi(line.substr(0, line.find(':'))));
  std::set<int> yard_lamps;
  int tall_cells = 0, characters = 0;
  std::set<std::string> texts;
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x) {
      const MapCell& cell = map.cells.At(x, y);
      tall_cells += tall.count(cell.Tile) > 0;
      const bool in_yard = x > 5 && x < 20 && y > 5 && y < 18;
      if (in_yard && TileLightColour(cell.Tile) > 0) yard_lamps.insert(cell.Tile);
      if (cell.Npc > 0) {
        ++characters;
        EXPECT_TRUE(BuiltData().Exists("gmdat\\npc\\" + std::to_string(cell.Npc) + ".dat"));
      }
      if (!cell.Text.empty())
        texts.insert(std::to_string(x) + "," + std::to_string(y) + " " + cell.Text);
    }
  EXPECT_GT(tall_cells, 20);
  EXPECT_EQ(yard_lamps, (std::set<int>{141, 143, 144}));
  EXPECT_EQ(characters, 3);
  for (const char* text : {"12,17 TRIGGER FLAG Darkness", "12,19 TRIGGER UNFLAG Darkness",
                           "15,16 TRIGGER FLAG Torchlight", "25,45 START UP"})
    EXPECT_EQ(texts.count(text), 1u) << text;
  // The yard's only way in is its gate at (12, 18).
  for (int x = 5; x <= 20; ++x)
    for (const int y : {5, 18})
      EXPECT_EQ(IsTownTileBlocked(map.cells.At(x, y).Tile), x != 12 || y == 5) << x << "," << y;
  for (int y = 5; y <= 18; ++y)
    for (const int x : {5, 20})
      EXPECT_TRUE(IsTownTileBlocked(map.cells.At(x, y).Tile)) << x << "," << y;
  const MapCell& signpost = map.cells.At(26, 30);
  EXPECT_TRUE(tall.count(signpost.Tile));
  EXPECT_EQ(signpost.Text.rfind("SIGN ", 0), 0u);
  EXPECT_EQ(map.cells.At(25, 40).Text.rfind("TRIGGER SIGN ", 0), 0u);
  for (const auto& [x, y] : {std::pair{1, 25}, {50, 25}, {25, 50}})
    EXPECT_FALSE(IsTownTileBlocked(map.cells.At(x, y).Tile)) << x << "," << y;
  const std::vector<std::string> towns = Towns();
  EXPECT_NE(std::find(towns.begin(), towns.end(), "Cobbleburr"), towns.end());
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
