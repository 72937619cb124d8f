#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace kv::datagen {

// The town tiles: the A sheet (40 x 40 tiles, eight to a row on a 41-pixel
// pitch), the B sheet (40 x 80 pictures with their masks, drawn over a
// cell and the cell above it) and the key that tells which A tile numbers
// the town view draws with a B picture.
//
// Every A tile number up to kTownTileCount has a picture that agrees with
// the tile tables: a walkable tile shows the ground its footsteps sound
// like, a tile that casts light holds a lamp of that light's colour, and a
// blocking tile shows something one cannot walk through. The pieces the
// town layouts use are drawn with more care.

constexpr int kTownTileCount = 1640;
constexpr int kTownTileSide = 40;
constexpr int kTownTilePitch = 41;
constexpr int kTownTilesPerRow = 8;
constexpr int kBTileRowHeight = 162;  // picture 81 rows, mask 81 rows

// The pieces a town layout is made of.
enum class TownPiece {
  Grass,         // variants 0..6
  TallGrass,     // variants 0..3
  Flowers,       // variants 0..3
  Path,          // a mask of the sides that are not path (1 N, 2 E, 4 S, 8 W)
  Plaza,         // a mask of the sides that are not plaza
  Water,         // a mask of the sides that are land
  BridgeAcross,  // walked east and west
  BridgeAlong,   // walked north and south
  Ford,
  Hedge,  // a mask of the sides that are hedge too
  Fence,  // 0 east-west, 1 north-south, 2..5 corners, 6 post
  FenceGate,
  Oak,
  Pine,
  FruitTree,
  BigTree,
  Bush,
  Rock,
  LampOnPlaza,
  LampOnGrass,
  LampOnPath,
  StallRed,
  StallBlue,
  Well,
  Signpost,
  Statue,
  NoticeBoard,
  Bench,
  Crates,
  Barrels,
  Fountain,  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
  WaterWheel,
  RoofRed,  // 0..8 the nine pieces of a roof, 9 a middle piece with a chimney
  RoofBlue,
  RoofThatch,
  RoofGreen,
  WallPlaster,  // 0 left end, 1 plain, 2 window, 3 right end, 4 door
  WallStone,
  WallTimber,
  // Indoors.
  Floorboards,  // variants 0..2
  Rug,
  Stairs,    // down to another room
  DoorOpen,  // walked through
  DoorShut,
  LeverLeft,  // the lever's two positions
  LeverRight,
  Counter,
  InnWall,     // 0 plain, 1 with a shelf of bottles
  StoneFloor,  // flags, variants 0..1
  Bed,
  Chest,
  Table,
  Bookshelf,
  Hearth,
  KennelPen,
  // The frost country and under the ground.
  Snow,        // variants 0..3
  SnowPath,    // trodden snow; a mask of the sides that are not path, as Path
  SnowPine,    // a pine under snow
  RockWall,    // the rough rock of a cliff or a mine, variants 0..2
  RockFloor,   // a mine's floor, variants 0..3
  FrostGrass,  // tall grass gone straw-coloured in the snow, variants 0..3
  LampOnSnow,
  SignpostOnSnow,
  SnowFence,  // as Fence
  SnowFenceGate,
};

// The A tile number of a piece.
int TownTile(TownPiece piece, int variant = 0);

// "A:B" lines of the tile key: which A tiles are drawn as B pictures.
std::vector<std::pair<int, int>> TownTileKey();
int TownBTileCount();

Surface DrawTownATiles();
Surface DrawTownBTiles();

}  // namespace kv::datagen
