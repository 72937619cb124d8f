/*
 * Turns the bytes of town and world maps into grids and back. Both kinds share one cell layout:
 * two 16-bit numbers, then a text with its 16-bit length in front. Decoding goes through
 * StrictMapReader, which checks that the bytes are there before it takes them and names the cell
 * where they run out. The reader only moves forward, so the calls must follow the order of the
 * file, and the encoders must write in that same order.
 */
#include "model/files/map_files.h"

#include <algorithm>

#include "util/atomic_file.h"
#include "util/byte_stream.h"
#include "util/game_error.h"

namespace kv {

namespace {

// Reads map cells and refuses to go past the end of the bytes: a map file
// cut short must not load as a map with its last part missing.
class StrictMapReader {
 public:
  // The bytes and both names are views, not copies, so they must outlive the reader.
  StrictMapReader(std::span<const std::uint8_t> bytes, std::string_view file_name,
                  std::string_view kind)
      : bytes_(bytes), file_name_(file_name), kind_(kind) {}

  std::int16_t ReadInt16(std::string_view what) {
    Need(2, what);
    // Low byte first: 0x2C 0x01 gives 300, and 0xFF 0xFF becomes -1 in the signed result.
    const auto value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return static_cast<std::int16_t>(value);
  }

  std::string ReadChars(std::size_t count, std::string_view what) {
    Need(count, what);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), count);
    offset_ += count;
    return text;
  }

  std::string ReadText(std::string_view what) {
    // The length is unsigned: 40,000 comes back from ReadInt16 as -25,536, and the cast restores
    // it.
    const auto length = static_cast<std::uint16_t>(ReadInt16(what));
    return ReadChars(length, what);
  }

  // Walks over the cells of a W x H map without keeping them, so a file cut
  // short is refused before a grid is built for it (the world's grid is
  // large). The reader stays where it was.
  template <int W, int H>
  void CheckCells() {
    const std::size_t start = offset_;
    for (int y = 1; y <= H; ++y) {
      for (int x = 1; x <= W; ++x) {
        cell_x_ = x;
        cell_y_ = y;
        ReadInt16("the tile");
        ReadInt16("the second number");
        const auto length = static_cast<std::uint16_t>(ReadInt16("the text"));
        // Checked before the skip, so offset_ never passes the end.
        Need(length, "the text");
        offset_ += length;
      }
    }
    cell_x_ = cell_y_ = 0;
    // Back to the first cell, so that ReadCells can read the same cells again.
    offset_ = start;
  }

  template <int W, int H>
  void ReadCells(MapGrid<W, H>& grid) {
    // Row by row with x running fastest: cell (2, 1) follows (1, 1).
    for (int y = 1; y <= H; ++y) {
      for (int x = 1; x <= W; ++x) {
        cell_x_ = x;
        cell_y_ = y;
        MapCell& cell = grid.At(x, y);
        cell.Tile = ReadInt16("the tile");
        cell.Npc = ReadInt16("the second number");
        cell.Text = ReadText("the text");
      }
    }
    // Back to 0, so that a town map ending in its music number or title is not reported as ending
    // in its last cell.
    cell_x_ = cell_y_ = 0;
  }

 private:
  void Need(std::size_t count, std::string_view what) const {
    // The unsigned subtraction cannot wrap because offset_ never exceeds the size. With 10 bytes
    // and offset_ at 9, one byte is left and a request for 2 throws.
    if (bytes_.size() - offset_ >= count) return;
    std::string where(what);
    if (cell_x_ > 0) {
      where += " of cell (" + std::to_string(cell_x_) + ", " + std::to_string(cell_y_) + ")";
    }
    throw GameError(Failure::ReadPastEnd, std::string(kind_) + " \"" + std::string(file_name_) +
                                              "\" is cut short: it ends in " + where + " after " +
                                              std::to_string(bytes_.size()) + " bytes");
  }

  std::span<const std::uint8_t> bytes_;
  std::string_view file_name_;
  std::string_view kind_;
  std::size_t offset_ = 0;
  int cell_x_ = 0;  // the cell being read, 0 outside the cells
  int cell_y_ = 0;
};

template <int W, int H>
void WriteCells(ByteWriter& out, const MapGrid<W, H>& grid) {
  // Cells() must give the cells in the order ReadCells expects, since no position is written with
  // them.
  for (const MapCell& cell : grid.Cells()) {
    out.WriteInt16(cell.Tile);
    out.WriteInt16(cell.Npc);
    out.WriteString(cell.Text);
  }
}

}  // namespace

std::string TownMapPath(std::string_view town) {
  return "gmdat\\map\\" + std::string(town) + ".dat";
}

// A cell with an empty text takes 6 bytes, so the smallest town map is 2,500 * 6 + 2 for the music
// + 30 for the title = 15,032 bytes.
TownMapFile DecodeTownMap(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  StrictMapReader in(bytes, file_name, "town map");
  TownMapFile map;
  in.ReadCells(map.cells);
  map.music = in.ReadInt16("the music number");
  map.title = in.ReadChars(kTownTitleLength, "the title");
  return map;
}

std::vector<std::uint8_t> EncodeTownMap(const TownCells& cells, std::int16_t music,
                                        std::string_view title) {
  ByteWriter out;
  WriteCells(out, cells);
  out.WriteInt16(music);
  // The title has no length in front, so it must fill its fixed width exactly: "Jasper" gets 24
  // blanks after it.
  std::string fixed(title.substr(0, std::min(title.size(), kTownTitleLength)));
  fixed.resize(kTownTitleLength, ' ');
  out.WriteBytes({reinterpret_cast<const std::uint8_t*>(fixed.data()), fixed.size()});
  return out.Take();
}

WorldCells DecodeWorldMap(std::span<const std::uint8_t> bytes, std::string_view file_name) {
  StrictMapReader in(bytes, file_name, "world map");
  in.CheckCells<WorldCells::kWidth, WorldCells::kHeight>();
  WorldCells world;
  in.ReadCells(world);
  return world;
}

std::vector<std::uint8_t> EncodeWorldMap(const WorldCells& cells) {
  ByteWriter out;
  WriteCells(out, cells);
  return out.Take();
}

TownMapFile ReadTownMapFile(const DataFolder& data, std::string_view game_path) {
  return DecodeTownMap(ReadWholeFile(data.Resolve(game_path)), game_path);
}

WorldCells ReadWorldMapFile(const DataFolder& data) {
  return DecodeWorldMap(ReadWholeFile(data.Resolve(kWorldMapPath)), kWorldMapPath);
}

void LoadWorldMap(WorldState& world, const DataFolder& data) {
  // Assigned only after the whole file has decoded, so a failed read leaves the grid as it was.
  world.WorldGrid = ReadWorldMapFile(data);
}

}  // namespace kv
