// The files the loading sequence opens, walked in its order, each checked
// to be there and to read as the game reads it; and the world and town the
// game builds its rarity classes from.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "breeds/breed_names.h"
#include "built_world.h"
#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/model_state.h"
#include "model/world_state.h"
#include "model/world_tables/rarity_table.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/wild_population.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "table_text.h"
#include "ui/graphics_paths.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataLines;
using testing::DataPicture;

using testing::Trim;

using testing::World;

TEST(LoadingSequenceFiles, EveryFileOpenedWhileLoadingIsThereAndReads) {
  // In the order the loading sequence opens them.
  EXPECT_FALSE(DataLines("gmdat\\esc\\udt\\Update.dat").empty());
  EXPECT_NO_THROW(ReadWorldMapFile(BuiltData()));
  EXPECT_FALSE(DataLines("gmdat\\str\\tasks.dat").empty());
  const std::vector<std::string> towns = ListedTowns(DataLines(std::string(kTownListPath)));
  ASSERT_FALSE(towns.empty());
  for (const std::string& town : towns) {
    SCOPED_TRACE(town);
    EXPECT_NO_THROW(ReadTownMapFile(BuiltData(), TownMapPath(town)));
  }
  EXPECT_FALSE(DataLines("gmdat\\str\\Moves.dat").empty());
  EXPECT_FALSE(DataLines("gmdat\\str\\Talents.dat").empty());

  // The eleven pictures, at the paths the game's defaults give, each at
  // least as large as the layout its readers address.
  const GraphicsPaths paths;
  struct Sheet {
    std::string path;
    int width, height;
  };
  const Sheet sheets[] = {
      {paths.NPCSprites, 8 * 41 - 1, 82 + 81},
      {paths.NPCPortraitFile, 101 * 8 - 1, 100},
      {paths.PlayerPortraitFile, 2 * 101 - 1, 2 * 101 - 1},
      {paths.ViduzirSprites, 10 * 41 - 1, 91 + 90},
      {paths.LocalATiles, 8 * 41 - 1, (1631 + 7) / 8 * 41 - 1},
      {paths.LocalBTiles, 8 * 41 - 1, 81 + 80},
      {paths.PlayerSprites, 33 * 41 - 1, 7 * 41 + 40},
      {paths.VavudodSprites, 30 * 41 - 1, 41 + 40},
      {paths.WorldTiles, 16 * 11 - 1, (558 + 15) / 16 * 11 - 1},
      {paths.WorldPlayerSprites, 60 * 11 - 1, 11 + 10},
      {"gmdat\\pxl\\scr\\Title.dat", 640, 4 * 480},
  };
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE(sheet.path);
    const Surface picture = DataPicture(sheet.path);
    EXPECT_GE(picture.width(), sheet.width);
    EXPECT_GE(picture.height(), sheet.height);
  }

  // The tile key: "A:B" lines, each A a town tile once, each B a picture of
  // the B sheet.
  const Surface b_tiles = DataPicture(paths.LocalBTiles);
  const int b_count = (b_tiles.height() / 162) * 8;
  std::set<int> keyed;
  const auto key = DataLines(paths.TileKeyFile);
  ASSERT_FALSE(key.empty());
  for (const std::string& raw : key) {
    SCOPED_TRACE(raw);
    const std::string line = Trim(raw);
    const auto colon = line.find(':');
    ASSERT_NE(colon, std::string::npos);
    const int a = std::stoi(line.substr(0, colon)), b = std::stoi(line.substr(colon + 1));
    EXPECT_EQ(line, std::to_string(a) + ":" + std::to_string(b));
    EXPECT_TRUE(keyed.insert(a).second) << "a tile keyed twice";
    EXPECT_GE(b, 1);
    EXPECT_LE(b, b_count);
  }
}

TEST(LoadingSequenceFiles, RarityClassesOfTheGeneratedWorldAndTowns) {
  ModelState model;
  WorldState world;
  world.WorldGrid = World();
  BuildRarityTable(model, world, BuiltData(), 12);
  std::map<int, int> sizes;
  for (std::int16_t c : model.RarityClass) ++sizes[c];
  const std::map<int, int> expected = {{1, 40}, {2, 36}, {3, 34}, {4, 30},  {5, 27}, {6, 23},
                                       {7, 20}, {8, 17}, {9, 13}, {10, 10}, {11, 7}, {12, 4}};
  EXPECT_EQ(sizes, expected);
  // Jasper's meadows are the widest country of the world, so the first
  // stages of the lineages met there are among the commonest breeds.
  for (const LineageWeight& lineage : ZonePopulation(1)) {
    const int first_stage = BreedIdByName(lineage.name);
    ASSERT_LE(first_stage, kBreedCount) << lineage.name;
    EXPECT_LE(model.RarityClass[static_cast<std::size_t>(first_stage - 1)], 3) << lineage.name;
  }
}

TEST(LoadingSequenceFiles, EveryZoneWithWildKibbixLiesOnTheWorldMap) {
  std::set<int> on_map;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) on_map.insert(ZoneAtCell(World(), x, y));
  for (int zone = 1; zone <= kZoneCount; ++zone)
    if (!ZonePopulation(zone).empty()) {
      EXPECT_TRUE(on_map.contains(zone)) << "zone " << zone;
    }
}

}  // namespace
}  // namespace kv
