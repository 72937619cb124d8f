/*
 * Answers questions about a tile number from a table text that is parsed once and then kept.
 * ReadTileTables passes each row to ReadTileRow, which files it by keyword as a plain set, a
 * surface, an edge or a light. The lookups at the end go through Tiles(), which parses on first
 * use, and where they scan rows the first row holding the tile decides. CheckTileTableText runs
 * the same parser on a given text.
 */
#include "model/world_tables/tile_tables.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/world_tables/number_set.h"
#include "model/world_tables/world_table_reader.h"
#include "model/world_tables/world_table_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kTilesFile = "tiles.txt";

// Tiles that sound the same whichever way they are stepped on.
struct SurfaceRow {
  std::string surface;
  NumberSet tiles;
};

// Edge tiles, where two materials meet: the surface for a step up, down,
// left and right, and for any other direction ("" for the edges whose
// directions go in pairs).
struct EdgeRow {
  NumberSet tiles;
  std::string up, down, left, right, other;
};

// The tiles that cast one light colour; ReadLightLevel keeps the three parts within a byte.
struct LightRow {
  int red = 0, green = 0, blue = 0;
  NumberSet tiles;
};

// The tile tables as read from tiles.txt.
struct TileSets {
  NumberSet sailable_water;
  NumberSet blocking_world;
  NumberSet walkable_town;
  NumberSet road_world;
  std::vector<SurfaceRow> surfaces;
  std::vector<EdgeRow> edges;
  std::vector<LightRow> lights;
};

struct TileSetKeyword {
  std::string_view keyword;
  NumberSet TileSets::*set;
};
// Drives both the reading and the check for missing statements, so a set added here becomes a
// statement the text must contain.
constexpr TileSetKeyword kTileSetKeywords[] = {
    {"sailable-water", &TileSets::sailable_water},
    {"blocks-world", &TileSets::blocking_world},
    {"walkable-town", &TileSets::walkable_town},
    {"road-world", &TileSets::road_world},
};

// The directions of an edge row in the order they are written; "other" may
// be left out.
struct EdgeDirection {
  std::string_view word;
  std::string EdgeRow::*surface;
};
constexpr EdgeDirection kEdgeDirections[] = {
    {"up", &EdgeRow::up},       {"down", &EdgeRow::down},   {"left", &EdgeRow::left},
    {"right", &EdgeRow::right}, {"other", &EdgeRow::other},
};

// The direction words must come in the order of kEdgeDirections; a row that starts with "down"
// fails.
EdgeRow ReadEdge(const WorldTableRow& row, NotationCursor& values) {
  EdgeRow edge{row.Numbers(), {}, {}, {}, {}, {}};
  for (const EdgeDirection& direction : kEdgeDirections) {
    // "other" comes last, so stopping here leaves its surface empty and skips nothing else.
    if (direction.word == "other" && values.AtEnd()) break;
    if (values.Word() != direction.word) {
      row.place.Fail("edge needs the surfaces for up, down, left, right and, if any, other");
    }
    edge.*(direction.surface) = values.Word();
  }
  return edge;
}

// The range matters to TileLightColour, where a level above 255 would spill into the next colour.
int ReadLightLevel(const WorldTableRow& row, NotationCursor& values) {
  const int level = values.Number();
  if (level < 0 || level > 255) row.place.Fail("light levels are 0 to 255");
  return level;
}

void ReadTileRow(const WorldTableRow& row, TileSets& s, std::set<std::string>& seen) {
  for (const TileSetKeyword& set : kTileSetKeywords) {
    if (row.keyword != set.keyword) continue;
    row.ExpectNoValues();
    // Only the plain sets must be unique; surface, edge and light rows may repeat, each adding a
    // row.
    if (!seen.insert(row.keyword).second) row.place.Fail(row.keyword + " is given twice");
    s.*(set.set) = row.Numbers();
    return;
  }
  NotationCursor values(row.values, row.place);
  if (row.keyword == "surface") {
    std::string surface = values.Word();
    s.surfaces.push_back({std::move(surface), row.Numbers()});
  } else if (row.keyword == "edge") {
    s.edges.push_back(ReadEdge(row, values));
  } else if (row.keyword == "light") {
    LightRow light;
    light.red = ReadLightLevel(row, values);
    light.green = ReadLightLevel(row, values);
    light.blue = ReadLightLevel(row, values);
    light.tiles = row.Numbers();
    s.lights.push_back(std::move(light));
  } else {
    row.place.Fail("unknown statement '" + row.keyword + "'");
  }
  values.ExpectEnd();
}

TileSets ReadTileTables(std::string_view file_name, std::string_view text) {
  TileSets s;
  std::set<std::string> seen;
  for (const WorldTableRow& row : ReadWorldTable(file_name, text)) ReadTileRow(row, s, seen);
  for (const TileSetKeyword& set : kTileSetKeywords) {
    if (seen.count(std::string(set.keyword)) == 0) {
      NotationPlace(file_name, 1).Fail("no " + std::string(set.keyword) + " statement");
    }
  }
  return s;
}

const TileSets& Tiles() {
  // Initialised on the first call, once even with several threads; if the parse throws, the next
  // call tries again.
  static const TileSets sets = ReadTileTables(kTilesFile, BuiltInTileText());
  return sets;
}

// Surface rows are searched before edge rows, so a tile named in both sounds the same in each
// direction. The view points into the static tables and stays valid after the call.
std::string_view SurfaceOf(int tile, int direction) {
  const TileSets& sets = Tiles();
  for (const SurfaceRow& row : sets.surfaces) {
    if (row.tiles.Contains(tile)) return row.surface;
  }
  for (const EdgeRow& row : sets.edges) {
    if (!row.tiles.Contains(tile)) continue;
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

void CheckTileTableText(std::string_view file_name, std::string_view text) {
  // The tables are dropped; the caller learns of a fault by the exception.
  ReadTileTables(file_name, text);
}

bool IsLandTile(int world_tile) {
  // A tile number the table does not name counts as land.
  return !Tiles().sailable_water.Contains(world_tile);
}

bool IsWorldTileBlocked(int world_tile) {
  return Tiles().blocking_world.Contains(world_tile);
}

bool IsWorldRoadTile(int world_tile) {
  return Tiles().road_world.Contains(world_tile);
}

bool IsTownTileBlocked(int town_tile) {
  return !Tiles().walkable_town.Contains(town_tile);
}

std::string FootstepSurface(int town_tile, int direction, int variant) {
  return std::string(SurfaceOf(town_tile, direction)) + NumberText(variant);
}

std::int32_t TileLightColour(int town_tile) {
  for (const LightRow& row : Tiles().lights) {
    // Levels 255, 128 and 0 give 255 + 256 * 128 = 33023; the highest sum, 16777215, fits 32 bits.
    if (row.tiles.Contains(town_tile)) return row.red + 256 * row.green + 65536 * row.blue;
  }
  return 0;
}

}  // namespace kv
