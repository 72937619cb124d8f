// The two rooms of the Lantern Inn as the verbs play them: each has its
// start cell, the stairs of each land on a walkable cell of the other, and
// the door and the lever flip between tiles that are the door and the lever.

#include <gtest/gtest.h>

#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "script/command_line.h"
#include "town_tiles.h"

namespace kv {
namespace {

using datagen::TownPiece;
using datagen::TownTile;
using testing::BuiltData;

TownMapFile Room(const char* name) {
  return ReadTownMapFile(BuiltData(), TownMapPath(name));
}

// The cell "STEPS <room>,x,y" of a cell text lands on.
struct Landing {
  std::string room;
  int x = 0;
  int y = 0;
};

std::vector<Landing> StepsOf(const TownMapFile& map) {
  std::vector<Landing> out;
  for (const MapCell& cell : map.cells.Cells()) {
    const std::size_t at = cell.Text.find("STEPS ");
    if (at == std::string::npos) continue;
    std::string rest = cell.Text.substr(at + 6);
    out.push_back({TrimSpaces(PopToken(rest, ",")), WholeNumber(rest),
                   WholeNumberAfter(rest, FieldSeparator::FirstComma)});
  }
  return out;
}

TEST(InnMaps, StairsLeadBothWaysOntoFloor) {
  for (const char* name : {"Inn", "InnBackRoom"}) {
    SCOPED_TRACE(name);
    const TownMapFile map = Room(name);
    int starts = 0;
    for (const MapCell& cell : map.cells.Cells()) starts += cell.Text.rfind("START", 0) == 0;
    EXPECT_EQ(starts, 1);
    const std::vector<Landing> steps = StepsOf(map);
    ASSERT_EQ(steps.size(), 1u);
    const TownMapFile other = Room(steps[0].room.c_str());
    EXPECT_NE(steps[0].room, name);
    EXPECT_FALSE(IsTownTileBlocked(other.cells.At(steps[0].x, steps[0].y).Tile));
  }
}

TEST(InnMaps, TheDoorAndTheLeverFlipBetweenTheirOwnPieces) {
  const TownMapFile inn = Room("Inn");
  const MapCell& door = inn.cells.At(32, 23);
  EXPECT_EQ(door.Tile, TownTile(TownPiece::DoorShut));
  EXPECT_EQ(door.Text, "DOOR " + std::to_string(TownTile(TownPiece::DoorShut)) + "/" +
                           std::to_string(TownTile(TownPiece::DoorOpen)));
  EXPECT_TRUE(IsTownTileBlocked(TownTile(TownPiece::DoorShut)));
  EXPECT_FALSE(IsTownTileBlocked(TownTile(TownPiece::DoorOpen)));
  const MapCell& lever = inn.cells.At(30, 23);
  EXPECT_EQ(lever.Tile, TownTile(TownPiece::LeverLeft));
  EXPECT_EQ(lever.Text, "TOGGLE 30,23:" + std::to_string(TownTile(TownPiece::LeverLeft)) + "/" +
                            std::to_string(TownTile(TownPiece::LeverRight)));
}

}  // namespace
}  // namespace kv
