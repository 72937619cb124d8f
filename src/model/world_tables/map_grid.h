#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "util/game_error.h"

namespace kv {

// One cell of a town or world map.
struct MapCell {
  std::int16_t Tile = 0;  // index into the town or world tile sheet
  // One field with two readings: on a town map the non-player character
  // standing on the cell (0 or less: none); on the world map the zone of the
  // cell (0: the default of its position, see ZoneAtCell). Zone() reads it
  // under its world name.
  std::int16_t Npc = 0;
  // The command text the map loops hand to the script interpreter; empty for
  // most cells.
  std::string Text;

  std::int16_t& Zone() { return Npc; }
  std::int16_t Zone() const { return Npc; }

  friend bool operator==(const MapCell&, const MapCell&) = default;
};

// A map of width x height cells, addressed (x, y) from (1, 1) at the top
// left, x the column. Files hold the cells row by row, so cell (x, y) is
// record (y - 1) x width + x. A cell outside the map throws
// GameError(OutOfRange) naming it, never reaching into another cell.
template <int W, int H>
class MapGrid {
 public:
  static constexpr int kWidth = W;
  static constexpr int kHeight = H;
  static constexpr int kCellCount = W * H;

  MapGrid() : cells_(kCellCount) {}

  static constexpr bool Holds(int x, int y) { return x >= 1 && x <= W && y >= 1 && y <= H; }

  MapCell& At(int x, int y) { return cells_[Index(x, y)]; }
  const MapCell& At(int x, int y) const { return cells_[Index(x, y)]; }

  // Every cell back to tile 0, no character or zone, no text.
  void Clear() {
    for (MapCell& cell : cells_) cell = MapCell{};
  }

  // The cells in file order: row 1 left to right, then row 2, ...
  std::vector<MapCell>& Cells() { return cells_; }
  const std::vector<MapCell>& Cells() const { return cells_; }

  friend bool operator==(const MapGrid&, const MapGrid&) = default;

 private:
  static std::size_t Index(int x, int y) {
    if (!Holds(x, y)) {
      throw GameError(Failure::OutOfRange, "map cell (" + std::to_string(x) + ", " +
                                               std::to_string(y) + ") outside 1 to " +
                                               std::to_string(W) + " by 1 to " + std::to_string(H));
    }
    return static_cast<std::size_t>(y - 1) * W + static_cast<std::size_t>(x - 1);
  }

  std::vector<MapCell> cells_;
};

inline constexpr int kTownSize = 50;
inline constexpr int kWorldSize = 500;
using TownCells = MapGrid<kTownSize, kTownSize>;
using WorldCells = MapGrid<kWorldSize, kWorldSize>;

}  // namespace kv
