#include "model/world_tables/tile_tables.h"

#include <array>
#include <string_view>
#include <vector>

#include "model/world_tables/number_set.h"
#include "util/number_text.h"

namespace kv {

namespace {

// ---- World tiles -----------------------------------------------------------

constexpr std::string_view kSailableWaterTiles = "47, 48, 471-474";

constexpr std::string_view kBlockingWorldTiles =
    "0, 5, 6, 38, 39, 47, 48, 273, 274, 300, 301, 303, 304, 454, 455, 457-462, 465, 466, "
    "471-474, 534-539, 542, 543, 545-556, 558";

// ---- Town tiles ------------------------------------------------------------

constexpr std::string_view kWalkableTownTiles =
    "2, 11, 13, 15, 17, 20-23, 47, 49, 52, 54, 72-74, 118-132, 248-256, 261-284, 322, 327, 333, "
    "335, 378, 379, 393-401, 409-419, 438, 440, 442, 444, 549-551, 553-555, 567, 568, 584, 586, "
    "594, 596, 613, 614, 618, 619, 623, 652, 656, 664, 668, 740, 745-748, 771, 773, 775, 777, "
    "778, 782-784, 791, 793-796, 801-803, 841-844, 853-861, 904, 915-923, 963-973, 992, "
    "1025-1030, 1054, 1057, 1079-1081, 1085, 1086, 1102, 1103, 1126-1132, 1145, 1164, "
    "1173-1177, 1195-1202, 1213-1215, 1224-1226, 1234-1238, 1247-1253, 1258-1268, 1284, 1285, "
    "1295, 1309, 1311, 1313, 1315, 1331, 1332, 1334-1344, 1366, 1368, 1370, 1372, 1382, 1384, "
    "1386, 1388, 1392-1395, 1397-1422, 1427, 1438-1454, 1465, 1466, 1469, 1526-1530, 1536, "
    "1541-1543, 1629-1631";

// Tiles that sound the same whichever way they are stepped on.
struct SurfaceRow {
  std::string_view surface;
  std::string_view tiles;
};
constexpr SurfaceRow kSurfaceRows[] = {
    {"Wood",
     "2, 567, 568, 652, 656, 740, 801-803, 1026-1030, 1054, 1057, 1079-1081, 1085, 1086, 1197, "
     "1198, 1225, 1247-1250, 1258, 1259, 1284, 1285, 1427, 1536, 1541-1543"},
    {"Grass",
     "20, 22, 23, 322, 393-396, 398-401, 584, 586, 613, 614, 618, 619, 623, 745-748, 778, 782, "
     "1129-1132, 1403-1412, 1530"},
    {"Carpet", "262, 265, 268, 271, 853-861, 1527"},
    {"CarpetStone", "73, 248-256, 274, 277, 280, 283, 550, 554"},
    {"Stone",
     "47, 49, 52-72, 74-106, 119-132, 327, 333, 335, 378, 379, 664, 668, 783, 793-796, 841-844, "
     "904, 915-923, 972, 973, 992, 1003-1011, 1025, 1126, 1213-1215, 1331, 1332, 1440, "
     "1445-1448, 1631"},
    {"Metal", "963-971"},
    {"Dirt",
     "21, 397, 409-419, 594, 596, 784, 791, 1145, 1164, 1195, 1264, 1340, 1392-1395, "
     "1397-1402, 1469, 1529"},
    {"Snow", "1334-1339, 1341-1344, 1413-1422, 1453, 1454"},
    {"Sand",
     "1173-1177, 1199-1202, 1226, 1234, 1252, 1253, 1260-1263, 1265-1268, 1295, 1465, 1466"},
    {"Water", "1196, 1224, 1235-1238, 1251, 1438, 1439, 1449-1452"},
    {"Swamp", "1127, 1128"},
};

// Edge tiles, where two materials meet: the surface for a step up, down,
// left and right, and for any other direction ("" for the edges whose
// directions go in pairs).
struct EdgeRow {
  std::string_view tiles;
  std::string_view up, down, left, right, other;
};
constexpr EdgeRow kEdgeRows[] = {
    {"11, 13, 771, 773", "Wood", "Grass", "Grass", "Wood", ""},
    {"15, 17, 775, 777, 1629, 1630", "Grass", "Wood", "Wood", "Grass", ""},
    {"438, 440", "Wood", "Dirt", "Dirt", "Wood", ""},
    {"442, 444", "Dirt", "Wood", "Wood", "Dirt", ""},
    {"1309, 1311", "Stone", "Dirt", "Dirt", "Stone", ""},
    {"1313, 1315", "Dirt", "Stone", "Stone", "Dirt", ""},
    {"1366, 1368, 1382, 1384", "Wood", "Snow", "Snow", "Wood", ""},
    {"1370, 1372, 1386, 1388", "Snow", "Wood", "Wood", "Snow", ""},
    {"261, 264, 267, 270", "Wood", "Wood", "Carpet", "Wood", "Wood"},
    {"263, 266, 269, 272", "Wood", "Wood", "Wood", "Carpet", "Wood"},
    {"273, 276, 279, 282, 549", "Stone", "Stone", "Carpet", "Stone", "Stone"},
    {"275, 278, 281, 284, 551", "Stone", "Stone", "Stone", "Carpet", "Stone"},
    {"553", "Carpet", "Stone", "Stone", "Stone", "Stone"},
    {"555", "Stone", "Carpet", "Stone", "Stone", "Stone"},
    {"1526", "Carpet", "Wood", "Wood", "Wood", "Wood"},
    {"1528", "Wood", "Carpet", "Wood", "Wood", "Wood"},
    {"1442, 1443", "Stone", "Stone", "Water", "Water", "Water"},
    {"1441, 1444", "Water", "Water", "Stone", "Stone", "Water"},
};

struct LightRow {
  int red, green, blue;
  std::string_view tiles;
};
constexpr LightRow kLightRows[] = {
    {255, 255, 230,  // warm white
     "141, 143, 144, 313-316, 449-452, 673, 674, 677, 678, 787-790, 901, 1277-1279, 1317"},
    {255, 255, 255, "378, 1331"},                    // white
    {255, 240, 240, "1326"},                         // reddish
    {235, 255, 230, "1327"},                         // greenish
    {255, 240, 255, "1328"},                         // pinkish
    {240, 240, 255, "1329, 1330, 1332, 1470, 1471"}  // bluish
};

// The tables read into sets, once.
struct TileSets {
  NumberSet sailable_water;
  NumberSet blocking_world;
  NumberSet walkable_town;
  std::vector<NumberSet> surfaces;  // by row of kSurfaceRows
  std::vector<NumberSet> edges;     // by row of kEdgeRows
  std::vector<NumberSet> lights;    // by row of kLightRows
};

const TileSets& Tiles() {
  static const TileSets sets = [] {
    TileSets s;
    s.sailable_water = NumberSet::Parse(kSailableWaterTiles);
    s.blocking_world = NumberSet::Parse(kBlockingWorldTiles);
    s.walkable_town = NumberSet::Parse(kWalkableTownTiles);
    for (const SurfaceRow& row : kSurfaceRows) s.surfaces.push_back(NumberSet::Parse(row.tiles));
    for (const EdgeRow& row : kEdgeRows) s.edges.push_back(NumberSet::Parse(row.tiles));
    for (const LightRow& row : kLightRows) s.lights.push_back(NumberSet::Parse(row.tiles));
    return s;
  }();
  return sets;
}

std::string_view SurfaceOf(int tile, int direction) {
  const TileSets& sets = Tiles();
  for (std::size_t i = 0; i < sets.surfaces.size(); ++i) {
    if (sets.surfaces[i].Contains(tile)) return kSurfaceRows[i].surface;
  }
  for (std::size_t i = 0; i < sets.edges.size(); ++i) {
    if (!sets.edges[i].Contains(tile)) continue;
    const EdgeRow& row = kEdgeRows[i];
    switch (direction) {
      case 1:
        return row.up;
      case 2:
        return row.down;
      case 3:
        return row.left;
      case 4:
        return row.right;
      default:
        return row.other;
    }
  }
  return "";
}

}  // namespace

bool IsLandTile(int world_tile) {
  return !Tiles().sailable_water.Contains(world_tile);
}

bool IsWorldTileBlocked(int world_tile) {
  return Tiles().blocking_world.Contains(world_tile);
}

bool IsTownTileBlocked(int town_tile) {
  return !Tiles().walkable_town.Contains(town_tile);
}

std::string FootstepSurface(int town_tile, int direction, int variant) {
  return std::string(SurfaceOf(town_tile, direction)) + NumberText(variant);
}

std::int32_t TileLightColour(int town_tile) {
  const TileSets& sets = Tiles();
  for (std::size_t i = 0; i < sets.lights.size(); ++i) {
    if (sets.lights[i].Contains(town_tile)) {
      const LightRow& row = kLightRows[i];
      return row.red + 256 * row.green + 65536 * row.blue;
    }
  }
  return 0;
}

}  // namespace kv
