// The map sheets are exact where the views read them: masks are pure black
// and white, pictures black wherever their masks let the ground show, every
// frame holds a figure, tall tiles cover their own cell, and the pictures
// of the tiles agree with the tile tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "paint_constants.h"
#include "ui/graphics_paths.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataLines;
using testing::DataPicture;

using datagen::kWhite;

struct FrameCheck {
  int masked = 0;  // pixels the mask covers
  std::string fault;
};

// A picture cell at (px, py) and its mask at (mx, my), w x h.
FrameCheck CheckFrame(const Surface& sheet, int px, int py, int mx, int my, int w, int h) {
  FrameCheck out;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Colour m = sheet.Pixel(mx + x, my + y), p = sheet.Pixel(px + x, py + y);
      if (m != 0 && m != kWhite) {
        out.fault = "mask pixel neither black nor white at " + std::to_string(mx + x) + "," +
                    std::to_string(my + y);
        return out;
      }
      if (m == kWhite && p != 0) {
        out.fault = "picture not black where the mask is white at " + std::to_string(px + x) + "," +
                    std::to_string(py + y);
        return out;
      }
      out.masked += m == 0;
    }
  return out;
}

TEST(MapSheets, SpriteSheetsHaveExactMasksAndAFigureInEveryFrame) {
  const GraphicsPaths paths;
  struct Layout {
    std::string path;
    int count, per_row, w, h, row_pitch, mask_offset, min_figure;
  };
  const Layout layouts[] = {
      {paths.NPCSprites, 40, 8, 40, 40, 82, 41, 150},
      {paths.VavudodSprites, 30, 30, 40, 40, 0, 41, 60},
      {paths.ViduzirSprites, 10, 10, 40, 90, 0, 91, 600},
      {paths.WorldPlayerSprites, 60, 60, 10, 10, 0, 11, 8},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.path);
    const Surface sheet = DataPicture(l.path);
    const int pitch = l.w + 1;
    for (int i = 0; i < l.count; ++i) {
      const int x = (i % l.per_row) * pitch, y = (i / l.per_row) * l.row_pitch;
      const FrameCheck c = CheckFrame(sheet, x, y, x, y + l.mask_offset, l.w, l.h);
      EXPECT_EQ(c.fault, "") << "frame " << i + 1;
      EXPECT_GE(c.masked, l.min_figure) << "frame " << i + 1;
      EXPECT_LE(c.masked, l.w * l.h * 3 / 4) << "frame " << i + 1 << " is mostly figure";
    }
  }
  // The breeder in town: every facing of every look lies inside the one
  // mask of that look's sex (odd looks women, row 0; even looks men, row 1).
  const Surface player = DataPicture(paths.PlayerSprites);
  std::set<std::vector<Colour>> women_frames;
  for (int facing = 1; facing <= 33; ++facing)
    for (int look = 1; look <= 6; ++look) {
      SCOPED_TRACE("facing " + std::to_string(facing) + " look " + std::to_string(look));
      const int x = (facing - 1) * 41, y = (look / 2 + look % 2) * 82 + (1 - look % 2) * 41;
      EXPECT_EQ(y, (look + 1) * 41);
      const FrameCheck c = CheckFrame(player, x, y, x, (1 - look % 2) * 41, 40, 40);
      EXPECT_EQ(c.fault, "");
      EXPECT_GE(c.masked, 200);
    }
  // Walking shows: the frames of a step differ from the standing frame.
  for (int base : {2, 10, 18, 26}) {
    const Surface standing = testing::Cut(player, (base - 1) * 41, 82, 40, 40);
    int differ = 0;
    for (int k = 1; k <= 7; ++k)
      differ +=
          !testing::SamePixels(standing, testing::Cut(player, (base + k - 1) * 41, 82, 40, 40));
    EXPECT_GE(differ, 6) << "facing " << base;
  }
}

TEST(MapSheets, TallTilesCoverTheirOwnCellWhole) {
  const GraphicsPaths paths;
  const Surface b = DataPicture(paths.LocalBTiles);
  for (const std::string& line : DataLines(paths.TileKeyFile)) {
    const int n = std::stoi(line.substr(line.find(':') + 1));
    SCOPED_TRACE("B tile " + std::to_string(n));
    const int x = ((n - 1) % 8) * 41, y = ((n - 1) / 8) * 162;
    const FrameCheck c = CheckFrame(b, x, y, x, y + 81, 40, 80);
    EXPECT_EQ(c.fault, "");
    // The lower half is drawn over the tile's own cell: nothing of the
    // previous frame may show through it.
    for (int yy = 40; yy < 80; ++yy)
      for (int xx = 0; xx < 40; ++xx)
        ASSERT_EQ(b.Pixel(x + xx, y + 81 + yy), 0u) << xx << "," << yy;
    // And something stands up into the cell above.
    EXPECT_GT(c.masked, 40 * 40 + 40);
  }
}

// The mean colour of a tile.
void MeanColour(const Surface& s, int x0, int y0, int side, double& r, double& g, double& b) {
  r = g = b = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Colour c = s.Pixel(x0 + x, y0 + y);
      r += c & 0xFF, g += (c >> 8) & 0xFF, b += (c >> 16) & 0xFF;
    }
  const double n = side * side;
  r /= n, g /= n, b /= n;
}

TEST(MapSheets, TilePicturesAgreeWithTheTileTables) {
  // The world: sailable tiles are drawn as water, and only they.
  const Surface world_tiles = DataPicture("gmdat\\pxl\\tls\\Default\\World.dat");
  const WorldCells world = ReadWorldMapFile(BuiltData());
  std::set<int> used;
  for (const MapCell& cell : world.Cells()) used.insert(cell.Tile);
  for (int tile : used) {
    double r, g, b;
    MeanColour(world_tiles, ((tile - 1) % 16) * 11, ((tile - 1) / 16) * 11, 10, r, g, b);
    // Water is a deep, clear blue; ice and snow are pale.
    const bool looks_like_water =
        b > r + 60 && b > g - 10 && 0.299 * r + 0.587 * g + 0.114 * b < 170;
    EXPECT_EQ(looks_like_water, !IsLandTile(tile)) << "world tile " << tile;
  }
  // The towns: a tile that casts light shows a lamp, bright at its heart,
  // in the picture the town view draws for it (its tall picture when the
  // key names one).
  const Surface a_tiles = DataPicture("gmdat\\pxl\\tls\\Default\\Local_A.dat");
  const Surface b_tiles = DataPicture("gmdat\\pxl\\tls\\Default\\Local_B.dat");
  std::map<int, int> key;
  for (const std::string& line : DataLines("gmdat\\pxl\\tls\\Default\\Key.dat"))
    key[std::stoi(line)] = std::stoi(line.substr(line.find(':') + 1));
  for (int tile = 1; tile <= 1640; ++tile) {
    if (TileLightColour(tile) == 0) continue;
    int bright = 0;
    const bool tall = key.contains(tile);
    const Surface& sheet = tall ? b_tiles : a_tiles;
    const int n = tall ? key[tile] : tile;
    const int x0 = ((n - 1) % 8) * 41, y0 = tall ? ((n - 1) / 8) * 162 : ((n - 1) / 8) * 41;
    for (int y = 0; y < (tall ? 80 : 40); ++y)
      for (int x = 0; x < 40; ++x) bright += testing::Luminance(sheet.Pixel(x0 + x, y0 + y)) > 220;
    EXPECT_GT(bright, 20) << "town tile " << tile;
  }
}

TEST(MapSheets, EveryBackdropOfTheFolderIsAScene) {
  // 0 is the view over open water. The arenas a match line names are
  // content-check's rule (each has its backdrop); every backdrop the folder
  // holds is checked here, the crowd arena 1 among them.
  std::set<int> numbers = {0, 1};
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\pxl\\bck\\Default"))) {
    const std::string stem = entry.path().stem().string();
    if (!stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos)
      numbers.insert(std::stoi(stem));
  }
  for (int zone = 1; zone <= kZoneCount; ++zone) {
    const std::string list(ZoneBackdropList(zone));
    for (std::size_t at = 0; !list.empty() && at <= list.size();) {
      const std::size_t bar = list.find('|', at);
      numbers.insert(std::stoi(list.substr(at, bar - at)));
      if (bar == std::string::npos) break;
      at = bar + 1;
    }
  }
  std::map<std::vector<Colour>, int> seen;
  for (int n : numbers) {
    SCOPED_TRACE("backdrop " + std::to_string(n));
    const Surface picture = DataPicture("gmdat\\pxl\\bck\\Default\\" + std::to_string(n) + ".dat");
    ASSERT_GE(picture.width(), 320);
    ASSERT_GE(picture.height(), 169);
    const auto [it, fresh] = seen.emplace(picture.Pixels(), n);
    EXPECT_TRUE(fresh) << "the same picture as backdrop " << it->second;
    // A painted view, not a flat fill.
    std::set<Colour> colours(picture.Pixels().begin(), picture.Pixels().end());
    EXPECT_GT(colours.size(), 500u);
  }
}

}  // namespace
}  // namespace kv
