#include "model/world_state.h"
#include "script_fixture.h"
#include "world/town_maps.h"

namespace kv::testing {
namespace {

struct MapFixture : ScriptFixture {
  MapFixture() {
    LoadTownMap(game, "Brindle");
    game.transcript.lines.clear();
  }
  MapCell& Cell(int x, int y) { return game.world.TownGrid.At(x, y); }
};

TEST(TileVerbs, ChangeFlipAndFillCells) {
  MapFixture f;
  f.Run("CHANGE 4,5:33");
  EXPECT_EQ(f.Cell(4, 5).Tile, 33);
  f.Run("UPDATE 4 , 5 : 34");
  EXPECT_EQ(f.Cell(4, 5).Tile, 34);

  // TOGGLE on a third tile sets a; then flips between a and b.
  f.Run("TOGGLE 4,5:40/41");
  EXPECT_EQ(f.Cell(4, 5).Tile, 40);
  f.Run("TOGGLE 4,5:40/41");
  EXPECT_EQ(f.Cell(4, 5).Tile, 41);

  // DOOR twice returns the trigger cell to its first tile, with a sound each.
  f.Cell(7, 8).Tile = 50;
  f.Run("DOOR 50/51", 7, 8);
  EXPECT_EQ(f.Cell(7, 8).Tile, 51);
  f.Run("DOOR 50/51", 7, 8);
  EXPECT_EQ(f.Cell(7, 8).Tile, 50);
  EXPECT_EQ(f.Lines("SOUND gmdat\\sfx\\msc\\door.dat").size(), 2u);
  EXPECT_EQ(f.Lines("REDRAW").size(), 4u);  // only TOGGLE and DOOR redraw

  f.Run("CHANGESELF 9", 7, 8);
  EXPECT_EQ(f.Cell(7, 8).Tile, 9);

  // One cell, and a start above the end gives none.
  const std::int16_t beside = f.Cell(11, 12).Tile;
  f.Run("BULKCHANGE 10,12,10,12:77");
  EXPECT_EQ(f.Cell(10, 12).Tile, 77);
  EXPECT_EQ(f.Cell(11, 12).Tile, beside);
  f.Run("BULKUPDATE 3,3,2,4:78");
  EXPECT_NE(f.Cell(3, 3).Tile, 78);
  f.Run("BULKUPDATE 1,1,2,3:79");
  for (int x = 1; x <= 2; ++x)
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(f.Cell(x, y).Tile, 79);
}

TEST(TextVerbs, KeepEverythingAfterTheFirstColon) {
  MapFixture f;
  f.Run("UPDATEEFFECT 6,7:SIGN Note: the well is dry.");
  EXPECT_EQ(f.Cell(6, 7).Text, "SIGN Note: the well is dry.");
  f.Run("UPDATESELFEFFECT TOWN World", 6, 7);
  EXPECT_EQ(f.Cell(6, 7).Text, "TOWN World");
  f.Run("BULKUPDATEEFFECT 2,2,3,2:SOUND door");
  EXPECT_EQ(f.Cell(2, 2).Text, "SOUND door");
  EXPECT_EQ(f.Cell(3, 2).Text, "SOUND door");
}

TEST(NpcAndTitleVerbs, PlaceACharacterAndNameTheTown) {
  MapFixture f;
  f.Run("UPDATENPC 30,31:100");
  EXPECT_EQ(f.Cell(30, 31).Npc, 100);
  EXPECT_EQ(f.game.world.NpcSpriteLayer[30][31], f.game.world.NpcSpriteLayer[25][20]);
  EXPECT_GT(f.game.world.NpcSpriteLayer[30][31], 0);
  f.Run("UPDATENPC 30,31:0");
  EXPECT_EQ(f.Cell(30, 31).Npc, 0);
  EXPECT_EQ(f.game.world.NpcSpriteLayer[30][31], 0);
  // A missing character is an error naming it, the cell left as it was.
  EXPECT_EQ(ErrorOf([&] { f.Run("UPDATENPC 30,31:9999"); }).failure(), Failure::FileNotFound);
  EXPECT_EQ(f.Cell(30, 31).Npc, 0);

  f.Run("UPDATEMAPNAME &PLAYERNAME&'s Rest");
  EXPECT_EQ(f.game.world.TownTitle, "Ada's Rest" + std::string(20, ' '));
  f.Run("UPDATEMAPNAME " + std::string(40, 'x'));
  EXPECT_EQ(f.game.world.TownTitle, std::string(30, 'x'));
}

TEST(GridVerbs, CellsOutsideTheTownAreScriptErrors) {
  MapFixture f;
  for (const char* line : {"CHANGE 0,5:3", "CHANGE 5,51:3", "UPDATEEFFECT 51,1:SIGN x",
                           "BULKCHANGE 49,49,51,49:3", "UPDATENPC 0,0:100"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ErrorOf([&] { f.Run(line); }).failure(), Failure::OutOfRange);
  }
  // A trigger outside the grid: a world cell or a screen.
  for (const char* line : {"CHANGESELF 3", "UPDATESELFEFFECT SIGN x", "DOOR 1/2"}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ErrorOf([&] { f.Run(line, 0, 0); }).failure(), Failure::OutOfRange);
  }
}

TEST(RedrawVerbs, OnlyREDRAWShowsTheFrame) {
  MapFixture f;
  const std::int64_t frames = f.device.FramesPresented();
  f.Run("@REDRAW");
  EXPECT_EQ(f.device.FramesPresented(), frames);
  f.Run("REDRAW");
  EXPECT_EQ(f.device.FramesPresented(), frames + 1);
}

}  // namespace
}  // namespace kv::testing
