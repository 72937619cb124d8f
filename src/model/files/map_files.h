#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/world_state.h"
#include "model/world_tables/map_grid.h"
#include "util/data_path.h"

namespace kv {

// The map files, in the encoding of every saved file: each cell its Tile,
// its Npc (Zone on the world map) and its Text, row after row.
//
// A town map ("gmdat\map\<town>.dat") and a saved town copy
// ("gmdat\sdf\Map\<slot>.dat") hold the 2,500 cells of a town, its music
// number and its 30-character title; bytes after the title are not read.
// The world map ("gmdat\map\world.dat") holds 250,000 cells and nothing
// else.
//
// A map file is never read in half: one that ends before the last byte of
// its format (a text running past the end included) throws
// GameError(ReadPastEnd) naming the file and where it ends, and a missing
// one GameError(FileNotFound) naming it.

inline constexpr std::string_view kWorldMapPath = "gmdat\\map\\world.dat";
// A town map whose every text is empty.
inline constexpr std::size_t kSmallestTownMapSize = 15'032;
inline constexpr std::size_t kSmallestWorldMapSize = 1'500'000;

// "gmdat\map\<town>.dat"; the town's letter case does not matter.
std::string TownMapPath(std::string_view town);

struct TownMapFile {
  TownCells cells;
  std::int16_t music = 0;
  std::string title = std::string(kTownTitleLength, ' ');  // kTownTitleLength characters
};

// file_name names the file in errors.
TownMapFile DecodeTownMap(std::span<const std::uint8_t> bytes, std::string_view file_name);
// The title is cut or blank-padded to kTownTitleLength characters; a text too
// long to save throws GameError(Overflow).
std::vector<std::uint8_t> EncodeTownMap(const TownCells& cells, std::int16_t music,
                                        std::string_view title);

WorldCells DecodeWorldMap(std::span<const std::uint8_t> bytes, std::string_view file_name);
std::vector<std::uint8_t> EncodeWorldMap(const WorldCells& cells);

// The map file at that game path, e.g. TownMapPath("Jasper") or
// SavedTownCopyPath(1).
TownMapFile ReadTownMapFile(const DataFolder& data, std::string_view game_path);
WorldCells ReadWorldMapFile(const DataFolder& data);

// The loading sequence's step: the world map into world.WorldGrid.
void LoadWorldMap(WorldState& world, const DataFolder& data);

}  // namespace kv
