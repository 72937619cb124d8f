// What a breeder told to go north to Hoarby hears on the way: in Coppermead
// where Maddock and Daughter, who sell the maps north, stand (and the
// words match the town's map), and out on the road north, where each map
// ends, who sells the next one, said only to a breeder who lacks it.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "run_script_tool.h"
#include "testing/careers_fixture.h"
#include "tool_run_output.h"
#include "util/data_path.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

const DataFolder& NorthData() {
  static const DataFolder folder(KV_DATA_DIR);
  return folder;
}

bool SaysAnything(const ToolRun& run) {
  for (const char* shown : {"SPEECH ", "SIGN ", "MESSAGE "})
    if (Holds(run, std::string("\n  ") + shown)) return true;
  return false;
}

struct WayNorth : ::testing::Test {
  // Rue, in the Silver chapter, holding the maps up to the level given.
  void Prepare(int map_level, const std::string& map, int x, int y) {
    fs::remove_all(gmdat);
    fs::create_directories(gmdat / "sdf");
    CareerRecords careers = NamedCareers({"", "Rue"});
    ViduzirRecord& rue = careers[2];
    rue.Portrait = 1;
    rue.MapLevel = static_cast<std::int16_t>(map_level);
    rue.Flags = "|LETTER_ANSWERED|BEAT_431|ARC_SILVER|";
    for (int level = 1; level <= map_level; ++level)
      rue.Flags += "GOT_MAP_" + std::to_string(level) + "|";
    rue.MapName = map;
    if (map == "World") {
      rue.WorldX = static_cast<std::int16_t>(x), rue.WorldY = static_cast<std::int16_t>(y);
    } else {
      rue.TownX = static_cast<std::int16_t>(x), rue.TownY = static_cast<std::int16_t>(y);
    }
    WriteCareers(gmdat, careers);
  }
  ToolRun Run(const std::string& what) {
    return RunTool((gmdat / "sdf" / "Career.dat").string() + " --slot 2 " + what + " --seed 1");
  }
  fs::path gmdat = fs::path(KV_TEST_OUTPUT_DIR) / "way_north" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() / "gmdat";
};

struct Bounds {
  int left = kTownSize, top = kTownSize, right = 1, bottom = 1;
};

// Coppermead's square: the cells of the ground the reeve stands on, joined
// to his.
Bounds SquareAround(const TownCells& town, int x, int y) {
  const int ground = town.At(x, y).Tile;
  std::set<std::pair<int, int>> seen{{x, y}};
  std::deque<std::pair<int, int>> open{{x, y}};
  Bounds box;
  while (!open.empty()) {
    const auto [cx, cy] = open.front();
    open.pop_front();
    box = {std::min(box.left, cx), std::min(box.top, cy), std::max(box.right, cx),
           std::max(box.bottom, cy)};
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = cx + dx, ny = cy + dy;
      if (TownCells::Holds(nx, ny) && town.At(nx, ny).Tile == ground &&
          seen.insert({nx, ny}).second)
        open.emplace_back(nx, ny);
    }
  }
  return box;
}

std::pair<int, int> FirstCellSaying(const TownCells& town, const std::string& words) {
  for (int y = 1; y <= kTownSize; ++y)
    for (int x = 1; x <= kTownSize; ++x)
      if (town.At(x, y).Text.rfind(words, 0) == 0) return {x, y};
  return {0, 0};
}

TEST_F(WayNorth, CoppermeadSaysWhereMaddockAndDaughterStandAndItIsSo) {
  const TownCells town = ReadTownMapFile(NorthData(), TownMapPath("Coppermead")).cells;
  const auto [door_x, door_y] = FirstCellSaying(town, "STEPS CoppermeadMaps,");
  ASSERT_GT(door_x, 0);

  // The reeve, asked in the Silver chapter: the shop north-west of the
  // square, its door north of the square's top row and west of its middle.
  constexpr int kReeveX = 27, kReeveY = 22;
  ASSERT_EQ(town.At(kReeveX, kReeveY).Npc, 300);
  Prepare(2, "Coppermead", kReeveX, kReeveY + 1);
  const ToolRun reeve = Run("--map Coppermead --talk 27,22");
  ASSERT_EQ(reeve.exit_code, 0) << reeve.output;
  EXPECT_TRUE(Holds(reeve, "Maddock and Daughter")) << reeve.output;
  EXPECT_TRUE(Holds(reeve, "north-west of the square")) << reeve.output;
  const Bounds square = SquareAround(town, kReeveX, kReeveY);
  EXPECT_LT(door_y, square.top);
  EXPECT_LT(door_x, (square.left + square.right) / 2);

  // The north lane's signpost: the shop down the lane on its west side.
  const auto [sign_x, sign_y] = FirstCellSaying(town, "SIGN North:");
  ASSERT_GT(sign_x, 0);
  const std::string& sign = town.At(sign_x, sign_y).Text;
  EXPECT_NE(sign.find("Maddock and Daughter"), std::string::npos) << sign;
  EXPECT_NE(sign.find("down this lane on its west side"), std::string::npos) << sign;
  EXPECT_GT(door_y, sign_y);
  EXPECT_LT(door_x, sign_x - 2) << "west of the lane the signpost stands beside";
}

// The cells where the road north from Coppermead crosses the north edge of
// the map of each level: on that row, a road tile carrying a text.
TEST_F(WayNorth, WhereTheRoadNorthLeavesAMapItSaysWhoSellsTheNextToWhoeverLacksIt) {
  const WorldCells world = ReadWorldMapFile(NorthData());
  for (const int level : {2, 3, 4}) {
    SCOPED_TRACE("map level " + std::to_string(level));
    const int edge = 251 - 25 * level;
    int crossings = 0;
    for (int x = 290; x <= 250 + 25 * level; ++x) {
      const MapCell& cell = world.At(x, edge);
      if (!IsWorldRoadTile(cell.Tile) || cell.Text.empty()) continue;
      ++crossings;
      SCOPED_TRACE(cell.Text);
      const std::string line = " --line '" + cell.Text + "'";
      Prepare(level, "World", x, edge);
      const ToolRun lacking = Run(line);
      ASSERT_EQ(lacking.exit_code, 0) << lacking.output;
      EXPECT_TRUE(Holds(lacking, "Maddock and Daughter in Coppermead")) << lacking.output;
      EXPECT_TRUE(Holds(lacking, "north-west of the square")) << lacking.output;
      Prepare(level + 1, "World", x, edge);
      const ToolRun holding = Run(line);
      ASSERT_EQ(holding.exit_code, 0) << holding.output;
      EXPECT_FALSE(SaysAnything(holding)) << holding.output;
    }
    EXPECT_EQ(crossings, 1);
  }
}

}  // namespace
}  // namespace kv::testing
