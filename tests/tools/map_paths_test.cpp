/*
 * Checks the walking helpers in two layers. Small text maps are turned into a WalkQuery, whose
 * callbacks read the drawing back while FirstStepTowards searches for a goal. The passability
 * rules for town and world cells are then tried directly on hand-filled grids, with tile numbers
 * looked up from the tile tables rather than written in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_paths.h"
#include "model/world_tables/tile_tables.h"

namespace kv {
namespace {

// A small map drawn as text: '#' a wall, 'G' a goal, 'S' the start.
struct Sketch {
  // Needs at least one row, all as long as the first, since the width is taken from rows[0].
  std::vector<std::string> rows;

  WalkQuery Query() const {
    WalkQuery q;
    q.width = static_cast<int>(rows[0].size());
    q.height = static_cast<int>(rows.size());
    for (int y = 1; y <= q.height; ++y)
      for (int x = 1; x <= q.width; ++x)
        if (At({x, y}) == 'S') q.from = {x, y};
    // Both callbacks hold this sketch's address, so the Sketch must outlive the query made from
    // it.
    q.passable = [this](Cell c) { return At(c) != '#'; };
    q.goal = [this](Cell c) { return At(c) == 'G'; };
    return q;
  }
  // Cells count from 1 and the strings from 0: in "S.#G" the goal is cell {4, 1}, read at
  // rows[0][3]. Bounds are not checked here.
  char At(Cell c) const {
    return rows[static_cast<std::size_t>(c.y - 1)][static_cast<std::size_t>(c.x - 1)];
  }
};

TEST(MapPaths, TheFirstStepOfAShortestWalkGoesRoundWalls) {
  const struct {
    std::vector<std::string> rows;
    int dx, dy;
  } cases[] = {
      {{"S.G"}, 1, 0},
      // Round the wall: of two ways as short, the upper.
      {{"....", "S#G.", "...."}, 0, -1},
      {{"#####", "S.#G.", "#...#"}, 1, 0},
      // A goal behind a wall (a door) is stepped into from beside it.
      {{"S", "G"}, 0, 1},
      {{"G.S"}, -1, 0},
  };
  for (const auto& c : cases) {
    const Sketch sketch{c.rows};
    const std::optional<MapStep> step = FirstStepTowards(sketch.Query());
    ASSERT_TRUE(step.has_value()) << c.rows[0];
    EXPECT_EQ(step->dx, c.dx) << c.rows[0];
    EXPECT_EQ(step->dy, c.dy) << c.rows[0];
  }
}

TEST(MapPaths, AGoalWalledOffGivesNoStepAndOneUnderfootNoMove) {
  const Sketch walled{{"S.#G"}};
  EXPECT_FALSE(FirstStepTowards(walled.Query()).has_value());
  Sketch here{{"S."}};
  WalkQuery q = here.Query();
  // Puts the goal on the start cell itself. The answer is then a step of 0, 0, distinct from the
  // empty result for an unreachable goal.
  q.goal = [](Cell c) { return c == Cell{1, 1}; };
  const std::optional<MapStep> step = FirstStepTowards(q);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->dx, 0);
  EXPECT_EQ(step->dy, 0);
}

TEST(MapPaths, ATownWalkKeepsOffWallsCharactersAndTriggers) {
  TownCells town;
  int blocked = 0, open = 0;
  // Zero means not found yet, so the search begins at tile 1 and keeps the first of each sort.
  for (int t = 1; t < 500; ++t) {
    if (blocked == 0 && IsTownTileBlocked(t)) blocked = t;
    if (open == 0 && !IsTownTileBlocked(t)) open = t;
  }
  ASSERT_NE(blocked, 0);
  ASSERT_NE(open, 0);
  // All five cells start on open ground, so each refusal below comes from the one thing then added
  // to that cell.
  for (int x = 1; x <= 5; ++x) town.At(x, 1).Tile = static_cast<std::int16_t>(open);
  town.At(2, 1).Tile = static_cast<std::int16_t>(blocked);
  town.At(3, 1).Npc = 204;
  town.At(4, 1).Text = "TRIGGER STEPS Jasper,26,19";
  town.At(5, 1).Text = "START UP";
  EXPECT_TRUE(TownCellPassable(town, {1, 1}));
  EXPECT_FALSE(TownCellPassable(town, {2, 1}));
  EXPECT_FALSE(TownCellPassable(town, {3, 1}));
  EXPECT_FALSE(TownCellPassable(town, {4, 1}));
  EXPECT_TRUE(TownCellPassable(town, {5, 1}));
  EXPECT_FALSE(TownCellPassable(town, {0, 1}));
  // An encounter's trigger (a pier) is crossed only when no other way is;
  // a door's never.
  town.At(1, 1).Text = "TRIGGER KIBBIX 50";
  EXPECT_FALSE(TownCellPassable(town, {1, 1}));
  EXPECT_TRUE(TownCellPassable(town, {1, 1}, true));
  EXPECT_FALSE(TownCellPassable(town, {4, 1}, true));
}

TEST(MapPaths, AWorldWalkStaysInsideTheMapsEdgesAndOffPlaces) {
  WorldCells world;
  int open = 0;
  for (int t = 1; t < 2000 && open == 0; ++t)
    if (IsLandTile(t) && !IsWorldTileBlocked(t)) open = t;
  ASSERT_NE(open, 0);
  // With open land everywhere, the refusals at 225 and 276 can come only from level 1's edges.
  for (MapCell& cell : world.Cells()) cell.Tile = static_cast<std::int16_t>(open);
  // Level 1 shows 226 to 275 both ways.
  EXPECT_TRUE(WorldCellPassable(world, 1, {226, 251}));
  EXPECT_FALSE(WorldCellPassable(world, 1, {225, 251}));
  EXPECT_FALSE(WorldCellPassable(world, 1, {251, 276}));
  EXPECT_TRUE(WorldCellPassable(world, 2, {251, 276}));
  world.At(260, 251).Text = "TOWN Jasper";
  EXPECT_FALSE(WorldCellPassable(world, 1, {260, 251}));
}

}  // namespace
}  // namespace kv
