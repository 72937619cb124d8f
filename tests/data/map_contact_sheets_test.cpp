// Renders the maps and their sheets into PNG contact sheets under the build
// folder: the tile sheets, the whole world reduced with its zones outlined,
// the world and town views laid out the way the views draw them, Jasper
// whole, the people of the maps and every backdrop.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/world_tables/zones.h"
#include "platform/headless_backend.h"
#include "ui/game.h"
#include "ui/graphics_paths.h"
#include "ui/text_render.h"

namespace kv {
namespace {

using namespace kv::testing;

const std::filesystem::path kSheets = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "data";
constexpr Colour kBack = Rgb(36, 36, 44);
constexpr Colour kGrass = Rgb(96, 164, 70);

class MapContactSheets : public ::testing::Test {
 protected:
  MapContactSheets() : game(std::make_unique<HeadlessBackend>(HeadlessOptions{})) {
    std::filesystem::create_directories(kSheets);
  }

  // A label in the light font; drawn on a strip of its own because the text
  // renderer stops at the screen's last row.
  void Label(Surface& on, std::string_view text, int x, int y) {
    Surface strip(640, 14);
    DrawText(game, text, 0, 1, {.font = 1, .mask_op = rop::kSrcPaint, .target = &strip});
    Blit(on, {x, y, 640, 14}, strip, {0, 0}, rop::kSrcPaint);
  }

  void Save(const Surface& sheet, const std::string& name) {
    const auto path = kSheets / name;
    SavePng(sheet, path.string());
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }

  static Surface Scaled(const Surface& s, int scale) {
    Surface out(s.width() * scale, s.height() * scale);
    StretchBlit(out, s,
                {0, 0, out.width(), out.height(), 0, 0, s.width(), s.height(), rop::kSrcCopy});
    return out;
  }

  // A figure drawn the way the views draw it: mask with AND, picture with OR.
  static void Figure(Surface& on, int x, int y, int w, int h, const Surface& sheet, int px, int py,
                     int mx, int my) {
    Blit(on, {x, y, w, h}, sheet, {mx, my}, rop::kSrcAnd);
    Blit(on, {x, y, w, h}, sheet, {px, py}, rop::kSrcPaint);
  }

  Game game;
  const GraphicsPaths paths;
};

// The world view as it stands with the breeder at (x, y) and every map
// level open: 33 x 25 cells of ten pixels in the middle of the screen, the
// black frame, then the world screen's overlay page.
Surface WorldView(const WorldCells& world, const Surface& tiles, const Surface& walker,
                  const Surface& game_pages, int px, int py, bool on_ship) {
  Surface page(640, 480);
  const int left = std::clamp(px - 16, 1, 468), top = std::clamp(py - 12, 1, 476);
  for (int col = 0; col < 33; ++col)
    for (int row = 0; row < 25; ++row) {
      const int t = world.At(left + col, top + row).Tile;
      Blit(page, {col * 10 + 155, row * 10 + 115, 10, 10}, tiles,
           {((t - 1) % 16) * 11, ((t - 1) / 16) * 11}, rop::kSrcCopy);
    }
  const int sx = (px - left) * 10 + 155, sy = (py - top) * 10 + 115;
  const int frame = on_ship ? 20 : 0;  // the ship's first frame, or standing facing down
  Blit(page, {sx, sy, 10, 10}, walker, {frame * 11, 11}, rop::kSrcAnd);
  Blit(page, {sx, sy, 10, 10}, walker, {frame * 11, 0}, rop::kSrcPaint);
  FillRect(page, {0, 0, 640, 115}, 0, pen::kCopy);
  FillRect(page, {0, 115, 155, 365}, 0, pen::kCopy);
  FillRect(page, {155, 365, 485, 115}, 0, pen::kCopy);
  FillRect(page, {485, 115, 155, 251}, 0, pen::kCopy);
  Blit(page, {0, 0, 640, 480}, game_pages, {0, 3 * 480}, rop::kSrcPaint);
  return page;
}

TEST_F(MapContactSheets, TileSheets) {
  // The world tiles four times their size, and the town tiles Jasper uses
  // with the tall pictures of the key drawn over their ground.
  const Surface world = Scaled(DataPicture(paths.WorldTiles), 4);
  const Surface a = DataPicture(paths.LocalATiles), b = DataPicture(paths.LocalBTiles);
  const TownMapFile jasper = ReadTownMapFile(BuiltData(), TownMapPath("Jasper"));
  std::map<int, int> key;
  for (const std::string& line : DataLines(paths.TileKeyFile))
    key[std::stoi(line)] = std::stoi(line.substr(line.find(':') + 1));
  std::set<int> used;
  for (const MapCell& cell : jasper.cells.Cells()) used.insert(cell.Tile);
  const int per_row = 12, cell_w = 52, cell_h = 100;
  const int rows = (static_cast<int>(used.size()) + per_row - 1) / per_row;
  Surface out(std::max(world.width(), per_row * cell_w) + 20, world.height() + rows * cell_h + 60,
              kBack);
  Label(out, "World tiles 1 to 560, four times their size", 10, 4);
  Blit(out, {10, 20, world.width(), world.height()}, world, {0, 0}, rop::kSrcCopy);
  int i = 0;
  const int top = world.height() + 40;
  Label(out, "Town tiles of Jasper, tall pictures drawn from the key", 10, top - 16);
  for (int t : used) {
    const int x = 10 + (i % per_row) * cell_w, y = top + (i / per_row) * cell_h;
    FillRect(out, {x, y, 40, 80}, Rgb(20, 20, 24), pen::kCopy);
    Blit(out, {x, y + 40, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
    if (key.contains(t)) {
      const int n = key[t], bx = ((n - 1) % 8) * 41, by = ((n - 1) / 8) * 162;
      Figure(out, x, y, 40, 80, b, bx, by, bx, by + 81);
    }
    Label(out, std::to_string(t), x, y + 82);
    ++i;
  }
  Save(out, "map_tile_sheets.png");
}

TEST_F(MapContactSheets, WholeWorldWithItsZonesOutlined) {
  // Two pixels a cell: each cell in its tile's mean colour, a dark line
  // where the zone changes, and each zone's number at the middle of its
  // largest stretch.
  const WorldCells world = ReadWorldMapFile(BuiltData());
  const Surface tiles = DataPicture(paths.WorldTiles);
  std::map<int, Colour> mean;
  auto mean_of = [&](int t) {
    if (!mean.contains(t)) {
      int r = 0, g = 0, bl = 0;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
          const Colour c = tiles.Pixel(((t - 1) % 16) * 11 + x, ((t - 1) / 16) * 11 + y);
          r += c & 0xFF, g += (c >> 8) & 0xFF, bl += (c >> 16) & 0xFF;
        }
      mean[t] = Rgb(r / 100, g / 100, bl / 100);
    }
    return mean[t];
  };
  Surface out(1000, 1000);
  std::map<int, std::pair<long, long>> sum;
  std::map<int, int> count;
  for (int y = 1; y <= kWorldSize; ++y)
    for (int x = 1; x <= kWorldSize; ++x) {
      const int z = ZoneAtCell(world, x, y);
      const bool edge = (x < kWorldSize && ZoneAtCell(world, x + 1, y) != z) ||
                        (y < kWorldSize && ZoneAtCell(world, x, y + 1) != z);
      const Colour c = mean_of(world.At(x, y).Tile);
      FillRect(out, {(x - 1) * 2, (y - 1) * 2, 2, 2}, c, pen::kCopy);
      if (edge) out.SetPixel((x - 1) * 2 + 1, (y - 1) * 2 + 1, Rgb(20, 16, 20));
      if (edge) out.SetPixel((x - 1) * 2, (y - 1) * 2 + 1, Rgb(20, 16, 20));
      sum[z].first += x, sum[z].second += y, ++count[z];
    }
  for (const auto& [z, n] : count) {
    if (z == 0) continue;
    // The zone's cell nearest its centre of mass carries the label.
    const int cx = static_cast<int>(sum[z].first / n), cy = static_cast<int>(sum[z].second / n);
    int best_x = cx, best_y = cy, best = 1 << 30;
    for (int y = std::max(1, cy - 60); y <= std::min(kWorldSize, cy + 60); y += 2)
      for (int x = std::max(1, cx - 60); x <= std::min(kWorldSize, cx + 60); x += 2)
        if (ZoneAtCell(world, x, y) == z && (x - cx) * (x - cx) + (y - cy) * (y - cy) < best)
          best = (x - cx) * (x - cx) + (y - cy) * (y - cy), best_x = x, best_y = y;
    const std::string text = std::to_string(z);
    const int w = static_cast<int>(text.size()) * 10 + 2;
    FillRect(
        out,
        Rect::FromCorners(best_x * 2 - w / 2, best_y * 2 - 7, best_x * 2 + w / 2, best_y * 2 + 6),
        Rgb(250, 244, 220), pen::kCopy);
    Surface strip(w, 14, Rgb(250, 244, 220));
    DrawText(game, text, 1, 1, {.font = 1, .glyph_op = rop::kSrcAnd, .target = &strip});
    Blit(out, {best_x * 2 - w / 2, best_y * 2 - 7, w, 14}, strip, {0, 0}, rop::kSrcCopy);
  }
  // Jasper.
  FrameRect(out, {496, 496, 11, 11}, Rgb(220, 30, 30), pen::kCopy);
  Save(out, "world_map_zones.png");
}

TEST_F(MapContactSheets, WorldViews) {
  const WorldCells world = ReadWorldMapFile(BuiltData());
  const Surface tiles = DataPicture(paths.WorldTiles),
                walker = DataPicture(paths.WorldPlayerSprites);
  const Surface pages = DataPicture("gmdat\\pxl\\scr\\Game.dat");
  struct Place {
    int x, y;
    bool ship;
  };
  const Place places[] = {{251, 251, false}, {329, 356, true},  {250, 120, false},
                          {262, 440, false}, {100, 420, false}, {432, 46, false}};
  Surface out(3 * 650 + 10, 2 * 490 + 10, kBack);
  for (int i = 0; i < 6; ++i) {
    const Surface view =
        WorldView(world, tiles, walker, pages, places[i].x, places[i].y, places[i].ship);
    Blit(out, {10 + (i % 3) * 650, 10 + (i / 3) * 490, 640, 480}, view, {0, 0}, rop::kSrcCopy);
  }
  Save(out, "world_views.png");
}

TEST_F(MapContactSheets, JasperWholeAndInTheTownView) {
  const TownMapFile jasper = ReadTownMapFile(BuiltData(), TownMapPath("Jasper"));
  const Surface a = DataPicture(paths.LocalATiles), b = DataPicture(paths.LocalBTiles);
  const Surface player = DataPicture(paths.PlayerSprites);
  std::map<int, int> key;
  for (const std::string& line : DataLines(paths.TileKeyFile))
    key[std::stoi(line)] = std::stoi(line.substr(line.find(':') + 1));
  // Cells of rows y0..y1 and columns x0..x1 drawn row by row as the town
  // view does, B tiles raised a cell, at (ox, oy) for the cell (x0, y0).
  auto draw_cells = [&](Surface& on, int x0, int y0, int x1, int y1, int ox, int oy, int breeder_x,
                        int breeder_y) {
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (!TownCells::Holds(x, y)) continue;
        const int t = jasper.cells.At(x, y).Tile, px = ox + (x - x0) * 40, py = oy + (y - y0) * 40;
        if (key.contains(t)) {
          const int n = key[t], bx = ((n - 1) % 8) * 41, by = ((n - 1) / 8) * 162;
          Figure(on, px, py - 40, 40, 80, b, bx, by, bx, by + 81);
        } else {
          Blit(on, {px, py, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
        }
      }
      if (y == breeder_y)  // the first look, standing, facing down
        Figure(on, ox + (breeder_x - x0) * 40, oy + (y - y0) * 40, 40, 40, player, 0, 82, 0, 0);
    }
  };
  Surface whole(2000, 2040);
  draw_cells(whole, 1, 1, 50, 50, 0, 40, 26, 22);
  Surface half(1000, 1020);
  StretchBlit(half, whole, {0, 0, 1000, 1020, 0, 0, 2000, 2040, rop::kSrcCopy});
  Save(half, "jasper_whole.png");

  // The town view with a new breeder on (26, 22): 15 x 11 cells around
  // the breeder in the framed window, the title banner above.
  Surface view(640, 480);
  draw_cells(view, 19, 17, 33, 28, 20, 20, 26, 22);
  FillRect(view, {0, 0, 640, 20}, 0, pen::kCopy);
  FillRect(view, {0, 20, 20, 460}, 0, pen::kCopy);
  FillRect(view, {20, 460, 620, 20}, 0, pen::kCopy);
  FillRect(view, {620, 19, 20, 441}, 0, pen::kCopy);
  FrameRect(view, {19, 19, 602, 442}, Rgb(170, 0, 0), pen::kCopy);
  const std::string title = "Jasper";
  const int w = static_cast<int>(title.size()) * 20 + 10,
            x = 315 - 10 * static_cast<int>(title.size());
  FillRect(view, {x, 3, w + 1, 41}, Rgb(252, 240, 180), pen::kCopy);
  FrameRect(view, {x, 3, w + 1, 41}, Rgb(170, 0, 0), pen::kCopy);
  DrawText(
      game, title, x + 8, 13,
      {.font = 1, .glyph_op = rop::kSrcAnd, .char_width = 20, .char_height = 20, .target = &view});
  Save(view, "jasper_town_view.png");
}

TEST_F(MapContactSheets, PeopleOfTheMaps) {
  const Surface player = DataPicture(paths.PlayerSprites), folk = DataPicture(paths.NPCSprites);
  const Surface fellows = DataPicture(paths.ViduzirSprites),
                walker = DataPicture(paths.WorldPlayerSprites);
  const Surface vavudod = DataPicture(paths.VavudodSprites);
  Surface out(33 * 44 + 20, 20 + 6 * 44 + 16 + 100 + 16 + 48 + 16 + 2 * 36 + 8, kGrass);
  int y = 4;
  Label(out, "The breeder in town: looks 1 to 6, facings 1 to 33", 8, y);
  y += 16;
  for (int look = 1; look <= 6; ++look, y += 44)
    for (int facing = 1; facing <= 33; ++facing)
      Figure(out, 8 + (facing - 1) * 44, y, 40, 40, player, (facing - 1) * 41, (look + 1) * 41,
             (facing - 1) * 41, (1 - look % 2) * 41);
  Label(out, "Townsfolk 1 to 16", 8, y);
  y += 16;
  for (int s = 0; s < 16; ++s)
    Figure(out, 8 + s * 44, y, 40, 40, folk, (s % 8) * 41, (s / 8) * 82, (s % 8) * 41,
           (s / 8) * 82 + 41);
  Label(out, "Fellow breeders 1 to 10", 760, y - 16);
  for (int n = 0; n < 10; ++n) Figure(out, 760 + n * 46, y, 40, 90, fellows, n * 41, 0, n * 41, 91);
  y += 100;
  Label(out, "The vavudod: running up, down, left, right; out of its burrow", 8, y);
  y += 16;
  for (int f = 0; f < 30; ++f) Figure(out, 8 + f * 44, y, 40, 40, vavudod, f * 41, 0, f * 41, 41);
  y += 48;
  Label(out, "The world map: on foot, the ship, on horseback, three times their size", 8, y);
  y += 16;
  Surface strip(30 * 11, 2 * 12, kGrass);
  for (int f = 0; f < 60; ++f)
    Figure(strip, (f % 30) * 11, (f / 30) * 12, 10, 10, walker, f * 11, 0, f * 11, 11);
  const Surface big = Scaled(strip, 3);
  Blit(out, {8, y, big.width(), big.height()}, big, {0, 0}, rop::kSrcCopy);
  Save(out, "map_people.png");
}

TEST_F(MapContactSheets, Backdrops) {
  std::vector<int> numbers;
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\pxl\\bck\\Default")))
    numbers.push_back(std::stoi(entry.path().stem().string()));
  std::sort(numbers.begin(), numbers.end());
  const int per_row = 6, rows = (static_cast<int>(numbers.size()) + per_row - 1) / per_row;
  // Three sheets, so that each can be looked at whole.
  const int rows_per_sheet = (rows + 2) / 3;
  for (int sheet = 0; sheet < 3; ++sheet) {
    Surface out(per_row * 330 + 10, rows_per_sheet * 190 + 10, kBack);
    for (int i = 0; i < rows_per_sheet * per_row; ++i) {
      const std::size_t k = static_cast<std::size_t>(sheet * rows_per_sheet * per_row + i);
      if (k >= numbers.size()) break;
      const int x = 10 + (i % per_row) * 330, y = 10 + (i / per_row) * 190;
      const Surface picture =
          DataPicture("gmdat\\pxl\\bck\\Default\\" + std::to_string(numbers[k]) + ".dat");
      Label(out, "backdrop " + std::to_string(numbers[k]), x, y);
      Blit(out, {x, y + 16, 320, 169}, picture, {0, 0}, rop::kSrcCopy);
    }
    Save(out, "backdrops_" + std::to_string(sheet + 1) + ".png");
  }
}

}  // namespace
}  // namespace kv
