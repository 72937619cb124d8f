/*
 * Checks the fixed tables that say how a map tile behaves: land or not, blocked or free, what a
 * footstep on it sounds like and what light it gives. NumberSet reads lists of numbers and ranges
 * from text. The tile tests probe values on and just beside the edges of listed ranges, where a
 * slip by one would show.
 */
#include <gtest/gtest.h>

#include "model/world_tables/number_set.h"
#include "model/world_tables/tile_tables.h"
#include "util/game_error.h"

namespace kv {
namespace {

TEST(NumberSet, ReadsNumbersAndRangesAndRefusesFaults) {
  // The ranges 20-23 and 21-25 overlap, and 5 comes late; Members still gives each number once, in
  // rising order.
  const NumberSet set = NumberSet::Parse("2, 11, 20-23, 5, 21-25");
  EXPECT_EQ(set.Members(), (std::vector<int>{2, 5, 11, 20, 21, 22, 23, 24, 25}));
  for (int n : {2, 5, 11, 20, 23, 25}) EXPECT_TRUE(set.Contains(n)) << n;
  for (int n : {-1, 0, 1, 3, 19, 26}) EXPECT_FALSE(set.Contains(n)) << n;
  // Refused in turn: nothing at all, a gap between commas, a range running backwards, an open
  // range, a word, and two numbers without a comma.
  for (const char* bad : {"", "1,,2", "3-1", "1-", "x", "4 5"}) {
    EXPECT_THROW(NumberSet::Parse(bad), GameError) << bad;
  }
}

TEST(TileTables, WorldTilesAtTheEdgesOfTheirLists) {
  for (int tile : {47, 48, 471, 474}) EXPECT_FALSE(IsLandTile(tile)) << tile;
  // Tile 0 counts as land here although it is blocked below, so one answer cannot stand in for the
  // other.
  for (int tile : {46, 49, 470, 475, 0, -1}) EXPECT_TRUE(IsLandTile(tile)) << tile;
  for (int tile : {0, 6, 39, 457, 462, 539, 556, 558, 47, 474}) {
    EXPECT_TRUE(IsWorldTileBlocked(tile)) << tile;
  }
  for (int tile : {1, 7, 40, 456, 463, 540, 544, 557, -1, 32767}) {
    EXPECT_FALSE(IsWorldTileBlocked(tile)) << tile;
  }
}

// The default is the reverse of the world map's: -1 and 32767 are free there but blocked in a
// town, because a town tile must be listed to be walked on.
TEST(TileTables, TownTilesBlockUnlessListedWalkable) {
  for (int tile : {118, 132, 2, 1631, 1541}) EXPECT_FALSE(IsTownTileBlocked(tile)) << tile;
  for (int tile : {117, 133, 0, -1, 1632, -32768, 32767}) {
    EXPECT_TRUE(IsTownTileBlocked(tile)) << tile;
  }
}

TEST(TileTables, FootstepSurfaceByTileDirectionAndVariant) {
  struct Case {
    int tile, direction, variant;
    const char* expected;
  };
  // The variant is put after the surface name, so a tile without a surface gives the bare number.
  // Tile 11 has no surface off directions 1 to 4, whereas 261 falls back to Wood and 1442 to
  // Water.
  const Case cases[] = {
      {11, 1, 1, "Wood1"},    {11, 3, 2, "Grass2"},   {11, 4, 1, "Wood1"},
      {11, 0, 1, "1"},        {11, 5, 2, "2"},  // paired edges: no surface off 1..4
      {261, 3, 1, "Carpet1"}, {261, 1, 1, "Wood1"},   {261, 0, 2, "Wood2"},
      {1442, 4, 1, "Water1"}, {1442, 2, 1, "Stone1"}, {1442, 9, 1, "Water1"},
      {1441, 3, 2, "Stone2"}, {553, 1, 1, "Carpet1"}, {555, 1, 1, "Stone1"},
      {5, 1, 2, "2"},         {118, 1, 1, "1"},       {1102, 2, 1, "1"},
      {53, 1, 1, "Stone1"},   {1003, 2, 2, "Stone2"}, {73, 1, 1, "CarpetStone1"},
      {963, 1, 1, "Metal1"},  {1127, 1, 1, "Swamp1"}, {1334, 1, 2, "Snow2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FootstepSurface(c.tile, c.direction, c.variant), c.expected)
        << c.tile << " dir " << c.direction;
  }
}

TEST(TileTables, LampColours) {
  EXPECT_EQ(TileLightColour(1329), TileLightColour(1330));
  // A colour is packed as first + 256 x second + 65536 x third, each part from 0 to 255. A tile
  // without a lamp gives 0.
  EXPECT_EQ(TileLightColour(1329), 240 + 256 * 240 + 65536 * 255);
  EXPECT_EQ(TileLightColour(378), 255 + 256 * 255 + 65536 * 255);
  EXPECT_EQ(TileLightColour(141), 255 + 256 * 255 + 65536 * 230);
  EXPECT_EQ(TileLightColour(1327), 235 + 256 * 255 + 65536 * 230);
  for (int tile : {142, 0, -5, 1333}) EXPECT_EQ(TileLightColour(tile), 0) << tile;
}

}  // namespace
}  // namespace kv
