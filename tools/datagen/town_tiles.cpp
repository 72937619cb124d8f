/*
 * Gives each town piece its tile numbers and paints the pictures those numbers stand for.
 * PieceNumbers is the shared table: TownTile searches it when a layout is built, and
 * DrawTownATiles reads it the other way, from number to piece. That sheet paints each number
 * alone, through PaintPiece for named pieces and PaintByClass for the rest. Tall objects have a
 * second picture, twice as high and with a mask, made by DrawTownBTiles, and TownTileKey pairs the
 * two numbers. Variety comes from hashes and noise with fixed seeds, so a run repeats exactly.
 */
#include "town_tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "masked_figure.h"
#include "model/world_tables/tile_tables.h"
#include "paint_canvas.h"
#include "paint_noise.h"

namespace kv::datagen {

namespace {

// The painters below place their shapes for a side of 40, with 20 as the middle, so a new side
// length would need their coordinates redone as well. kS is the same length as a float, for shapes
// that reach a tile's far edge.
constexpr int kSide = kTownTileSide;
constexpr float kS = static_cast<float>(kTownTileSide);

// ---------------------------------------------------------------- numbers

struct Placed {
  TownPiece piece;
  // For path, water and other joined ground this is the mask of sides itself; for roofs, walls and
  // fences it is the index worked out in TownMaker, and elsewhere it picks one of several looks.
  int variant;
};

// The numbers of the pieces. Walkable pieces take numbers the tile tables
// let a walker onto, with the footstep sound of their ground; everything
// else takes numbers that block.
const std::map<int, Placed>& PieceNumbers() {
  // Built on first use and shared after that. Being keyed by number, the map can hold one piece
  // per number: listing a number twice would silently leave the first piece without it, and
  // TownTile would then throw for that variant.
  static const std::map<int, Placed> numbers = [] {
    std::map<int, Placed> m;
    // The place in the list is the variant, so the order matters and gaps in the numbers do not:
    // in Grass, 393 stands fourth and is variant 3.
    auto list = [&](TownPiece piece, std::initializer_list<int> ns) {
      int v = 0;
      for (int n : ns) m[n] = {piece, v++};
    };
    auto range = [&](TownPiece piece, int first, int count) {
      for (int v = 0; v < count; ++v) m[first + v] = {piece, v};
    };
    list(TownPiece::Grass, {20, 22, 23, 393, 394, 395, 396});
    list(TownPiece::TallGrass, {1403, 1404, 1405, 1406});
    list(TownPiece::Flowers, {613, 614, 618, 619});
    // Sixteen numbers in mask order, one for each mix of open sides (1 N, 2 E, 4 S, 8 W): no open
    // side is 21, open to north and east is mask 3 and number 410, open on all sides is 784.
    list(TownPiece::Path,
         {21, 397, 409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 419, 594, 596, 784});
    list(TownPiece::Plaza,
         {119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 47, 49});
    // A run works like a list with no gaps: banks to north and west make mask 9, and 1178 + 9 is
    // 1187.
    range(TownPiece::Water, 1178, 16);
    list(TownPiece::BridgeAcross, {1026});
    list(TownPiece::BridgeAlong, {1027});
    list(TownPiece::Ford, {1196});
    // Here the mask names the sides where the hedge goes on, not the open ones, so 224 is a hedge
    // cell standing alone and 239 joins on all four sides.
    range(TownPiece::Hedge, 224, 16);
    // In FenceVariant's order: east-west, north-south, the four corners and the bare post. The
    // numbers are not in step with it: variant 4, joined north and east, is 579.
    list(TownPiece::Fence, {577, 578, 580, 581, 579, 582, 585});
    list(TownPiece::FenceGate, {583});
    list(TownPiece::Oak, {145});
    list(TownPiece::Pine, {146});
    list(TownPiece::FruitTree, {147});
    list(TownPiece::BigTree, {148});
    list(TownPiece::Bush, {31});
    list(TownPiece::Rock, {150});
    list(TownPiece::LampOnPlaza, {141});
    list(TownPiece::LampOnGrass, {143});
    list(TownPiece::LampOnPath, {144});
    list(TownPiece::StallRed, {151});
    list(TownPiece::StallBlue, {152});
    list(TownPiece::Well, {153});
    list(TownPiece::Signpost, {154});
    list(TownPiece::Statue, {155});
    list(TownPiece::NoticeBoard, {156});
    list(TownPiece::Bench, {216});
    list(TownPiece::Crates, {217});
    list(TownPiece::Barrels, {218});
    range(TownPiece::Fountain, 220, 4);
    list(TownPiece::WaterWheel, {215});
    // Nine cells of a three by three roof, row by row, and the chimney as the tenth: 164 is the
    // plain middle of the red roof and 169 the same with a chimney.
    range(TownPiece::RoofRed, 160, 10);
    range(TownPiece::RoofBlue, 170, 10);
    range(TownPiece::RoofThatch, 180, 10);
    range(TownPiece::RoofGreen, 190, 10);
    // Left end, plain, window, right end, door, in the order TileAt asks for and PaintWall draws;
    // the plaster door is 204.
    range(TownPiece::WallPlaster, 200, 5);
    range(TownPiece::WallStone, 205, 5);
    range(TownPiece::WallTimber, 210, 5);
    list(TownPiece::Floorboards, {2, 567, 568});
    list(TownPiece::Rug, {853});
    list(TownPiece::Stairs, {652});
    list(TownPiece::DoorOpen, {656});
    list(TownPiece::DoorShut, {600});
    list(TownPiece::LeverLeft, {601});
    list(TownPiece::LeverRight, {602});
    list(TownPiece::Counter, {603});
    range(TownPiece::InnWall, 604, 2);
    list(TownPiece::StoneFloor, {52, 54});
    list(TownPiece::Bed, {606});
    list(TownPiece::Chest, {607});
    list(TownPiece::Table, {608});
    list(TownPiece::Bookshelf, {609});
    list(TownPiece::Hearth, {610});
    list(TownPiece::KennelPen, {611});
    list(TownPiece::Snow, {1413, 1414, 1415, 1416});
    list(TownPiece::SnowPath, {1417, 1418, 1419, 1420, 1421, 1422, 1334, 1335, 1336, 1337, 1338,
                               1339, 1341, 1342, 1343, 1344});
    list(TownPiece::SnowPine, {149});
    list(TownPiece::RockWall, {612, 615, 616});
    list(TownPiece::RockFloor, {915, 916, 917, 918});
    list(TownPiece::FrostGrass, {1407, 1408, 1409, 1410});
    list(TownPiece::LampOnSnow, {313});
    list(TownPiece::SignpostOnSnow, {157});
    range(TownPiece::SnowFence, 1600, 7);
    list(TownPiece::SnowFenceGate, {1607});
    return m;
  }();
  return numbers;
}

// Says which pieces are ground, for DrawTownATiles to hold against the tile tables. A piece left
// out counts as blocking, as water, fences and both gates do, so a new ground piece must be named
// here or the check throws.
bool Walks(TownPiece p) {
  switch (p) {
    case TownPiece::Grass:
    case TownPiece::TallGrass:
    case TownPiece::Flowers:
    case TownPiece::Path:
    case TownPiece::Plaza:
    case TownPiece::BridgeAcross:
    case TownPiece::BridgeAlong:
    case TownPiece::Ford:
    case TownPiece::Floorboards:
    case TownPiece::Rug:
    case TownPiece::Stairs:
    case TownPiece::DoorOpen:
    case TownPiece::StoneFloor:
    case TownPiece::Snow:
    case TownPiece::SnowPath:
    case TownPiece::RockFloor:
    case TownPiece::FrostGrass:
      return true;
    default:
      return false;
  }
}

// The B pictures, in sheet order, and the A tiles drawn with them.
struct BPicture {
  TownPiece piece;
};
// A piece's place here is both its cell on the B sheet and, plus one, its number in the key: Oak
// is 1 and SignpostOnSnow 16. A piece added here needs its own case in DrawTall, which draws
// nothing for others, and in PaintTallGround unless it stands on grass.
const std::array<TownPiece, 16> kBPieces = {
    TownPiece::Oak,           TownPiece::Pine,        TownPiece::FruitTree,
    TownPiece::BigTree,       TownPiece::LampOnPlaza, TownPiece::LampOnGrass,
    TownPiece::LampOnPath,    TownPiece::StallRed,    TownPiece::StallBlue,
    TownPiece::Well,          TownPiece::Signpost,    TownPiece::Statue,
    TownPiece::NoticeBoard,   TownPiece::SnowPine,    TownPiece::LampOnSnow,
    TownPiece::SignpostOnSnow};

// ---------------------------------------------------------------- materials

using Fn = std::function<Rgbf(int x, int y)>;

// The function is given positions inside the rectangle, not on the canvas. Painters whose pattern
// should go by the canvas add x0 and y0 themselves.
void FillWith(Canvas& c, int x0, int y0, int w, int h, const Fn& f) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.Set(x0 + x, y0 + y, f(x, y));
}

const Rgbf kGrass = Rgbf8(96, 164, 70), kGrassDark = Rgbf8(74, 136, 56),
           kGrassLight = Rgbf8(130, 190, 88);

void PaintGrass(Canvas& c, int x0, int y0, int w, int h, unsigned seed, float lush = 0) {
  // The broad noise has a fixed seed, so its light and dark patches agree from one grass tile to
  // the next; the fine noise takes the tile's seed and tells them apart. Both weigh 0.5, which
  // keeps n between 0 and 1 for noise in that range.
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    const float n = ValueNoise((x0 + x) / 9.0f, (y0 + y) / 9.0f, 31) * 0.5f +
                    ValueNoise(x / 3.0f, y / 3.0f, seed) * 0.5f;
    Rgbf g = Mix(kGrassDark, kGrass, 0.4f + n * 0.6f);
    return Mix(g, Rgbf8(110, 190, 80), lush);
  });
  // Blades.
  for (int i = 0; i < w * h / 18; ++i) {
    const float x = x0 + Hash01(i, 1, seed) * w, y = y0 + 2 + Hash01(i, 2, seed) * (h - 2);
    const bool light = Hash01(i, 3, seed) < 0.5f;
    c.StrokeLine({x, y}, {x + (Hash01(i, 4, seed) - 0.5f) * 2, y - 2 - Hash01(i, 5, seed) * 2.5f},
                 0.45f, Solid(light ? kGrassLight : Scale(kGrassDark, 0.85f)), 0.8f);
  }
}

void PaintDirt(Canvas& c, int x0, int y0, int w, int h, unsigned seed) {
  const Rgbf base = Rgbf8(186, 150, 102), dark = Rgbf8(160, 126, 84);
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    const float n =
        ValueNoise((x0 + x) / 6.0f, (y0 + y) / 6.0f, seed) * 0.6f + Hash01(x, y, seed) * 0.4f;
    return Mix(dark, base, n);
  });
  // The pebbles keep 3 pixels from the edges and are at most 1.4 in half-width, so none is cut off
  // where two tiles meet. A smaller, lighter ellipse up and to the left of each makes it look
  // round.
  for (int i = 0; i < 5; ++i) {
    const Point p{x0 + 3 + Hash01(i, 7, seed) * (w - 6), y0 + 3 + Hash01(i, 8, seed) * (h - 6)};
    c.FillEllipse(p, 1.4f, 1.0f, Solid(Rgbf8(140, 120, 100)));
    c.FillEllipse({p.x - 0.4f, p.y - 0.4f}, 0.7f, 0.5f, Solid(Rgbf8(200, 186, 160)));
  }
}

void PaintCobbles(Canvas& c, int x0, int y0, int w, int h, unsigned seed,
                  Rgbf stone = Rgbf8(170, 166, 156)) {
  const Rgbf mortar = Rgbf8(112, 106, 98);
  FillWith(c, x0, y0, w, h, [&](int, int) { return mortar; });
  // Stones lie 10 pixels apart, odd rows shifted by 5. Starting at column -1 fills the gap this
  // leaves: in row 1 that stone begins at -5 and is cut to 0 through 4.2, while column 3 runs from
  // 35.8 to the edge at 40. Side by side, two tiles make one whole stone of the halves.
  for (int row = 0; row * 10 < h; ++row)
    for (int col = -1; col * 10 < w; ++col) {
      const float sx = static_cast<float>(x0 + col * 10 + (row % 2) * 5),
                  sy = static_cast<float>(y0 + row * 10);
      const float t = Hash01(col + 20, row + 20, seed) * 0.16f;
      const Rgbf s = Mix(stone, Rgbf8(200, 190, 170), t);
      const float l = std::max(sx + 0.8f, static_cast<float>(x0)),
                  r = std::min(sx + 9.2f, static_cast<float>(x0 + w));
      // In even rows column -1 ends at -0.8, left of the tile, so nothing of it is left to draw.
      if (r <= l) continue;
      c.FillRect(l, sy + 0.8f, r, std::min(sy + 9.2f, static_cast<float>(y0 + h)), Solid(s));
      c.FillRect(l, sy + 0.8f, r, sy + 2.2f, Solid(Mix(s, Rgbf8(255, 255, 240), 0.25f)));
      c.FillRect(l, std::min(sy + 8, static_cast<float>(y0 + h)), r,
                 std::min(sy + 9.2f, static_cast<float>(y0 + h)), Solid(Scale(s, 0.8f)));
    }
}

void PaintPlanks(Canvas& c, int x0, int y0, int w, int h, bool across, unsigned seed,
                 Rgbf wood = Rgbf8(176, 126, 78)) {
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    // The pattern is worked out along and across the boards, so one formula serves both
    // directions. Boards are 8 wide with the last pixel as the seam. The end joints are staggered
    // by 13 a board: board 0 has one at 0, board 1 at 27, board 2 at 14.
    const int along = across ? x : y, side = across ? y : x;
    const int board = side / 8;
    const float grain = ValueNoise(along / 9.0f, side / 1.5f + board * 3, seed) * 0.3f;
    Rgbf col = Mix(Scale(wood, 0.86f), wood, grain + Hash01(board, 3, seed) * 0.5f);
    if (side % 8 == 7) col = Scale(wood, 0.55f);
    if ((along + board * 13) % 40 == 0) col = Scale(wood, 0.6f);
    return col;
  });
}

void PaintWaterBody(Canvas& c, int x0, int y0, int w, int h, unsigned seed) {
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    const float n = ValueNoise((x0 + x) / 7.0f, (y0 + y) / 4.0f, seed);
    return Mix(Rgbf8(52, 112, 170), Rgbf8(70, 138, 196), n);
  });
  // A ripple starts at least 8 pixels short of the right edge and is 5 long, so it ends inside the
  // tile.
  for (int i = 0; i < 4; ++i) {
    const float x = x0 + 4 + Hash01(i, 1, seed) * (w - 12),
                y = y0 + 4 + Hash01(i, 2, seed) * (h - 8);
    c.StrokeLine({x, y}, {x + 5, y}, 0.5f, Solid(Rgbf8(150, 200, 236)), 0.8f);
  }
}

// Fresh snow, blue in its hollows, with a glint here and there.
void PaintSnow(Canvas& c, int x0, int y0, int w, int h, unsigned seed) {
  // Built like the grass: a broad layer with a fixed seed that agrees between tiles, and a weaker
  // fine layer that follows the tile's own seed.
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    const float n = ValueNoise((x0 + x) / 11.0f, (y0 + y) / 8.0f, 47) * 0.7f +
                    ValueNoise(x / 4.0f, y / 4.0f, seed) * 0.3f;
    return Mix(Rgbf8(208, 220, 238), Rgbf8(246, 249, 255), n);
  });
  for (int i = 0; i < 5; ++i)
    c.FillCircle({x0 + 2 + Hash01(i, 11, seed) * (w - 4), y0 + 2 + Hash01(i, 12, seed) * (h - 4)},
                 0.7f, Solid(Rgbf8(255, 255, 255)));
}

// Snow packed down by feet and sledges: greyer, with ruts along the way.
void PaintTroddenSnow(Canvas& c, int x0, int y0, int w, int h, unsigned seed) {
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    const float n =
        ValueNoise((x0 + x) / 5.0f, (y0 + y) / 5.0f, seed) * 0.6f + Hash01(x, y, seed) * 0.2f;
    return Mix(Rgbf8(176, 184, 198), Rgbf8(212, 218, 228), n);
  });
  for (int i = 0; i < 7; ++i) {
    const Point p{x0 + 4 + Hash01(i, 7, seed) * (w - 8), y0 + 4 + Hash01(i, 8, seed) * (h - 8)};
    c.FillEllipse(p, 1.6f, 2.4f, Solid(Rgbf8(150, 158, 174)));
    c.FillEllipse({p.x + 0.4f, p.y - 0.5f}, 1.0f, 1.4f, Solid(Rgbf8(226, 232, 242)));
  }
}

// Bare rock, cut rough: dark seams between lit faces.
void PaintRockFace(Canvas& c, int x0, int y0, int w, int h, unsigned seed) {
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    // Seams follow the line where a second, finer noise passes through 0.5, which gives long thin
    // cracks rather than spots. The slope compares the noise here with a point a little down and
    // right: where it falls by 0.05, -slope * 4 gives 0.2 of the lit colour, and where it rises
    // the clamp gives none.
    const float fx = (x0 + x) / 9.0f, fy = (y0 + y) / 7.0f;
    const float n = ValueNoise(fx, fy, seed);
    const float slope = ValueNoise(fx + 0.15f, fy + 0.15f, seed) - n;  // lit from the upper left
    const float seam = std::abs(ValueNoise(fx * 1.7f, fy * 1.7f, seed + 7) - 0.5f);
    // Darker than the floor beside it, so that a gallery reads by torchlight.
    Rgbf col = Mix(Rgbf8(52, 48, 46), Rgbf8(100, 94, 88), n);
    col = Mix(col, Rgbf8(136, 128, 118), std::clamp(-slope * 4, 0.0f, 0.5f));
    if (seam < 0.035f) col = Rgbf8(28, 26, 25);
    return Mix(col, Rgbf8(60, 56, 54), Hash01(x, y, seed) * 0.15f);
  });
}

// A mine's floor: uneven rock dusted with grit and loose stones.
void PaintRockFloor(Canvas& c, int x0, int y0, int w, int h, unsigned seed) {
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    const float n = ValueNoise((x0 + x) / 8.0f, (y0 + y) / 8.0f, 63) * 0.6f +
                    ValueNoise(x / 3.0f, y / 3.0f, seed) * 0.2f + Hash01(x, y, seed) * 0.2f;
    return Mix(Rgbf8(138, 126, 108), Rgbf8(170, 158, 138), n);
  });
  for (int i = 0; i < 6; ++i) {
    const Point p{x0 + 3 + Hash01(i, 21, seed) * (w - 6), y0 + 3 + Hash01(i, 22, seed) * (h - 6)};
    const float r = 1.0f + Hash01(i, 23, seed) * 1.6f;
    c.FillEllipse({p.x + 0.6f, p.y + 0.6f}, r, r * 0.7f, Solid(Rgbf8(64, 58, 54)));
    c.FillEllipse(p, r, r * 0.7f, Solid(Rgbf8(150, 142, 130)));
  }
}

// The ground named by a footstep surface.
void PaintSurface(Canvas& c, int x0, int y0, int w, int h, const std::string& surface,
                  unsigned seed) {
  // Each branch paints its ground and returns. The names are compared exactly, and one that
  // matches none falls through to the plain floor at the end, so a misspelt name shows as a dull
  // floor and not as an error.
  if (surface == "Grass") return PaintGrass(c, x0, y0, w, h, seed);
  if (surface == "Dirt") return PaintDirt(c, x0, y0, w, h, seed);
  if (surface == "Stone") return PaintCobbles(c, x0, y0, w, h, seed);
  if (surface == "Wood") return PaintPlanks(c, x0, y0, w, h, true, seed);
  if (surface == "Carpet" || surface == "CarpetStone") {
    if (surface == "CarpetStone") PaintCobbles(c, x0, y0, w, h, seed);
    const float inset = surface == "CarpetStone" ? 4 : 0;
    c.FillRect(x0 + inset, y0 + inset, x0 + w - inset, y0 + h - inset, Solid(Rgbf8(150, 40, 50)));
    c.FillRect(x0 + inset + 3, y0 + inset + 3, x0 + w - inset - 3, y0 + h - inset - 3,
               Solid(Rgbf8(176, 56, 60)));
    for (int i = 0; i < 3; ++i)
      c.FillCircle({x0 + w / 2.0f, y0 + h / 2.0f}, 8.0f - i * 2.5f,
                   Solid(i % 2 ? Rgbf8(176, 56, 60) : Rgbf8(226, 180, 90)));
    return;
  }
  if (surface == "Metal") {
    FillWith(c, x0, y0, w, h, [&](int x, int y) {
      const bool bar = (x % 8 < 2) || (y % 8 < 2);
      return bar ? Rgbf8(150, 156, 164) : Rgbf8(44, 48, 54);
    });
    return;
  }
  if (surface == "Snow") return PaintSnow(c, x0, y0, w, h, seed);
  if (surface == "Sand") {
    FillWith(c, x0, y0, w, h, [&](int x, int y) {
      // A sine over y makes ripples about 7 pixels apart (2 pi / 0.9), and adding noise to y
      // before taking it bends them. Half the sine plus 0.5 brings it to the range 0 to 1 that the
      // mix needs.
      const float r = std::sin((y + ValueNoise(x / 8.0f, y / 8.0f, seed) * 6) * 0.9f) * 0.5f + 0.5f;
      return Mix(Rgbf8(220, 196, 140), Rgbf8(240, 222, 170), r * 0.6f + Hash01(x, y, seed) * 0.3f);
    });
    return;
  }
  if (surface == "Water") {
    PaintWaterBody(c, x0, y0, w, h, seed);
    // Each new pixel depends only on the old one at its own place, so the canvas can be read and
    // written in one pass. PaintFord lays its stones on this paler water.
    FillWith(c, x0, y0, w, h,
             [&](int x, int y) { return Mix(c.Get(x0 + x, y0 + y), Rgbf8(160, 200, 190), 0.35f); });
    return;
  }
  if (surface == "Swamp") {
    FillWith(c, x0, y0, w, h, [&](int x, int y) {
      const float n = ValueNoise((x0 + x) / 5.0f, (y0 + y) / 5.0f, seed);
      return n > 0.55f ? Rgbf8(80, 96, 70) : Mix(Rgbf8(90, 110, 60), Rgbf8(110, 124, 70), n);
    });
    return;
  }
  // No surface: a plain worn floor.
  FillWith(c, x0, y0, w, h, [&](int x, int y) {
    return Mix(Rgbf8(150, 140, 126), Rgbf8(170, 160, 146), Hash01(x, y, seed));
  });
}

// ---------------------------------------------------------------- objects

const Rgbf kObjectOutline = Rgbf8(40, 32, 28);
const Rgbf kTownTrunk = Rgbf8(110, 74, 44);

// A round crown of leaf clumps lit from the upper left.
void Crown(Canvas& c, const Ink& ink, Point centre, float r, Rgbf leaves, unsigned seed) {
  // All the outline discs go down before any leaves. Drawn clump by clump, the outline of a later
  // one would cut through the leaves of an earlier one; this way it shows only round the crown as
  // a whole.
  for (int i = 0; i < 9; ++i) {
    const float a = Hash01(i, 0, seed) * 6.283f, d = r * 0.5f * Hash01(i, 1, seed);
    const Point p{centre.x + std::cos(a) * d, centre.y + std::sin(a) * d * 0.9f};
    c.FillCircle(p, r * 0.55f + 1.1f, ink(kObjectOutline));
  }
  // The hashes take the same arguments as in the first loop, so the nine clumps fall on their
  // outlines; a change to one loop must be made in both.
  for (int i = 0; i < 9; ++i) {
    const float a = Hash01(i, 0, seed) * 6.283f, d = r * 0.5f * Hash01(i, 1, seed);
    const Point p{centre.x + std::cos(a) * d, centre.y + std::sin(a) * d * 0.9f};
    c.FillCircle(p, r * 0.55f, ink([=](float x, float y) {
                   // The offset from the clump's middle towards the light, along the unit vector
                   // (0.6, 0.8), divided by the radius: 1 at the lit rim, -1 at the far one.
                   // Halved and moved up by 0.5 it becomes the share of the light colour.
                   const float l = ((p.x - x) * 0.6f + (p.y - y) * 0.8f) / (r * 0.55f);
                   return Mix(Scale(leaves, 0.78f), Mix(leaves, Rgbf8(255, 255, 200), 0.18f),
                              std::clamp(l * 0.5f + 0.5f, 0.0f, 1.0f));
                 }));
  }
}

void Trunk(Canvas& c, const Ink& ink, float x, float top, float bottom, float half) {
  c.FillRect(x - half - 1, top, x + half + 1, bottom + 1, ink(kObjectOutline));
  c.FillRect(x - half, top, x + half, bottom, ink(kTownTrunk));
  c.FillRect(x - half, top, x - half + 1.5f, bottom, Solid(Rgbf8(140, 100, 64)), ink.Alpha(1));
}

// The tall objects of the B sheet are drawn in a 40 x 80 frame whose lower
// half is their own cell; kTallBase is where the object meets the ground.
constexpr float kTallBase = 74;

void TallShadow(Canvas& c, const Ink& ink, float w) {
  c.FillEllipse({20, kTallBase}, w, 3.5f, Solid({0, 0, 0}), ink.Alpha(0.25f));
}

void DrawTree(Canvas& c, const Ink& ink, TownPiece piece) {
  const float base = kTallBase;
  const bool big = piece == TownPiece::BigTree;
  TallShadow(c, ink, big ? 15 : 12);
  Trunk(c, ink, 20, base - 24, base, big ? 4.0f : 3.2f);
  const Rgbf leaves = piece == TownPiece::FruitTree ? Rgbf8(96, 164, 70)
                      : big                         ? Rgbf8(58, 128, 64)
                                                    : Rgbf8(70, 146, 58);
  const float r = big ? 19.5f : piece == TownPiece::FruitTree ? 15.0f : 17.5f;
  Crown(c, ink, {20, big ? 29.0f : 33.0f}, r, leaves, big ? 5u : 3u);
  // The fruit hangs between x 9 and 31 and y 24 and 42, within the crown's reach, and is drawn
  // last so that no leaf covers it.
  if (piece == TownPiece::FruitTree)
    for (int i = 0; i < 7; ++i)
      c.FillCircle({9 + Hash01(i, 9, 4) * 22, 24 + Hash01(i, 8, 4) * 18}, 2.0f,
                   ink(Rgbf8(220, 50, 40)));
}

// Snow lies on each tier's upper slopes and hangs in a ragged hem at its
// tips.
void SnowOnTier(Canvas& c, const Ink& ink, int tier, float top, float half) {
  // A tier spreads evenly to its half width over 22 rows, so 9.5 rows down it is half * 9.5 / 22
  // wide to each side: about 3 for the top tier, whose half is 7. The cap ends near there and
  // follows the tier's slopes.
  const float lip = top + 9 + tier * 0.8f, reach = half * 9.5f / 22;
  // The outline goes from the tip to the right lip, back along the hem from right to left, and up
  // the left side. Odd points hang 2.2 below the lip and even ones 0.6, which makes the hem
  // ragged; the order must be kept or the polygon crosses itself.
  std::vector<Point> cap = {{20, top + 0.5f}, {20 + reach, lip}};
  for (int k = 1; k < 6; ++k) {
    const float x = 20 + reach - k * reach * 2 / 6;
    cap.push_back({x, lip + (k % 2 ? 2.2f : 0.6f)});
  }
  cap.push_back({20 - reach, lip});
  c.FillPolygon(cap, ink([=](float x, float) {
                  return x < 21 ? Rgbf8(250, 252, 255) : Rgbf8(206, 218, 236);
                }));
  c.FillCircle({20 + half - 1, top + 21}, 1.6f, ink(Rgbf8(236, 242, 250)));
  c.FillCircle({20 - half + 1, top + 21}, 1.6f, ink(Rgbf8(250, 252, 255)));
}

void DrawPine(Canvas& c, const Ink& ink, bool snowy) {
  const float base = kTallBase;
  TallShadow(c, ink, 10);
  Trunk(c, ink, 20, base - 12, base, 2.5f);
  // The tiers start 14 pixels apart but are 22 high, so each overlaps the one above by 8 and
  // covers part of its foot. Going from top to bottom matters for that, as the tip of each tier
  // must lie over the last. The lowest ends at 68, over the trunk that starts at 62.
  for (int tier = 0; tier < 4; ++tier) {
    const float top = 4 + tier * 14.0f, half = 7 + tier * 3.5f;
    const std::vector<Point> tri = {{20, top}, {20 + half, top + 22}, {20 - half, top + 22}};
    c.FillPolygon({{20, top - 1.5f}, {21.8f + half, top + 23}, {18.2f - half, top + 23}},
                  ink(kObjectOutline));
    c.FillPolygon(tri, ink([=](float x, float) {
                    if (snowy) return x < 20 ? Rgbf8(44, 96, 70) : Rgbf8(30, 72, 56);
                    return x < 20 ? Rgbf8(58, 120, 74) : Rgbf8(40, 92, 60);
                  }));
    if (snowy) SnowOnTier(c, ink, tier, top, half);
  }
}

void DrawLamp(Canvas& c, const Ink& ink) {
  const float base = kTallBase;
  TallShadow(c, ink, 5);
  c.FillRect(17, base - 4, 23, base, ink(kObjectOutline));
  c.FillRect(18.5f, 24, 21.5f, base - 2, ink(Rgbf8(50, 52, 60)));
  c.FillRect(18.5f, 24, 19.5f, base - 2, Solid(Rgbf8(110, 112, 124)), ink.Alpha(1));
  c.FillPolygon({{13, 14}, {27, 14}, {25, 26}, {15, 26}}, ink(kObjectOutline));
  c.FillPolygon({{14.5f, 15.5f}, {25.5f, 15.5f}, {24, 24.5f}, {16, 24.5f}},
                ink(Rgbf8(255, 236, 160)));
  c.FillRect(19.4f, 15.5f, 20.6f, 24.5f, ink(Rgbf8(60, 60, 70)));
  c.FillPolygon({{11, 14}, {20, 8}, {29, 14}}, ink(Rgbf8(50, 52, 60)));
  c.FillCircle({20, 7}, 1.8f, ink(Rgbf8(50, 52, 60)));
  // The glow reaches well past the lantern. With the silhouette ink its strength is 0, so the
  // light does not become part of the lamp's outline.
  c.Glow({20, 20}, 14, Rgbf8(120, 100, 40), ink.silhouette ? 0 : 0.5f);
}

void DrawStall(Canvas& c, const Ink& ink, TownPiece piece) {
  const float base = kTallBase;
  const Rgbf cloth = piece == TownPiece::StallRed ? Rgbf8(200, 56, 50) : Rgbf8(60, 100, 180);
  TallShadow(c, ink, 17);
  c.FillRect(4, 40, 7, base, ink(Rgbf8(110, 76, 44)));
  c.FillRect(33, 40, 36, base, ink(Rgbf8(110, 76, 44)));
  c.FillRect(2, 52, 38, 64, ink(kObjectOutline));
  c.FillRect(3, 53, 37, 63, ink(Rgbf8(170, 120, 70)));
  // Goods on the counter.
  for (int i = 0; i < 5; ++i)
    c.FillCircle({7 + i * 6.5f, 50}, 2.8f, ink(i % 2 ? Rgbf8(240, 180, 60) : Rgbf8(120, 180, 60)));
  // The awning, striped.
  c.FillPolygon({{0, 30}, {40, 30}, {40, 42}, {0, 42}}, ink(kObjectOutline));
  // Five stripes of 8 fill the width of 40, and the loop after this hangs a half-round scallop of
  // the same colour under each. They come after the posts and goods, since the awning is in front
  // of both.
  for (int s = 0; s < 5; ++s)
    c.FillRect(s * 8.0f, 31, s * 8.0f + 8, 41, ink(s % 2 ? Rgbf8(245, 240, 230) : cloth));
  for (int s = 0; s < 5; ++s)
    c.FillCircle({s * 8.0f + 4, 41}, 4, ink(s % 2 ? Rgbf8(245, 240, 230) : cloth));
}

void DrawWell(Canvas& c, const Ink& ink) {
  TallShadow(c, ink, 15);
  c.FillEllipse({20, 64}, 15, 9, ink(kObjectOutline));
  c.FillEllipse({20, 64}, 14, 8, ink(Rgbf8(160, 154, 144)));
  c.FillEllipse({20, 62}, 10, 5, ink(Rgbf8(40, 50, 70)));
  // This box hides the lower half of the rim's ellipse, so the well reads as a round wall seen
  // from above and in front.
  c.FillRect(5, 64, 35, 72, ink(Rgbf8(150, 144, 134)));
  for (int i = 0; i < 4; ++i)
    c.FillRect(5 + i * 7.5f, 66, 6 + i * 7.5f, 72, Solid(Rgbf8(110, 104, 96)), ink.Alpha(1));
  c.FillRect(7, 30, 9.5f, 62, ink(Rgbf8(110, 76, 44)));
  c.FillRect(30.5f, 30, 33, 62, ink(Rgbf8(110, 76, 44)));
  c.FillPolygon({{2, 34}, {20, 20}, {38, 34}}, ink(kObjectOutline));
  c.FillPolygon({{4, 33}, {20, 22}, {36, 33}}, ink(Rgbf8(170, 70, 50)));
  c.StrokeLine({20, 34}, {20, 56}, 0.6f, ink(Rgbf8(90, 70, 50)));
  c.FillRect(17, 54, 23, 59, ink(Rgbf8(120, 90, 60)));
}

void DrawSignpost(Canvas& c, const Ink& ink) {
  const float base = kTallBase;
  TallShadow(c, ink, 6);
  c.FillRect(18, 22, 22, base, ink(kObjectOutline));
  c.FillRect(19, 22, 21, base, ink(Rgbf8(140, 100, 60)));
  c.FillPolygon({{6, 24}, {30, 24}, {35, 28}, {30, 32}, {6, 32}}, ink(kObjectOutline));
  c.FillPolygon({{7, 25}, {29.5f, 25}, {33.5f, 28}, {29.5f, 31}, {7, 31}},
                ink(Rgbf8(200, 160, 100)));
  c.FillPolygon({{34, 36}, {10, 36}, {5, 40}, {10, 44}, {34, 44}}, ink(kObjectOutline));
  c.FillPolygon({{33, 37}, {10.5f, 37}, {6.5f, 40}, {10.5f, 43}, {33, 43}},
                ink(Rgbf8(190, 150, 96)));
  for (float y : {28.0f, 40.0f}) c.StrokeLine({11, y}, {26, y}, 0.5f, ink(Rgbf8(100, 70, 40)));
  c.FillCircle({20, 21}, 2.2f, ink(Rgbf8(120, 84, 50)));
}

void DrawStatue(Canvas& c, const Ink& ink) {
  const float base = kTallBase;
  TallShadow(c, ink, 13);
  c.FillRect(7, 58, 33, base, ink(kObjectOutline));
  c.FillRect(8, 59, 32, base - 1, ink(Rgbf8(170, 166, 156)));
  c.FillRect(8, 59, 32, 61, Solid(Rgbf8(210, 206, 196)), ink.Alpha(1));
  // A kibbix on its hind legs, in bronze.
  const Rgbf bronze = Rgbf8(150, 110, 60);
  c.FillEllipse({20, 46}, 10.5f, 13, ink(kObjectOutline));
  c.FillEllipse({20, 46}, 9.5f, 12, ink(bronze));
  c.FillCircle({20, 28}, 8.5f, ink(kObjectOutline));
  c.FillCircle({20, 28}, 7.5f, ink(bronze));
  c.FillPolygon({{13, 24}, {11, 13}, {17, 21}}, ink(bronze));
  c.FillPolygon({{27, 24}, {29, 13}, {23, 21}}, ink(bronze));
  c.FillEllipse({17, 26}, 2, 3, Solid(Rgbf8(200, 170, 110)), ink.Alpha(0.8f));
  c.FillEllipse({15, 44}, 3, 7, Solid(Rgbf8(190, 150, 90)), ink.Alpha(0.6f));
}

void DrawNoticeBoard(Canvas& c, const Ink& ink) {
  const float base = kTallBase;
  TallShadow(c, ink, 14);
  c.FillRect(8, 40, 11, base, ink(Rgbf8(110, 76, 44)));
  c.FillRect(29, 40, 32, base, ink(Rgbf8(110, 76, 44)));
  c.FillRect(4, 36, 36, 62, ink(kObjectOutline));
  c.FillRect(5, 37, 35, 61, ink(Rgbf8(160, 112, 66)));
  const Rgbf papers[] = {Rgbf8(250, 246, 230), Rgbf8(240, 230, 190), Rgbf8(250, 240, 240)};
  // i % 2 is the column and i / 2 the row: the last sheet has its corner at 21, 50. With three
  // colours for four sheets, the last one repeats the first.
  for (int i = 0; i < 4; ++i) {
    const float x = 8 + (i % 2) * 13, y = 40 + (i / 2) * 10;
    c.FillRect(x, y, x + 10, y + 8, ink(papers[i % 3]));
    c.StrokeLine({x + 2, y + 3}, {x + 8, y + 3}, 0.4f, Solid(Rgbf8(120, 120, 140)), ink.Alpha(1));
    c.FillCircle({x + 5, y + 1}, 0.9f, Solid(Rgbf8(200, 40, 40)), ink.Alpha(1));
  }
  c.FillPolygon({{2, 37}, {20, 28}, {38, 37}}, ink(Rgbf8(120, 70, 50)));
}

// The four lamps share one drawing, and the two signposts another; what differs is the ground that
// PaintTallGround lays under them. The ink is passed on so that one set of shapes serves for
// picture and silhouette alike.
void DrawTall(Canvas& c, const Ink& ink, TownPiece piece) {
  switch (piece) {
    case TownPiece::Oak:
    case TownPiece::FruitTree:
    case TownPiece::BigTree:
      return DrawTree(c, ink, piece);
    case TownPiece::Pine:
    case TownPiece::SnowPine:
      return DrawPine(c, ink, piece == TownPiece::SnowPine);
    case TownPiece::LampOnPlaza:
    case TownPiece::LampOnGrass:
    case TownPiece::LampOnPath:
    case TownPiece::LampOnSnow:
      return DrawLamp(c, ink);
    case TownPiece::StallRed:
    case TownPiece::StallBlue:
      return DrawStall(c, ink, piece);
    case TownPiece::Well:
      return DrawWell(c, ink);
    case TownPiece::Signpost:
    case TownPiece::SignpostOnSnow:
      return DrawSignpost(c, ink);
    case TownPiece::Statue:
      return DrawStatue(c, ink);
    case TownPiece::NoticeBoard:
      return DrawNoticeBoard(c, ink);
    default:
      return;
  }
}

// The ground under a tall object.
void PaintTallGround(Canvas& c, int x0, int y0, TownPiece piece) {
  // The seed is the same throughout, so objects on the same ground have the same patch of it. Most
  // trees, the plain signpost and the lamp on grass fall to the default.
  switch (piece) {
    case TownPiece::LampOnPlaza:
    case TownPiece::StallRed:
    case TownPiece::StallBlue:
    case TownPiece::Well:
    case TownPiece::Statue:
    case TownPiece::NoticeBoard:
      return PaintCobbles(c, x0, y0, kSide, kSide, 9);
    case TownPiece::LampOnPath:
      return PaintDirt(c, x0, y0, kSide, kSide, 9);
    case TownPiece::SnowPine:
    case TownPiece::LampOnSnow:
    case TownPiece::SignpostOnSnow:
      return PaintSnow(c, x0, y0, kSide, kSide, 9);
    default:
      return PaintGrass(c, x0, y0, kSide, kSide, 9);
  }
}

// ---------------------------------------------------------------- A tiles

void PaintPathEdges(Canvas& c, int x0, int y0, int mask, unsigned seed, bool snow = false) {
  // Grass (or fresh snow) creeps over the path's edge on the sides where
  // the path ends.
  Canvas grass(kSide, kSide);
  if (snow)
    PaintSnow(grass, 0, 0, kSide, kSide, seed);
  else
    PaintGrass(grass, 0, 0, kSide, kSide, seed);
  const Rgbf rim = snow ? Rgbf8(250, 252, 255) : kGrassDark;
  // d is the distance to the nearest open side, less a wobble of three times the noise that frays
  // the edge. With the north side open, row 5 and a wobble of 2, d is 3 and the pixel becomes
  // grass; with a wobble of 0.5 it is 4.5 and gets half the rim colour. With mask 0 it stays at
  // 1e9 and the path is left as it was.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      float d = 1e9f;
      const float wob = ValueNoise(x / 4.0f, y / 4.0f, seed + 5) * 3;
      if (mask & 1) d = std::min(d, y - wob);
      if (mask & 2) d = std::min(d, kSide - 1 - x - wob);
      if (mask & 4) d = std::min(d, kSide - 1 - y - wob);
      if (mask & 8) d = std::min(d, x - wob);
      if (d < 4)
        c.Set(x0 + x, y0 + y, grass.Get(x, y));
      else if (d < 5)
        c.Set(x0 + x, y0 + y, Mix(c.Get(x0 + x, y0 + y), rim, 0.5f));
    }
}

void PaintKerbs(Canvas& c, int x0, int y0, int mask) {
  const Rgbf kerb = Rgbf8(130, 124, 116), top = Rgbf8(190, 184, 172);
  // The comma joins both fills under one if. The second lays a one-pixel highlight on the first,
  // so their order counts. Sides drawn later cover the corners of earlier ones.
  if (mask & 1)
    c.FillRect(x0, y0, x0 + kS, y0 + 3, Solid(kerb)),
        c.FillRect(x0, y0, x0 + kS, y0 + 1, Solid(top));
  if (mask & 4)
    c.FillRect(x0, y0 + kS - 3, x0 + kS, y0 + kS, Solid(kerb)),
        c.FillRect(x0, y0 + kS - 3, x0 + kS, y0 + kS - 2, Solid(top));
  if (mask & 8)
    c.FillRect(x0, y0, x0 + 3, y0 + kS, Solid(kerb)),
        c.FillRect(x0, y0, x0 + 1, y0 + kS, Solid(top));
  if (mask & 2)
    c.FillRect(x0 + kS - 3, y0, x0 + kS, y0 + kS, Solid(kerb)),
        c.FillRect(x0 + kS - 3, y0, x0 + kS - 2, y0 + kS, Solid(top));
}

void PaintWaterTile(Canvas& c, int x0, int y0, int mask, unsigned seed) {
  // The whole tile is water first and the banks are laid over it, so mask 0 leaves open water. The
  // banks use seed + 1 and seed + 3, which keeps their noise apart from that of the water.
  PaintWaterBody(c, x0, y0, kSide, kSide, seed);
  // Banks on the land sides: grass, then a line of wet earth, then a
  // lighter fringe where the water laps.
  Canvas grass(kSide, kSide);
  PaintGrass(grass, 0, 0, kSide, kSide, seed + 1);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      float d = 1e9f;
      const float wob = ValueNoise(x / 5.0f, y / 5.0f, seed + 3) * 3;
      if (mask & 1) d = std::min(d, y - wob);
      if (mask & 2) d = std::min(d, kSide - 1 - x - wob);
      if (mask & 4) d = std::min(d, kSide - 1 - y - wob);
      if (mask & 8) d = std::min(d, x - wob);
      // Round the corners where two land sides meet.
      auto corner = [&](bool both, float u, float v) {
        // Within 12 pixels of both sides the distance is taken to a circle instead. At u and v of
        // 5 the straight distance is 5, which would be earth, but 12 - hypot(7, 7) is 2.1, so
        // grass fills the corner. At u = 12 it equals v, so the curve meets the straight bank
        // without a step.
        if (both && u < 12 && v < 12) d = std::min(d, 12 - std::hypot(12 - u, 12 - v));
      };
      const float fx = x - wob, fy = y - wob, gx = kSide - 1 - x - wob, gy = kSide - 1 - y - wob;
      corner((mask & 9) == 9, fx, fy);
      corner((mask & 3) == 3, gx, fy);
      corner((mask & 6) == 6, gx, gy);
      corner((mask & 12) == 12, fx, gy);
      if (d < 5)
        c.Set(x0 + x, y0 + y, grass.Get(x, y));
      else if (d < 7)
        c.Set(x0 + x, y0 + y, Rgbf8(112, 92, 62));
      else if (d < 8.5f)
        c.Set(x0 + x, y0 + y, Mix(c.Get(x0 + x, y0 + y), Rgbf8(200, 226, 240), 0.6f));
    }
}

void PaintHedge(Canvas& c, int x0, int y0, int mask, unsigned seed) {
  PaintGrass(c, x0, y0, kSide, kSide, seed);
  // On a side where the hedge goes on, the box runs to the tile's edge so that two tiles join;
  // elsewhere it stops 3 to 6 pixels short and grass shows.
  const float l = (mask & 8) ? 0 : 4, r = (mask & 2) ? kS : kS - 4;
  const float t = (mask & 1) ? 0 : 6, b = (mask & 4) ? kS : kS - 3;
  c.FillRect(x0 + l, y0 + t, x0 + r, y0 + b, Solid(Rgbf8(34, 80, 40)));
  for (int i = 0; i < 40; ++i) {
    const float x = x0 + l + 2 + Hash01(i, 1, seed) * (r - l - 4),
                y = y0 + t + 2 + Hash01(i, 2, seed) * (b - t - 4);
    c.FillCircle({x, y}, 3.2f,
                 Solid(Mix(Rgbf8(50, 110, 50), Rgbf8(90, 150, 70), Hash01(i, 3, seed))));
  }
  // The dark foot is drawn only where no hedge follows to the south, or else a line would cut
  // through a hedge that runs north and south.
  if (!(mask & 4)) c.FillRect(x0 + l, y0 + b - 2, x0 + r, y0 + b, Solid(Rgbf8(30, 60, 30)));
}

void PaintFence(Canvas& c, int x0, int y0, int variant, bool gate, unsigned seed,
                bool snow = false) {
  if (snow)
    PaintSnow(c, x0, y0, kSide, kSide, seed);
  else
    PaintGrass(c, x0, y0, kSide, kSide, seed);
  const Rgbf wood = Rgbf8(196, 160, 110), dark = Rgbf8(120, 90, 56);
  // Which arms the piece has: 1 N, 2 E, 4 S, 8 W.
  const int arms[] = {2 | 8, 1 | 4, 2 | 4, 8 | 4, 1 | 2, 1 | 8, 0};
  // The table above is indexed by FenceVariant's result, so both must keep the same order. A gate
  // ignores the variant and has rails east and west.
  const int a = gate ? (2 | 8) : arms[variant];
  const float cx = x0 + 20, cy = y0 + 22;
  auto rail = [&](float xa, float ya, float xb, float yb) {
    c.StrokeLine({xa, ya + 1}, {xb, yb + 1}, 1.6f, Solid(dark));
    c.StrokeLine({xa, ya}, {xb, yb}, 1.3f, Solid(wood));
  };
  // Two rails to an arm, joined by the comma so that one if governs both. They run in to the
  // post's middle and are drawn before it, so the post hides their ends.
  if (a & 2) rail(cx, cy - 5, x0 + kS, cy - 5), rail(cx, cy + 2, x0 + kS, cy + 2);
  if (a & 8) rail(x0, cy - 5, cx, cy - 5), rail(x0, cy + 2, cx, cy + 2);
  if (a & 1) rail(cx - 2, y0, cx - 2, cy), rail(cx + 2, y0, cx + 2, cy);
  if (a & 4) rail(cx - 2, cy, cx - 2, y0 + kS), rail(cx + 2, cy, cx + 2, y0 + kS);
  if (gate) {
    c.FillRect(x0 + 8, cy - 9, x0 + 32, cy + 6, Solid(dark));
    c.FillRect(x0 + 9, cy - 8, x0 + 31, cy + 5, Solid(wood));
    for (int i = 0; i < 4; ++i)
      c.FillRect(x0 + 12 + i * 5.0f, cy - 8, x0 + 13 + i * 5.0f, cy + 5, Solid(dark));
  }
  c.FillRect(cx - 3, cy - 11, cx + 3, cy + 6, Solid(dark));
  c.FillRect(cx - 2, cy - 10, cx + 2, cy + 5, Solid(wood));
  c.FillRect(cx - 2, cy - 10, cx + 2, cy - 8, Solid(Rgbf8(226, 200, 150)));
}

void PaintRoof(Canvas& c, int x0, int y0, TownPiece roof, int piece, unsigned seed) {
  // The index splits into row and column as TileAt built it: 5 is row 1, column 2, the right
  // verge. Piece 9 is treated as 4, so the chimney stands on a roof cell with no ridge, verge or
  // eave.
  const int col = piece == 9 ? 1 : piece % 3, row = piece == 9 ? 1 : piece / 3;
  Rgbf tile, dark;
  switch (roof) {
    case TownPiece::RoofRed:
      tile = Rgbf8(196, 84, 60), dark = Rgbf8(150, 58, 44);
      break;
    case TownPiece::RoofBlue:
      tile = Rgbf8(86, 110, 150), dark = Rgbf8(60, 78, 112);
      break;
    case TownPiece::RoofThatch:
      tile = Rgbf8(214, 176, 96), dark = Rgbf8(168, 130, 66);
      break;
    default:
      tile = Rgbf8(86, 150, 110), dark = Rgbf8(58, 110, 80);
      break;
  }
  FillWith(c, x0, y0, kSide, kSide, [&](int x, int y) {
    if (roof == TownPiece::RoofThatch) {
      // Hashing y / 3 keeps one value for three rows, which draws short upright straws; the last
      // two rows of each ten are the dark edge of a layer.
      const float straw =
          ValueNoise(x / 1.3f, y / 6.0f, seed) * 0.5f + Hash01(x, y / 3, seed) * 0.3f;
      const bool band = y % 10 >= 8;
      return band ? dark : Mix(Scale(tile, 0.85f), Mix(tile, Rgbf8(255, 240, 190), 0.2f), straw);
    }
    // Courses are 8 high and every second one is shifted by 4. For x 6 and y 9 the course is 1,
    // off is 4, u is 2 and v is 1. The tint is hashed from tile and course, so one roof tile has
    // one shade.
    const int course = y / 8, off = (course % 2) * 4;
    const int u = (x + off) % 8, v = y % 8;
    const float shade = Hash01((x + off) / 8, course, seed) * 0.15f;
    Rgbf t = Mix(tile, Rgbf8(255, 230, 200), shade);
    if (roof == TownPiece::RoofBlue) {
      if (v == 7 || u == 0) return dark;
      return Mix(t, Scale(t, 0.8f), v / 8.0f);
    }
    // Round clay tiles: dark where one course overlaps the next.
    const float r = std::hypot(u - 3.5f, std::max(0.0f, v - 4.0f) * 1.2f);
    // From row 4 down the corners are cut away round a circle, leaving a rounded lower end. At u
    // 0, v 7, r is about 5.0 and the pixel is dark; at u 3, v 7 it is about 3.6 and stays tile.
    if (v >= 4 && r > 4.2f) return dark;
    return Mix(Mix(t, Rgbf8(255, 240, 220), 0.15f), Scale(t, 0.82f), v / 9.0f);
  });
  // Edges of the roof: the ridge on top, verges at the ends, the eave below.
  if (row == 0) {
    c.FillRect(x0, y0, x0 + kS, y0 + 6, Solid(Scale(dark, 0.8f)));
    c.FillRect(x0, y0 + 1, x0 + kS, y0 + 3, Solid(Mix(tile, Rgbf8(255, 255, 255), 0.25f)));
  }
  if (col == 0) {
    c.FillRect(x0, y0, x0 + 5, y0 + kS, Solid(Scale(dark, 0.75f)));
    c.FillRect(x0 + 1, y0, x0 + 2.5f, y0 + kS, Solid(Mix(tile, Rgbf8(255, 255, 255), 0.2f)));
  }
  if (col == 2) {
    c.FillRect(x0 + kS - 5, y0, x0 + kS, y0 + kS, Solid(Scale(dark, 0.6f)));
  }
  if (row == 2) {
    c.FillRect(x0, y0 + kS - 6, x0 + kS, y0 + kS - 2, Solid(Scale(dark, 0.7f)));
    c.FillRect(x0, y0 + kS - 2, x0 + kS, y0 + kS, Solid(Rgbf8(50, 40, 36)));
  }
  if (piece == 9) {  // a chimney
    c.FillRect(x0 + 22, y0 + 2, x0 + 32, y0 + 26, Solid(Rgbf8(60, 40, 36)));
    c.FillRect(x0 + 23, y0 + 3, x0 + 31, y0 + 25, Solid(Rgbf8(170, 86, 64)));
    for (int i = 0; i < 5; ++i)
      c.FillRect(x0 + 23, y0 + 7 + i * 4.0f, x0 + 31, y0 + 7.8f + i * 4.0f,
                 Solid(Rgbf8(120, 60, 50)));
    c.FillRect(x0 + 21, y0 + 1, x0 + 33, y0 + 4, Solid(Rgbf8(90, 84, 80)));
    c.FillCircle({x0 + 27.0f, y0 + 1.0f}, 2.5f, Solid(Rgbf8(200, 200, 206)), 0.7f);
  }
}

// Pieces: 0 left end, 1 plain, 2 window, 3 right end, 4 door. Each gets the face, foot and eave
// shadow of its wall, so that cells side by side match, and has its own parts laid on top.
void PaintWall(Canvas& c, int x0, int y0, TownPiece wall, int piece, unsigned seed) {
  Rgbf face;
  switch (wall) {
    case TownPiece::WallStone:
      face = Rgbf8(180, 176, 168);
      break;
    case TownPiece::WallTimber:
      face = Rgbf8(236, 226, 200);
      break;
    default:
      face = Rgbf8(240, 226, 196);
      break;
  }
  FillWith(c, x0, y0, kSide, kSide, [&](int x, int y) {
    if (wall == TownPiece::WallStone) {
      // Blocks are 20 by 10 with odd courses shifted by half a block; the last row and column of a
      // block are mortar. x 12, y 15 is in course 1, shifted to 22, so it lies in block 1, at
      // column 2.
      const int course = y / 10, off = (course % 2) * 10;
      const bool gap = y % 10 == 9 || (x + off) % 20 == 19;
      return gap ? Rgbf8(120, 116, 108)
                 : Mix(face, Rgbf8(210, 206, 196), Hash01((x + off) / 20, course, seed) * 0.6f);
    }
    return Mix(face, Scale(face, 0.92f), ValueNoise(x / 5.0f, y / 5.0f, seed));
  });
  const Rgbf beam = Rgbf8(104, 70, 44);
  if (wall == TownPiece::WallTimber) {
    c.FillRect(x0, y0, x0 + kS, y0 + 4, Solid(beam));
    c.FillRect(x0, y0 + 19, x0 + kS, y0 + 22, Solid(beam));
    // Only the plain piece has the slanting brace, so it does not run behind a window, a door or a
    // corner post. InnWall asks for this piece and gets the brace too.
    if (piece == 1)
      c.StrokeLine({x0 + 4.0f, y0 + 19.0f}, {x0 + 36.0f, y0 + 4.0f}, 1.6f, Solid(beam));
  }
  // The foot of the wall and its shadow under the eave.
  c.FillRect(x0, y0 + kS - 4, x0 + kS, y0 + kS, Solid(Rgbf8(120, 110, 100)));
  c.FillRect(x0, y0, x0 + kS, y0 + 3, Solid({0, 0, 0}), 0.25f);
  if (piece == 0)
    c.FillRect(x0, y0, x0 + 5, y0 + kS,
               Solid(wall == TownPiece::WallStone ? Rgbf8(150, 146, 138) : beam));
  if (piece == 3)
    c.FillRect(x0 + kS - 5, y0, x0 + kS, y0 + kS,
               Solid(wall == TownPiece::WallStone ? Rgbf8(140, 136, 128) : beam));
  if (piece == 2) {  // a window with shutters and a flower box
    c.FillRect(x0 + 11, y0 + 8, x0 + 29, y0 + 27, Solid(Rgbf8(80, 60, 44)));
    c.FillRect(x0 + 13, y0 + 10, x0 + 27, y0 + 25, Solid(Rgbf8(120, 170, 210)));
    c.FillRect(x0 + 13, y0 + 10, x0 + 20, y0 + 17, Solid(Rgbf8(170, 210, 236)));
    c.FillRect(x0 + 19.3f, y0 + 10, x0 + 20.7f, y0 + 25, Solid(Rgbf8(80, 60, 44)));
    c.FillRect(x0 + 13, y0 + 16.8f, x0 + 27, y0 + 18.2f, Solid(Rgbf8(80, 60, 44)));
    c.FillRect(x0 + 6, y0 + 8, x0 + 11, y0 + 27, Solid(Rgbf8(70, 110, 80)));
    c.FillRect(x0 + 29, y0 + 8, x0 + 34, y0 + 27, Solid(Rgbf8(70, 110, 80)));
    c.FillRect(x0 + 10, y0 + 27, x0 + 30, y0 + 31, Solid(Rgbf8(130, 90, 56)));
    for (int i = 0; i < 5; ++i)
      c.FillCircle({x0 + 12.0f + i * 4, y0 + 27.0f}, 1.8f,
                   Solid(i % 2 ? Rgbf8(240, 80, 100) : Rgbf8(250, 210, 80)));
  }
  if (piece == 4) {  // a door under an arch, and a step
    // Each ellipse rounds the top of the box drawn just before it, first for the dark frame and
    // then for the leaf. The step comes last and covers the foot of the frame.
    c.FillRect(x0 + 9, y0 + 6, x0 + 31, y0 + kS - 3, Solid(Rgbf8(70, 50, 36)));
    c.FillEllipse({x0 + 20.0f, y0 + 9.0f}, 11, 5, Solid(Rgbf8(70, 50, 36)));
    c.FillRect(x0 + 11, y0 + 9, x0 + 29, y0 + kS - 4, Solid(Rgbf8(140, 90, 54)));
    c.FillEllipse({x0 + 20.0f, y0 + 10.0f}, 9, 4, Solid(Rgbf8(140, 90, 54)));
    for (int i = 1; i < 4; ++i)
      c.FillRect(x0 + 11 + i * 4.5f, y0 + 8, x0 + 12 + i * 4.5f, y0 + kS - 4,
                 Solid(Rgbf8(110, 70, 42)));
    c.FillCircle({x0 + 26.0f, y0 + 24.0f}, 1.5f, Solid(Rgbf8(240, 210, 100)));
    c.FillRect(x0 + 7, y0 + kS - 4, x0 + 33, y0 + kS, Solid(Rgbf8(160, 156, 148)));
  }
}

void PaintFountain(Canvas& c, int x0, int y0, int quarter, unsigned seed) {
  PaintCobbles(c, x0, y0, kSide, kSide, seed);
  // The basin spans the four tiles: draw the quarter of a circle around the
  // shared corner.
  const float cx = x0 + (quarter % 2 ? 0 : kS), cy = y0 + (quarter / 2 ? 0 : kS);
  // Each tile draws whole circles round the point the four tiles share, which is one of its own
  // corners, and only the quarter facing into the tile lands on it. Quarter 0 has its centre at
  // the lower right. The discs go from large to small, each leaving a ring of the last.
  c.FillCircle({cx, cy}, 34, Solid(Rgbf8(90, 86, 80)));
  c.FillCircle({cx, cy}, 32, Solid(Rgbf8(190, 186, 176)));
  c.FillCircle({cx, cy}, 27, Solid(Rgbf8(110, 106, 100)));
  c.FillCircle({cx, cy}, 26, [&](float x, float y) {
    const float n = ValueNoise(x / 4, y / 3, seed);
    return Mix(Rgbf8(60, 130, 190), Rgbf8(110, 180, 226), n);
  });
  c.FillCircle({cx, cy}, 8, Solid(Rgbf8(170, 166, 156)));
  c.FillCircle({cx, cy}, 5, Solid(Rgbf8(200, 230, 250)));
  for (int i = 0; i < 6; ++i) {
    const float a = i * 1.047f + 0.3f;
    c.FillCircle({cx + std::cos(a) * 14, cy + std::sin(a) * 12}, 1.2f, Solid(Rgbf8(230, 246, 255)),
                 0.8f);
  }
}

void PaintSmallObject(Canvas& c, int x0, int y0, TownPiece piece, unsigned seed) {
  // PaintByClass borrows some of these for numbers that have no piece, so each case lays its own
  // ground and depends on nothing painted before.
  switch (piece) {
    case TownPiece::Bush:
      PaintGrass(c, x0, y0, kSide, kSide, seed);
      c.FillEllipse({x0 + 20.0f, y0 + 33.0f}, 14, 4, Solid({0, 0, 0}), 0.25f);
      for (int i = 0; i < 7; ++i) {
        const Point p{x0 + 10 + Hash01(i, 1, seed) * 20, y0 + 14 + Hash01(i, 2, seed) * 14};
        c.FillCircle(p, 8, Solid(kObjectOutline));
      }
      for (int i = 0; i < 7; ++i) {
        const Point p{x0 + 10 + Hash01(i, 1, seed) * 20, y0 + 14 + Hash01(i, 2, seed) * 14};
        c.FillCircle(p, 7, Solid(Mix(Rgbf8(50, 120, 50), Rgbf8(100, 170, 70), Hash01(i, 3, seed))));
      }
      c.FillCircle({x0 + 14.0f, y0 + 18.0f}, 1.6f, Solid(Rgbf8(240, 90, 110)));
      c.FillCircle({x0 + 25.0f, y0 + 22.0f}, 1.6f, Solid(Rgbf8(250, 230, 120)));
      break;
    case TownPiece::Rock:
      PaintGrass(c, x0, y0, kSide, kSide, seed);
      c.FillEllipse({x0 + 20.0f, y0 + 31.0f}, 15, 5, Solid({0, 0, 0}), 0.25f);
      c.FillEllipse({x0 + 20.0f, y0 + 23.0f}, 15, 11, Solid(kObjectOutline));
      c.FillEllipse(
          {x0 + 20.0f, y0 + 23.0f}, 14, 10,
          RadialRamp({x0 + 15.0f, y0 + 18.0f}, 18, Rgbf8(196, 192, 184), Rgbf8(120, 116, 110)));
      break;
    case TownPiece::Bench:
      PaintCobbles(c, x0, y0, kSide, kSide, seed);
      c.FillRect(x0 + 3, y0 + 12, x0 + 37, y0 + 30, Solid(kObjectOutline));
      c.FillRect(x0 + 4, y0 + 13, x0 + 36, y0 + 18, Solid(Rgbf8(176, 126, 78)));
      c.FillRect(x0 + 4, y0 + 21, x0 + 36, y0 + 26, Solid(Rgbf8(196, 146, 92)));
      c.FillRect(x0 + 6, y0 + 26, x0 + 9, y0 + 33, Solid(Rgbf8(60, 56, 60)));
      c.FillRect(x0 + 31, y0 + 26, x0 + 34, y0 + 33, Solid(Rgbf8(60, 56, 60)));
      break;
    case TownPiece::Crates:
      PaintDirt(c, x0, y0, kSide, kSide, seed);
      for (auto [bx, by, s] :
           {std::tuple{5.0f, 14.0f, 16.0f}, {20.0f, 10.0f, 15.0f}, {12.0f, 2.0f, 13.0f}}) {
        c.FillRect(x0 + bx - 1, y0 + by - 1, x0 + bx + s + 1, y0 + by + s + 1,
                   Solid(kObjectOutline));
        c.FillRect(x0 + bx, y0 + by, x0 + bx + s, y0 + by + s, Solid(Rgbf8(190, 146, 90)));
        c.StrokeLine({x0 + bx, y0 + by}, {x0 + bx + s, y0 + by + s}, 1, Solid(Rgbf8(140, 100, 60)));
        c.FillRect(x0 + bx, y0 + by, x0 + bx + s, y0 + by + 2, Solid(Rgbf8(220, 180, 120)));
      }
      break;
    case TownPiece::Barrels:
      PaintDirt(c, x0, y0, kSide, kSide, seed);
      for (auto [bx, by] : {std::pair{12.0f, 22.0f}, {28.0f, 24.0f}, {20.0f, 12.0f}}) {
        c.FillEllipse({x0 + bx, y0 + by}, 9, 10, Solid(kObjectOutline));
        c.FillEllipse({x0 + bx, y0 + by}, 8, 9, Solid(Rgbf8(150, 100, 56)));
        c.FillEllipse({x0 + bx, y0 + by - 5}, 7, 3.5f, Solid(Rgbf8(190, 140, 90)));
        c.StrokeLine({x0 + bx - 8, y0 + by + 2}, {x0 + bx + 8, y0 + by + 2}, 0.8f,
                     Solid(Rgbf8(80, 80, 90)));
      }
      break;
    case TownPiece::WaterWheel:
      PaintWaterBody(c, x0, y0, kSide, kSide, seed);
      c.FillCircle({x0 + 20.0f, y0 + 20.0f}, 19, Solid(kObjectOutline));
      c.FillCircle({x0 + 20.0f, y0 + 20.0f}, 17, Solid(Rgbf8(130, 90, 56)));
      c.FillCircle({x0 + 20.0f, y0 + 20.0f}, 13, Solid(Rgbf8(70, 120, 170)));
      for (int i = 0; i < 8; ++i) {
        const float a = i * 0.785f;
        c.StrokeLine({x0 + 20.0f, y0 + 20.0f},
                     {x0 + 20 + std::cos(a) * 18, y0 + 20 + std::sin(a) * 18}, 1.3f,
                     Solid(Rgbf8(150, 106, 66)));
      }
      c.FillCircle({x0 + 20.0f, y0 + 20.0f}, 3.5f, Solid(Rgbf8(80, 70, 66)));
      c.FillEllipse({x0 + 20.0f, y0 + 37.0f}, 14, 3, Solid(Rgbf8(230, 244, 250)), 0.8f);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- indoors

const Rgbf kFloorWood = Rgbf8(150, 104, 62);
const Rgbf kDoorWood = Rgbf8(122, 78, 44);

void PaintDoorway(Canvas& c, int x0, int y0, bool open, unsigned seed) {
  // Both states share the frame and the run of the boards, so switching the tile number between
  // open and shut changes little but the leaf.
  PaintPlanks(c, x0, y0, kSide, kSide, false, seed, kFloorWood);
  c.FillRect(x0, y0, x0 + 5, y0 + kS, Solid(Rgbf8(90, 80, 74)));  // the frame
  c.FillRect(x0 + 35, y0, x0 + kS, y0 + kS, Solid(Rgbf8(90, 80, 74)));
  if (open) {
    // The leaf stands back against the frame, edge on.
    c.FillRect(x0 + 5, y0 + 2, x0 + 10, y0 + 38, Solid(kObjectOutline));
    c.FillRect(x0 + 6, y0 + 3, x0 + 9, y0 + 37, Solid(kDoorWood));
    return;
  }
  c.FillRect(x0 + 5, y0 + 1, x0 + 35, y0 + 39, Solid(kObjectOutline));
  c.FillRect(x0 + 6, y0 + 2, x0 + 34, y0 + 38, Solid(kDoorWood));
  for (int i = 1; i < 4; ++i)
    c.StrokeLine({x0 + 6.0f + i * 7, y0 + 3.0f}, {x0 + 6.0f + i * 7, y0 + 37.0f}, 0.5f,
                 Solid(Scale(kDoorWood, 0.7f)));
  c.FillCircle({x0 + 29.0f, y0 + 21.0f}, 2.2f, Solid(Rgbf8(220, 190, 80)));
}

void PaintLever(Canvas& c, int x0, int y0, bool right, unsigned seed) {
  PaintPlanks(c, x0, y0, kSide, kSide, true, seed, kFloorWood);
  c.FillRect(x0 + 10, y0 + 26, x0 + 30, y0 + 36, Solid(kObjectOutline));
  c.FillRect(x0 + 11, y0 + 27, x0 + 29, y0 + 35, Solid(Rgbf8(110, 110, 120)));
  // The pivot stays put and only the grip moves: 12 pixels to the right with a green knob, or 12
  // to the left with a red one. Swapping one tile for the other thus looks like a throw of the
  // lever.
  const Point pivot{x0 + 20.0f, y0 + 28.0f};
  const Point grip{right ? x0 + 32.0f : x0 + 8.0f, y0 + 8.0f};
  c.StrokeLine(pivot, grip, 1.8f, Solid(kObjectOutline));
  c.StrokeLine(pivot, grip, 1.0f, Solid(Rgbf8(170, 170, 180)));
  c.FillCircle(grip, 3.5f, Solid(kObjectOutline));
  c.FillCircle(grip, 2.8f, Solid(right ? Rgbf8(90, 200, 90) : Rgbf8(210, 60, 50)));
}

// Furniture stands on the boards it was carried in over.
void PaintFurniture(Canvas& c, int x0, int y0, TownPiece piece, unsigned seed) {
  PaintPlanks(c, x0, y0, kSide, kSide, true, seed, kFloorWood);
  // The outline reaches one pixel past the given sides, so a box that should show it whole must
  // keep one pixel from the tile's edge. Later boxes lie over earlier ones, which is how the
  // pillow and quilt come to rest on the bed.
  const auto box = [&](float l, float t, float r, float b, Rgbf fill) {
    c.FillRect(x0 + l - 1, y0 + t - 1, x0 + r + 1, y0 + b + 1, Solid(kObjectOutline));
    c.FillRect(x0 + l, y0 + t, x0 + r, y0 + b, Solid(fill));
  };
  switch (piece) {
    case TownPiece::Bed:
      box(5, 1, 35, 39, Rgbf8(110, 70, 40));    // the frame
      box(7, 3, 33, 12, Rgbf8(240, 236, 224));  // the pillow
      box(7, 14, 33, 37, Rgbf8(70, 110, 170));  // the quilt
      c.FillRect(x0 + 7, y0 + 14, x0 + 33, y0 + 17, Solid(Rgbf8(230, 226, 214)));
      for (int i = 0; i < 3; ++i)
        c.StrokeLine({x0 + 8.0f, y0 + 22.0f + i * 5}, {x0 + 32.0f, y0 + 22.0f + i * 5}, 0.5f,
                     Solid(Rgbf8(50, 84, 140)));
      break;
    case TownPiece::Chest:
      box(5, 12, 35, 34, Rgbf8(140, 92, 50));
      c.FillRect(x0 + 5, y0 + 12, x0 + 35, y0 + 19, Solid(Rgbf8(160, 108, 60)));  // the lid
      c.FillRect(x0 + 5, y0 + 19, x0 + 35, y0 + 20, Solid(kObjectOutline));
      for (float bx : {9.0f, 29.0f})
        c.FillRect(x0 + bx, y0 + 12, x0 + bx + 3, y0 + 34, Solid(Rgbf8(90, 90, 100)));
      box(18, 18, 22, 24, Rgbf8(220, 190, 80));  // the lock
      break;
    case TownPiece::Table:
      box(3, 8, 37, 30, Rgbf8(176, 124, 74));
      for (float lx : {5.0f, 33.0f}) box(lx, 30, lx + 2, 37, Rgbf8(110, 70, 40));
      c.FillEllipse({x0 + 13.0f, y0 + 17.0f}, 6, 4, Solid(Rgbf8(236, 232, 220)));  // a plate
      c.FillCircle({x0 + 28.0f, y0 + 16.0f}, 3.5f, Solid(Rgbf8(200, 190, 170)));   // a cup
      break;
    case TownPiece::Bookshelf:
      box(2, 0, 38, 38, Rgbf8(100, 64, 36));
      for (int shelf = 0; shelf < 3; ++shelf) {
        const float top = 2.0f + shelf * 12;
        c.FillRect(x0 + 4, y0 + top, x0 + 36, y0 + top + 10, Solid(Rgbf8(60, 40, 26)));
        for (int b = 0; b < 8; ++b) {
          // Books stand on the shelf: the lower end is fixed at top + 10 and the height of 6 to 10
          // is taken upwards, so a tall one just fills the dark space.
          const float h = 6 + Hash01(b, shelf, seed) * 4;
          const Rgbf spine = Rgbf8(80 + 40 * ((b + shelf) % 4), 60 + 30 * (b % 3),
                                   50 + 50 * ((b * 3 + shelf) % 3));
          c.FillRect(x0 + 4 + b * 4, y0 + top + 10 - h, x0 + 7 + b * 4, y0 + top + 10,
                     Solid(spine));
        }
      }
      break;
    case TownPiece::Hearth:
      box(1, 2, 39, 38, Rgbf8(130, 120, 116));  // the stone surround
      for (int row = 0; row < 4; ++row)
        c.StrokeLine({x0 + 2.0f, y0 + 10.0f + row * 8}, {x0 + 38.0f, y0 + 10.0f + row * 8}, 0.4f,
                     Solid(Rgbf8(90, 84, 80)));
      box(9, 14, 31, 36, Rgbf8(30, 22, 20));  // the fire box
      c.FillEllipse({x0 + 20.0f, y0 + 30.0f}, 8, 6, Solid(Rgbf8(220, 90, 30)));
      c.FillEllipse({x0 + 20.0f, y0 + 31.0f}, 4.5f, 4, Solid(Rgbf8(250, 200, 70)));
      break;
    case TownPiece::KennelPen:
      c.FillRect(x0, y0, x0 + kS, y0 + kS, Solid(Rgbf8(200, 176, 110)));  // straw
      for (int i = 0; i < 14; ++i) {
        const float sx = Hash01(i, 1, seed) * 36 + 2, sy = Hash01(i, 2, seed) * 36 + 2;
        c.StrokeLine({x0 + sx, y0 + sy}, {x0 + sx + 3, y0 + sy + 1}, 0.4f,
                     Solid(Rgbf8(160, 130, 70)));
      }
      for (int bar = 0; bar < 6; ++bar)
        c.FillRect(x0 + 2 + bar * 7, y0, x0 + 4 + bar * 7, y0 + kS, Solid(Rgbf8(80, 80, 90)));
      c.FillRect(x0, y0 + 2, x0 + kS, y0 + 5, Solid(Rgbf8(80, 80, 90)));
      c.FillRect(x0, y0 + 34, x0 + kS, y0 + 37, Solid(Rgbf8(80, 80, 90)));
      break;
    default:
      break;
  }
}

void PaintIndoors(Canvas& c, int x0, int y0, TownPiece piece, int v, unsigned seed) {
  switch (piece) {
    case TownPiece::StoneFloor:
      // The variant only moves the seed, so both stone floors have the same joints and differ in
      // the tint of the stones.
      PaintSurface(c, x0, y0, kSide, kSide, "Stone", seed + static_cast<unsigned>(v));
      break;
    case TownPiece::Bed:
    case TownPiece::Chest:
    case TownPiece::Table:
    case TownPiece::Bookshelf:
    case TownPiece::Hearth:
    case TownPiece::KennelPen:
      PaintFurniture(c, x0, y0, piece, seed);
      break;
    case TownPiece::Floorboards:
      PaintPlanks(c, x0, y0, kSide, kSide, true, seed + static_cast<unsigned>(v), kFloorWood);
      break;
    case TownPiece::Rug:
      PaintPlanks(c, x0, y0, kSide, kSide, true, seed, kFloorWood);
      c.FillRect(x0 + 2, y0 + 2, x0 + 38, y0 + 38, Solid(Rgbf8(120, 30, 40)));
      c.FillRect(x0 + 5, y0 + 5, x0 + 35, y0 + 35, Solid(Rgbf8(170, 50, 56)));
      c.FillRect(x0 + 12, y0 + 12, x0 + 28, y0 + 28, Solid(Rgbf8(220, 170, 80)));
      break;
    case TownPiece::Stairs:
      for (int step = 0; step < 5; ++step) {
        // Five steps of 8 pixels fill the tile. Each is 0.13 darker than the one above it, so the
        // light falls from 1.0 at the top to 0.48 at the bottom.
        const float shade = 1.0f - step * 0.13f;
        c.FillRect(x0, y0 + step * 8, x0 + kS, y0 + step * 8 + 8, Solid(Scale(kFloorWood, shade)));
        c.FillRect(x0, y0 + step * 8 + 7, x0 + kS, y0 + step * 8 + 8, Solid(kObjectOutline));
      }
      break;
    case TownPiece::DoorOpen:
    case TownPiece::DoorShut:
      PaintDoorway(c, x0, y0, piece == TownPiece::DoorOpen, seed);
      break;
    case TownPiece::LeverLeft:
    case TownPiece::LeverRight:
      PaintLever(c, x0, y0, piece == TownPiece::LeverRight, seed);
      break;
    case TownPiece::Counter:
      c.FillRect(x0, y0, x0 + kS, y0 + kS, Solid(kObjectOutline));
      PaintPlanks(c, x0, y0 + 2, kSide, 14, true, seed, Rgbf8(190, 140, 90));
      c.FillRect(x0, y0 + 17, x0 + kS, y0 + kS, Solid(Rgbf8(110, 70, 40)));
      c.FillCircle({x0 + 12.0f, y0 + 9.0f}, 3.5f, Solid(Rgbf8(230, 220, 200)));  // a mug
      break;
    case TownPiece::InnWall:
      PaintWall(c, x0, y0, TownPiece::WallTimber, 1, seed);
      if (v == 1) {
        c.FillRect(x0 + 2, y0 + 22, x0 + 38, y0 + 25, Solid(Rgbf8(110, 70, 40)));
        for (int i = 0; i < 5; ++i) {
          const Rgbf glass = i % 2 ? Rgbf8(60, 130, 70) : Rgbf8(120, 60, 40);
          c.FillRect(x0 + 5 + i * 7, y0 + 12, x0 + 9 + i * 7, y0 + 22, Solid(glass));
        }
      }
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- others

// What the rest of the numbers show: their ground when one can walk there
// (split where a step's sound depends on its direction), a lamp where they
// cast light, and something solid where they block.
std::string SurfaceOf(int n, int direction) {
  // The name comes with one more character at its end, which is cut off to leave the bare word
  // PaintSurface compares. This needs a name that is not empty, since pop_back on an empty string
  // is undefined.
  std::string s = FootstepSurface(n, direction, 1);
  s.pop_back();
  return s;
}

// Tries the classes in order: light, walkable ground, blocking stone, then a round of solid
// things. The first that fits decides, so a number that casts light is drawn as a lamp whatever
// its ground. The seed comes from the number alone, which keeps the sheet the same from run to
// run.
void PaintByClass(Canvas& c, int x0, int y0, int n) {
  const unsigned seed = static_cast<unsigned>(n) * 97u;
  const std::int32_t light = TileLightColour(n);
  const bool walk = !IsTownTileBlocked(n);
  if (light > 0) {
    // Red is in the low byte: 0x0080FF gives red 255, green 128 and blue 0. A light of 0 or less
    // means none.
    const Rgbf glow = Rgbf8(light & 0xFF, (light >> 8) & 0xFF, (light >> 16) & 0xFF);
    if (walk) {
      PaintCobbles(c, x0, y0, kSide, kSide, seed);
      c.Glow({x0 + 20.0f, y0 + 20.0f}, 18, Scale(glow, 0.6f), 0.9f);
      c.FillCircle({x0 + 20.0f, y0 + 20.0f}, 5, Solid(Rgbf8(90, 86, 80)));
      c.FillCircle({x0 + 20.0f, y0 + 20.0f}, 3.5f, Solid(glow));
    } else {
      PaintPlanks(c, x0, y0, kSide, kSide, true, seed, Rgbf8(120, 90, 60));
      c.FillRect(x0 + 17, y0 + 22, x0 + 23, y0 + 38, Solid(Rgbf8(60, 56, 60)));
      c.FillCircle({x0 + 20.0f, y0 + 16.0f}, 9, Solid(Rgbf8(60, 56, 60)));
      c.FillCircle({x0 + 20.0f, y0 + 16.0f}, 7, Solid(glow));
      c.Glow({x0 + 20.0f, y0 + 16.0f}, 16, Scale(glow, 0.5f), 0.6f);
    }
    return;
  }
  if (walk) {
    // The direction codes are 1 up, 2 down, 3 left and 4 right, but the names are kept clockwise
    // from the top, the order in which k picks them below.
    const std::string up = SurfaceOf(n, 1), right = SurfaceOf(n, 4), down = SurfaceOf(n, 2),
                      left = SurfaceOf(n, 3);
    if (up == right && right == down && down == left)
      return PaintSurface(c, x0, y0, kSide, kSide, up, seed);
    // One triangle of the tile per direction.
    Canvas part[4] = {Canvas(kSide, kSide), Canvas(kSide, kSide), Canvas(kSide, kSide),
                      Canvas(kSide, kSide)};
    const std::string names[4] = {up, right, down, left};
    for (int k = 0; k < 4; ++k) PaintSurface(part[k], 0, 0, kSide, kSide, names[k], seed + k);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const int dx = x - 20, dy = y - 20;
        // Four triangles meet at the middle; the diagonals go to top and bottom. At x 30, y 15 the
        // offset is 10, -5, so the sideways part wins and k is 1, right. The middle itself, with
        // both at 0, belongs to down.
        const int k = std::abs(dy) >= std::abs(dx) ? (dy < 0 ? 0 : 2) : (dx > 0 ? 1 : 3);
        c.Set(x0 + x, y0 + y, part[k].Get(x, y));
      }
    return;
  }
  if (SurfaceOf(n, 1) == "Stone") {
    // Stone that blocks: masonry.
    FillWith(c, x0, y0, kSide, kSide, [&](int x, int y) {
      const int course = y / 10, off = (course % 2) * 10;
      const bool gap = y % 10 == 9 || (x + off) % 20 == 19;
      return gap ? Rgbf8(96, 92, 86)
                 : Mix(Rgbf8(150, 146, 138), Rgbf8(180, 176, 166),
                       Hash01((x + off) / 20, course + n, seed));
    });
    c.FillRect(x0, y0, x0 + kS, y0 + 3, Solid(Rgbf8(200, 196, 186)));
    return;
  }
  // Everything else that blocks: one of a round of solid things.
  switch (n % 8) {
    case 0:  // a wooden wall
      PaintPlanks(c, x0, y0, kSide, kSide, false, seed, Rgbf8(150, 104, 64));
      break;
    case 1:  // a brick wall
      FillWith(c, x0, y0, kSide, kSide, [&](int x, int y) {
        const int course = y / 6, off = (course % 2) * 6;
        const bool gap = y % 6 == 5 || (x + off) % 12 == 11;
        return gap ? Rgbf8(200, 190, 176)
                   : Mix(Rgbf8(170, 80, 60), Rgbf8(190, 100, 74),
                         Hash01((x + off) / 12, course, seed));
      });
      break;
    case 2:  // a bookshelf
      PaintPlanks(c, x0, y0, kSide, kSide, true, seed, Rgbf8(120, 80, 50));
      for (int shelf = 0; shelf < 3; ++shelf)
        for (int b = 0; b < 8; ++b) {
          const Rgbf spine = Mix(Rgbf8(60, 80, 150), Rgbf8(170, 60, 50), Hash01(b, shelf, seed));
          c.FillRect(x0 + 3 + b * 4.3f, y0 + 3 + shelf * 12.0f + Hash01(b, shelf + 9, seed) * 3,
                     x0 + 6 + b * 4.3f, y0 + 13 + shelf * 12.0f, Solid(spine));
        }
      break;
    case 3:  // a rock
      PaintSmallObject(c, x0, y0, TownPiece::Rock, seed);
      break;
    case 4:  // a bush
      PaintSmallObject(c, x0, y0, TownPiece::Bush, seed);
      break;
    case 5:  // crates
      PaintSmallObject(c, x0, y0, TownPiece::Crates, seed);
      break;
    case 6:  // barrels
      PaintSmallObject(c, x0, y0, TownPiece::Barrels, seed);
      break;
    default:  // a table on floorboards
      PaintPlanks(c, x0, y0, kSide, kSide, true, seed);
      c.FillEllipse({x0 + 20.0f, y0 + 20.0f}, 15, 12, Solid(kObjectOutline));
      c.FillEllipse({x0 + 20.0f, y0 + 20.0f}, 14, 11, Solid(Rgbf8(170, 116, 70)));
      c.FillEllipse({x0 + 17.0f, y0 + 17.0f}, 4, 3, Solid(Rgbf8(240, 240, 236)));
      break;
  }
}

void PaintGrassPiece(Canvas& c, int x0, int y0, int v, unsigned seed) {
  PaintGrass(c, x0, y0, kSide, kSide, seed);
  // Variants 0 to 2 add nothing and differ by seed alone; 3 to 6 are the looks that TileAt hands
  // out less often.
  if (v == 3)  // tufts
    for (int i = 0; i < 3; ++i) {
      const float x = x0 + 6 + Hash01(i, 1, seed) * 28, y = y0 + 10 + Hash01(i, 2, seed) * 24;
      for (int k = -2; k <= 2; ++k)
        c.StrokeLine({x, y}, {x + k * 1.6f, y - 6 + std::abs(k)}, 0.6f, Solid(Rgbf8(60, 120, 46)));
    }
  if (v == 4 || v == 5) {
    const Rgbf colours[] = {Rgbf8(250, 250, 250), Rgbf8(250, 230, 90), Rgbf8(230, 120, 170)};
    for (int i = 0; i < 6; ++i) {
      const Point p{x0 + 4 + Hash01(i, 3, seed) * 32, y0 + 4 + Hash01(i, 4, seed) * 32};
      c.FillCircle(p, 1.6f, Solid(colours[(i + v) % 3]));
      c.FillCircle(p, 0.6f, Solid(Rgbf8(250, 200, 60)));
    }
  }
  if (v == 6)
    for (int i = 0; i < 4; ++i)
      c.FillEllipse({x0 + 8 + Hash01(i, 5, seed) * 24, y0 + 8 + Hash01(i, 6, seed) * 24}, 2.5f,
                    1.6f, Solid(Rgbf8(150, 140, 126)));
}

void PaintTallGrass(Canvas& c, int x0, int y0, unsigned seed) {
  PaintGrass(c, x0, y0, kSide, kSide, seed);
  FillWith(c, x0, y0, kSide, kSide,
           [&](int x, int y) { return Mix(c.Get(x0 + x, y0 + y), Rgbf8(40, 90, 40), 0.45f); });
  // Rows go from top to bottom, so the blades of a lower row cover the feet of the row above. A
  // blade is a thick dark stroke with a thin light one a little to the right. In the first row,
  // rooted at 8, the tips rise 12 and pass the tile's top edge.
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i < 10; ++i) {
      const float x = x0 + 1 + i * 4.2f + Hash01(i, row, seed) * 3, y = y0 + 8 + row * 6.6f;
      const float lean = (Hash01(i, row + 9, seed) - 0.5f) * 5;
      c.Stroke({{x, y}, {x + lean * 0.5f, y - 6}, {x + lean, y - 12}}, 1.0f,
               Solid(Rgbf8(40, 96, 38)));
      c.Stroke({{x + 0.4f, y - 1}, {x + lean * 0.5f + 0.4f, y - 6}, {x + lean + 0.3f, y - 11}},
               0.55f, Solid(Rgbf8(126, 190, 76)));
      if (Hash01(i, row + 20, seed) < 0.25f)
        c.FillEllipse({x + lean, y - 12}, 1.1f, 1.8f, Solid(Rgbf8(210, 200, 120)));
    }
}

void PaintFlowerBed(Canvas& c, int x0, int y0, int v, unsigned seed) {
  PaintDirt(c, x0, y0, kSide, kSide, seed);
  const Rgbf colours[] = {Rgbf8(236, 70, 90), Rgbf8(250, 210, 70), Rgbf8(170, 110, 230),
                          Rgbf8(250, 250, 250)};
  for (int row = 0; row < 4; ++row)
    for (int i = 0; i < 4; ++i) {
      const Point p{x0 + 6 + i * 9.5f + (row % 2) * 4, y0 + 6 + row * 9.5f};
      c.FillCircle({p.x, p.y + 2}, 3.4f, Solid(Rgbf8(60, 120, 50)));
      // Colours run in diagonals, since row and i count alike; a step in v moves the whole pattern
      // on by one colour.
      c.FillCircle(p, 2.6f, Solid(colours[(v + row + i) % 4]));
      c.FillCircle(p, 0.9f, Solid(Rgbf8(250, 220, 110)));
    }
}

void PaintBridge(Canvas& c, int x0, int y0, TownPiece piece, unsigned seed) {
  const bool across = piece == TownPiece::BridgeAcross;
  PaintWaterBody(c, x0, y0, kSide, kSide, seed);
  if (across) {
    // The boards lie at right angles to the way over: upright for a bridge that goes across. They
    // fill 28 pixels from 6, the beams cover their ends, and water shows in the 3 pixels outside
    // each beam.
    PaintPlanks(c, x0, y0 + 6, kSide, 28, false, seed);
    c.FillRect(x0, y0 + 3, x0 + kS, y0 + 7, Solid(Rgbf8(100, 66, 40)));
    c.FillRect(x0, y0 + 33, x0 + kS, y0 + 37, Solid(Rgbf8(100, 66, 40)));
  } else {
    PaintPlanks(c, x0 + 6, y0, 28, kSide, true, seed);
    c.FillRect(x0 + 3, y0, x0 + 7, y0 + kS, Solid(Rgbf8(100, 66, 40)));
    c.FillRect(x0 + 33, y0, x0 + 37, y0 + kS, Solid(Rgbf8(100, 66, 40)));
  }
}

void PaintFord(Canvas& c, int x0, int y0, unsigned seed) {
  PaintSurface(c, x0, y0, kSide, kSide, "Water", seed);
  for (int i = 0; i < 4; ++i) {
    const Point p{x0 + 8 + (i % 2) * 22.0f, y0 + 6 + i * 9.0f};
    c.FillEllipse(p, 6, 4, Solid(Rgbf8(90, 86, 80)));
    c.FillEllipse({p.x - 0.5f, p.y - 0.8f}, 5, 3, Solid(Rgbf8(176, 170, 160)));
  }
}

void PaintFrostGrass(Canvas& c, int x0, int y0, unsigned seed) {
  PaintSnow(c, x0, y0, kSide, kSide, seed);
  // Built like the tall grass, but on snow: nine blades to a row in place of ten, 11 high in place
  // of 12, and slightly more heads, 0.3 against 0.25.
  for (int row = 0; row < 6; ++row)
    for (int i = 0; i < 9; ++i) {
      const float x = x0 + 2 + i * 4.4f + Hash01(i, row, seed) * 3, y = y0 + 9 + row * 6.4f;
      const float lean = (Hash01(i, row + 9, seed) - 0.5f) * 5;
      c.Stroke({{x, y}, {x + lean * 0.5f, y - 6}, {x + lean, y - 11}}, 1.0f,
               Solid(Rgbf8(130, 106, 66)));
      c.Stroke({{x + 0.4f, y - 1}, {x + lean * 0.5f + 0.4f, y - 6}, {x + lean + 0.3f, y - 10}},
               0.55f, Solid(Rgbf8(214, 186, 124)));
      if (Hash01(i, row + 20, seed) < 0.3f)  // frost on the seed heads
        c.FillEllipse({x + lean, y - 11}, 1.1f, 1.6f, Solid(Rgbf8(244, 248, 255)));
    }
}

void PaintSnowPiece(Canvas& c, int x0, int y0, int v, unsigned seed) {
  PaintSnow(c, x0, y0, kSide, kSide, seed);
  if (v == 1)  // a drift's soft shadow
    c.Stroke({{x0 + 5.0f, y0 + 26.0f}, {x0 + 18.0f, y0 + 22.0f}, {x0 + 33.0f, y0 + 25.0f}}, 1.2f,
             Solid(Rgbf8(196, 208, 230)), 0.8f);
  if (v == 2)  // dead stalks through the snow
    for (int i = 0; i < 5; ++i) {
      const float x = x0 + 12 + i * 3.5f, y = y0 + 26;
      c.StrokeLine({x, y}, {x + (i - 2) * 1.4f, y - 6 - Hash01(i, 4, seed) * 4}, 0.5f,
                   Solid(Rgbf8(150, 128, 88)));
    }
  if (v == 3) {  // a stone peeping out
    c.FillEllipse({x0 + 21.0f, y0 + 22.0f}, 4.5f, 3, Solid(Rgbf8(100, 96, 92)));
    c.FillEllipse({x0 + 21.0f, y0 + 20.5f}, 4.5f, 2, Solid(Rgbf8(248, 250, 255)));
  }
}

// A tall object's A tile (seen only when the key does not name it):
// the object's lower half over its ground.
void PaintTallObjectCell(Canvas& c, int x0, int y0, TownPiece piece) {
  // Drawn at its full height and then cut, so the lower half comes from the same shapes as the B
  // picture; what stands above it is dropped.
  Canvas tall(kSide, 2 * kSide);
  PaintTallGround(tall, 0, kSide, piece);
  DrawTall(tall, Ink{false}, piece);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) c.Set(x0 + x, y0 + y, tall.Get(x, kSide + y));
}

// v means what the piece's painter takes it for: open sides for path, plaza and water, joined
// sides for a hedge, an index for fences, roofs and walls. Ground comes before edges in path, snow
// path and plaza, since the edge painters draw over what is there. A piece with no case falls to
// the default, which treats it as a tall object.
void PaintPiece(Canvas& c, int x0, int y0, TownPiece piece, int v, unsigned seed) {
  switch (piece) {
    case TownPiece::Grass:
      return PaintGrassPiece(c, x0, y0, v, seed);
    case TownPiece::TallGrass:
      return PaintTallGrass(c, x0, y0, seed);
    case TownPiece::Flowers:
      return PaintFlowerBed(c, x0, y0, v, seed);
    case TownPiece::Path:
      PaintDirt(c, x0, y0, kSide, kSide, seed);
      return PaintPathEdges(c, x0, y0, v, seed + 2);
    case TownPiece::Plaza:
      PaintCobbles(c, x0, y0, kSide, kSide, seed);
      return PaintKerbs(c, x0, y0, v);
    case TownPiece::Water:
      return PaintWaterTile(c, x0, y0, v, seed);
    case TownPiece::BridgeAcross:
    case TownPiece::BridgeAlong:
      return PaintBridge(c, x0, y0, piece, seed);
    case TownPiece::Ford:
      return PaintFord(c, x0, y0, seed);
    case TownPiece::Hedge:
      return PaintHedge(c, x0, y0, v, seed);
    case TownPiece::Fence:
      return PaintFence(c, x0, y0, v, false, seed);
    case TownPiece::FenceGate:
      return PaintFence(c, x0, y0, 0, true, seed);
    case TownPiece::SnowFence:
      return PaintFence(c, x0, y0, v, false, seed, true);
    case TownPiece::SnowFenceGate:
      return PaintFence(c, x0, y0, 0, true, seed, true);
    case TownPiece::FrostGrass:
      return PaintFrostGrass(c, x0, y0, seed);
    case TownPiece::Bush:
    case TownPiece::Rock:
    case TownPiece::Bench:
    case TownPiece::Crates:
    case TownPiece::Barrels:
    case TownPiece::WaterWheel:
      return PaintSmallObject(c, x0, y0, piece, seed);
    case TownPiece::Fountain:
      return PaintFountain(c, x0, y0, v, seed);
    case TownPiece::Snow:
      return PaintSnowPiece(c, x0, y0, v, seed);
    case TownPiece::SnowPath:
      PaintTroddenSnow(c, x0, y0, kSide, kSide, seed);
      return PaintPathEdges(c, x0, y0, v, seed + 2, true);
    case TownPiece::RockWall:
      return PaintRockFace(c, x0, y0, kSide, kSide, seed);
    case TownPiece::RockFloor:
      return PaintRockFloor(c, x0, y0, kSide, kSide, seed);
    case TownPiece::Floorboards:
    case TownPiece::Rug:
    case TownPiece::Stairs:
    case TownPiece::DoorOpen:
    case TownPiece::DoorShut:
    case TownPiece::LeverLeft:
    case TownPiece::LeverRight:
    case TownPiece::Counter:
    case TownPiece::InnWall:
    case TownPiece::StoneFloor:
    case TownPiece::Bed:
    case TownPiece::Chest:
    case TownPiece::Table:
    case TownPiece::Bookshelf:
    case TownPiece::Hearth:
    case TownPiece::KennelPen:
      return PaintIndoors(c, x0, y0, piece, v, seed);
    case TownPiece::RoofRed:
    case TownPiece::RoofBlue:
    case TownPiece::RoofThatch:
    case TownPiece::RoofGreen:
      return PaintRoof(c, x0, y0, piece, v, seed);
    case TownPiece::WallPlaster:
    case TownPiece::WallStone:
    case TownPiece::WallTimber:
      return PaintWall(c, x0, y0, piece, v, seed);
    default:  // a tall object, seen only when the key does not name it
      return PaintTallObjectCell(c, x0, y0, piece);
  }
}

}  // namespace

// Looks for an exact match, so a variant that does not exist is not rounded to another: it throws.
// The logic_error is no runtime_error, so MakeTownMaps lets it pass without adding the town's
// name.
int TownTile(TownPiece piece, int variant) {
  for (const auto& [n, placed] : PieceNumbers())
    if (placed.piece == piece && placed.variant == variant) return n;
  throw std::logic_error("no town tile for that piece and variant");
}

// Pairs each tall object's A number with its place on the B sheet, counted from 1: Oak gives 145
// and 1, LampOnPlaza 141 and 5. The order follows kBPieces, not the A numbers.
std::vector<std::pair<int, int>> TownTileKey() {
  std::vector<std::pair<int, int>> key;
  for (std::size_t b = 0; b < kBPieces.size(); ++b)
    key.push_back({TownTile(kBPieces[b]), static_cast<int>(b) + 1});
  return key;
}

int TownBTileCount() {
  return static_cast<int>(kBPieces.size());
}

Surface DrawTownATiles() {
  // Every piece's number must let a walker on exactly when the piece is
  // ground; a wrong number here would make a wall walkable.
  for (const auto& [n, placed] : PieceNumbers())
    if (IsTownTileBlocked(n) == Walks(placed.piece))
      throw std::logic_error("town tile " + std::to_string(n) +
                             " has the wrong class for its picture");
  // Rounds up, so a last row that is only partly filled still gets its space: with 10 to a row, 21
  // tiles would need 3 rows.
  const int rows = (kTownTileCount + kTownTilesPerRow - 1) / kTownTilesPerRow;
  Canvas canvas(kTownTilesPerRow * kTownTilePitch, rows * kTownTilePitch);
  const auto& numbers = PieceNumbers();
  // Numbers start at 1, and n - 1 is the place on the sheet. A piece number above kTownTileCount
  // could pass the check above and yet not be painted.
  for (int n = 1; n <= kTownTileCount; ++n) {
    // Each tile is painted on its own, so that nothing spills onto its
    // neighbours on the sheet.
    Canvas tile(kSide, kSide);
    const auto it = numbers.find(n);
    if (it != numbers.end())
      PaintPiece(tile, 0, 0, it->second.piece, it->second.variant, static_cast<unsigned>(n) * 31u);
    else
      PaintByClass(tile, 0, 0, n);
    canvas.Paste(tile, ((n - 1) % kTownTilesPerRow) * kTownTilePitch,
                 ((n - 1) / kTownTilesPerRow) * kTownTilePitch);
  }
  return canvas.ToSurface();
}

Surface DrawTownBTiles() {
  const int rows = (TownBTileCount() + kTownTilesPerRow - 1) / kTownTilesPerRow;
  // Each row of the sheet holds three bands: the picture in rows 0 to 79, one dividing row at 80
  // and the mask from 81 to 160. The white fill is what the mask needs; the picture bands are
  // turned black further down.
  Surface sheet(kTownTilesPerRow * kTownTilePitch, rows * kBTileRowHeight, Rgb(255, 255, 255));
  // Everything outside the pictures is background: black picture, white mask.
  for (int b = 0; b < TownBTileCount(); ++b) {
    const TownPiece piece = kBPieces[static_cast<std::size_t>(b)];
    const MaskedFigure figure =
        DrawMaskedFigure(kSide, 2 * kSide, kObjectOutline, [&](Canvas& c, const Ink& ink) {
          // The ground is left out of the silhouette, or it would count as part of the object's
          // shape.
          if (!ink.silhouette) PaintTallGround(c, 0, kSide, piece);
          DrawTall(c, ink, piece);
        });
    const int x0 = (b % kTownTilesPerRow) * kTownTilePitch,
              y0 = (b / kTownTilesPerRow) * kBTileRowHeight;
    for (int y = 0; y < 2 * kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // The lower half is the object's own cell, covered whole.
        const bool in = y >= kSide || figure.Inside(x, y);
        // Picture and mask are written together so that they agree: inside, the colour above and
        // black in the mask; outside, black above and white in the mask. A pixel at row 10 has its
        // mask at 91.
        sheet.SetPixel(x0 + x, y0 + y, in ? figure.picture.Pixel(x, y) : 0);
        sheet.SetPixel(x0 + x, y0 + 81 + y, in ? 0 : Rgb(255, 255, 255));
      }
    // The row between picture and mask belongs to neither.
    for (int x = 0; x < kSide; ++x) sheet.SetPixel(x0 + x, y0 + 80, 0);
  }
  // Black picture where nothing is drawn: clear the picture rows' gaps.
  for (int row = 0; row < rows; ++row)
    for (int y = 0; y < 81; ++y)
      for (int x = 0; x < sheet.width(); ++x) {
        // b is the cell this column belongs to. The column just right of a picture, and cells past
        // the last picture, were not touched above and are still white; only their picture band is
        // cleared, so the mask below stays white.
        const int b = row * kTownTilesPerRow + x / kTownTilePitch;
        if (x % kTownTilePitch == kSide || b >= TownBTileCount())
          sheet.SetPixel(x, row * kBTileRowHeight + y, 0);
      }
  return sheet;
}

}  // namespace kv::datagen
