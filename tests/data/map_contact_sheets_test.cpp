// Renders the maps and their sheets into PNG contact sheets under the build
// folder: the tile sheets, the whole world reduced with its zones outlined,
// the world and town views as the game draws them, Jasper
// whole, the people of the maps and every backdrop.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "data_folder_fixture.h"
#include "model/files/map_files.h"
#include "model/files/npc_file.h"
#include "model/world_tables/zones.h"
#include "platform/headless_backend.h"
#include "ui/game.h"
#include "ui/graphics_paths.h"
#include "ui/text_render.h"
#include "ui/time_of_day.h"
#include "world/map_view.h"
#include "world/town_loop.h"

namespace kv {
namespace {

using namespace kv::testing;

using testing::kSheets;
constexpr Colour kBack = Rgb(36, 36, 44);
constexpr Colour kGrass = Rgb(96, 164, 70);

// Each test gets a new fixture, so the grids, pictures and career record that one test loads into
// game do not carry over to the next. The tests draw on surfaces of their own, or let the game
// draw its page, and pass the result to Save.
class MapContactSheets : public ::testing::Test {
 protected:
  // The game runs on a headless backend, so no window is needed. The folder must exist before Save
  // writes to it; creating one that already exists is no error.
  MapContactSheets() : game(std::make_unique<HeadlessBackend>(HeadlessOptions{})) {
    std::filesystem::create_directories(kSheets);
  }

  // A label in the light font; drawn on a strip of its own because the text
  // renderer stops at the screen's last row.
  void Label(Surface& on, std::string_view text, int x, int y) {
    // The strip is 640 pixels wide, so a longer text is cut off there.
    Surface strip(640, 14);
    DrawText(game, text, 0, 1, {.font = 1, .mask_op = rop::kSrcPaint, .target = &strip});
    // ORing leaves the target as it was wherever the strip is black, so this suits light letters
    // on a darker ground. Near the right edge the rectangle runs past the target, and the copy
    // relies on being clipped there.
    Blit(on, {x, y, 640, 14}, strip, {0, 0}, rop::kSrcPaint);
  }

  // A picture that came out blank compresses to very little, so the size check catches a sheet on
  // which nothing was drawn. It is an EXPECT, so a test that saves several sheets goes on to the
  // next one after a failure.
  void Save(const Surface& sheet, const std::string& name) {
    const auto path = kSheets / name;
    SavePng(sheet, path.string());
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
  }

  // The factor is a whole number, so pixels keep their proportions: a 40 x 40 tile at scale 4
  // becomes 160 x 160.
  static Surface Scaled(const Surface& s, int scale) {
    Surface out(s.width() * scale, s.height() * scale);
    StretchBlit(out, s,
                {0, 0, out.width(), out.height(), 0, 0, s.width(), s.height(), rop::kSrcCopy});
    return out;
  }

  // A figure drawn the way the views draw it: mask with AND, picture with OR.
  static void Figure(Surface& on, int x, int y, int w, int h, const Surface& sheet, int px, int py,
                     int mx, int my) {
    // The order matters. The AND blackens the figure's shape where the mask is black and keeps the
    // ground where it is white; the OR then puts the picture into that black hole. With the OR
    // first, the AND would wipe out the figure again.
    Blit(on, {x, y, w, h}, sheet, {mx, my}, rop::kSrcAnd);
    Blit(on, {x, y, w, h}, sheet, {px, py}, rop::kSrcPaint);
  }

  Game game;
  const GraphicsPaths paths;
};

TEST_F(MapContactSheets, TileSheets) {
  // The world tiles four times their size, and the town tiles Jasper uses
  // with the tall pictures of the key drawn over their ground.
  const Surface world = Scaled(DataPicture(paths.WorldTiles), 4);
  const Surface a = DataPicture(paths.LocalATiles), b = DataPicture(paths.LocalBTiles);
  const TownMapFile jasper = ReadTownMapFile(BuiltData(), TownMapPath("Jasper"));
  // Maps a tile number to the number of its tall picture in the B sheet.
  std::map<int, int> key;
  // stoi stops at the first character that is not a digit, so a line "12:5" gives key[12] = 5. A
  // line that does not begin with a number makes stoi throw and ends the test, and a tile listed
  // twice keeps its last entry.
  for (const std::string& line : DataLines(paths.TileKeyFile))
    key[std::stoi(line)] = std::stoi(line.substr(line.find(':') + 1));
  // The set drops repeats and keeps the numbers ascending, so the sheet shows each tile once and
  // in order.
  std::set<int> used;
  for (const MapCell& cell : jasper.cells.Cells()) used.insert(cell.Tile);
  const int per_row = 12, cell_w = 52, cell_h = 100;
  // Rounds up so that a last, partly filled row still gets its space: 25 tiles make (25 + 11) / 12
  // = 3 rows.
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
    // The box is two cells high. The ground tile fills the lower half, and the upper half stays
    // dark unless a tall picture reaches into it.
    FillRect(out, {x, y, 40, 80}, Rgb(20, 20, 24), pen::kCopy);
    // Tiles are numbered from 1, eight to a row, 40 pixels wide with a one-pixel gap. Tile 10 is
    // therefore at column 1, row 1, which is pixel (41, 41).
    Blit(out, {x, y + 40, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
    if (key.contains(t)) {
      // A tall picture is 40 x 80 with its mask 81 pixels below, so a row of them takes 162
      // pixels. Picture 9 starts at (0, 162) and its mask at (0, 243). The contains test comes
      // first because key[t] would add a zero entry for an unlisted tile.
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
  // Mean colours are worked out on first use and kept, since the loop below asks for one at every
  // cell of the world.
  std::map<int, Colour> mean;
  auto mean_of = [&](int t) {
    if (!mean.contains(t)) {
      int r = 0, g = 0, bl = 0;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
          // World tiles are 10 x 10 with a one-pixel gap, sixteen to a row, so tile 18 starts at
          // (11, 11). The gap pixels are left out of the mean.
          const Colour c = tiles.Pixel(((t - 1) % 16) * 11 + x, ((t - 1) / 16) * 11 + y);
          r += c & 0xFF, g += (c >> 8) & 0xFF, bl += (c >> 16) & 0xFF;
        }
      // Each sum covers 10 x 10 pixels, hence the division by 100.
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
      // Looking only right and down marks a border once, on the cell to its left or above it. The
      // size tests come first so that no cell past the last column or row is read.
      const bool edge = (x < kWorldSize && ZoneAtCell(world, x + 1, y) != z) ||
                        (y < kWorldSize && ZoneAtCell(world, x, y + 1) != z);
      const Colour c = mean_of(world.At(x, y).Tile);
      FillRect(out, {(x - 1) * 2, (y - 1) * 2, 2, 2}, c, pen::kCopy);
      // These two pixels are the lower half of the cell's 2 x 2 block, so a border running down
      // the map shows as a dashed line. They must follow the fill, which would cover them.
      if (edge) out.SetPixel((x - 1) * 2 + 1, (y - 1) * 2 + 1, Rgb(20, 16, 20));
      if (edge) out.SetPixel((x - 1) * 2, (y - 1) * 2 + 1, Rgb(20, 16, 20));
      // Coordinate sums and cell counts per zone, from which the centre of mass is taken below.
      sum[z].first += x, sum[z].second += y, ++count[z];
    }
  for (const auto& [z, n] : count) {
    // Zone 0 gets no label.
    if (z == 0) continue;
    // The zone's cell nearest its centre of mass carries the label.
    const int cx = static_cast<int>(sum[z].first / n), cy = static_cast<int>(sum[z].second / n);
    // The centre of mass of a bent or split zone can lie outside it, which is why a search
    // follows. If that finds no cell of the zone, the label stays at the centre itself.
    int best_x = cx, best_y = cy, best = 1 << 30;
    // The search covers 60 cells each way, clamped to the map, and takes every second row and
    // column, which is a quarter of the cells. Squared distances are enough for comparing and
    // reach at most 7200, far below the starting value.
    for (int y = std::max(1, cy - 60); y <= std::min(kWorldSize, cy + 60); y += 2)
      for (int x = std::max(1, cx - 60); x <= std::min(kWorldSize, cx + 60); x += 2)
        if (ZoneAtCell(world, x, y) == z && (x - cx) * (x - cx) + (y - cy) * (y - cy) < best)
          best = (x - cx) * (x - cx) + (y - cy) * (y - cy), best_x = x, best_y = y;
    const std::string text = std::to_string(z);
    // Ten pixels a digit and two for the margin, so zone 12 gets a label 22 pixels wide.
    const int w = static_cast<int>(text.size()) * 10 + 2;
    FillRect(
        out,
        Rect::FromCorners(best_x * 2 - w / 2, best_y * 2 - 7, best_x * 2 + w / 2, best_y * 2 + 6),
        Rgb(250, 244, 220), pen::kCopy);
    // Here the letters are dark on a light ground, so the strip starts in the label's colour and
    // the glyphs are ANDed in. ORing could only brighten it and the number would hardly show.
    Surface strip(w, 14, Rgb(250, 244, 220));
    DrawText(game, text, 1, 1, {.font = 1, .glyph_op = rop::kSrcAnd, .target = &strip});
    Blit(out, {best_x * 2 - w / 2, best_y * 2 - 7, w, 14}, strip, {0, 0}, rop::kSrcCopy);
  }
  // Jasper.
  FrameRect(out, {496, 496, 11, 11}, Rgb(220, 30, 30), pen::kCopy);
  Save(out, "world_map_zones.png");
}

TEST_F(MapContactSheets, WorldViews) {
  game.world.WorldGrid = ReadWorldMapFile(BuiltData());
  game.pictures.MapTilePics = DataPicture(paths.WorldTiles);
  game.pictures.MapPlayerPics = DataPicture(paths.WorldPlayerSprites);
  game.platform.Screens = DataPicture("gmdat\\pxl\\scr\\Game.dat");
  // The slot and the career record filled in below must be the same one.
  game.model.CurrentSlot = 1;
  ViduzirRecord& breeder = game.model.Careers[1];
  breeder.MapName = "World";
  breeder.MapLevel = 10;
  breeder.Facing = 1;
  struct Place {
    int x, y;
    bool ship;
  };
  const Place places[] = {{251, 251, false}, {329, 356, true},  {250, 120, false},
                          {262, 440, false}, {100, 420, false}, {432, 46, false}};
  Surface out(3 * 650 + 10, 2 * 490 + 10, kBack);
  for (int i = 0; i < 6; ++i) {
    // Ship and breeder are put on the same cell, so the view with the ship has the breeder aboard
    // at the ship's own position.
    breeder.WorldX = breeder.ShipX = static_cast<std::int16_t>(places[i].x);
    breeder.WorldY = breeder.ShipY = static_cast<std::int16_t>(places[i].y);
    breeder.HasShip = breeder.OnShip = ToTruth(places[i].ship);
    // The banner is shown in the first view only; at -45 it lies above the top of the screen in
    // the others.
    game.session.TitleBannerY = static_cast<std::int16_t>(i == 0 ? 14 : -45);
    DrawWorldView(game);
    // The view is drawn into the game's page, which the next pass draws over, so it is copied out
    // at once.
    Blit(out, {10 + (i % 3) * 650, 10 + (i / 3) * 490, 640, 480}, game.platform.GFXPage, {0, 0},
         rop::kSrcCopy);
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
    // Rows go from top to bottom because a tall picture reaches into the row above: it has to
    // cover what stands behind it, and the row below has to cover it in turn.
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (!TownCells::Holds(x, y)) continue;
        const int t = jasper.cells.At(x, y).Tile, px = ox + (x - x0) * 40, py = oy + (y - y0) * 40;
        // A tile in the key is drawn from the B sheet alone, without its A tile beneath.
        if (key.contains(t)) {
          const int n = key[t], bx = ((n - 1) % 8) * 41, by = ((n - 1) / 8) * 162;
          Figure(on, px, py - 40, 40, 80, b, bx, by, bx, by + 81);
        } else {
          Blit(on, {px, py, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
        }
      }
      // The breeder comes after their own row and before the next, so a tall picture one row
      // further down can hide them.
      if (y == breeder_y)  // the first look, standing, facing down
        Figure(on, ox + (breeder_x - x0) * 40, oy + (y - y0) * 40, 40, 40, player, 0, 82, 0, 0);
    }
  };
  // Fifty cells of 40 pixels each way, and 40 more at the top for the raised pictures of row 1;
  // this is why the cells start at y = 40.
  Surface whole(2000, 2040);
  draw_cells(whole, 1, 1, 50, 50, 0, 40, 26, 22);
  Surface half(1000, 1020);
  StretchBlit(half, whole, {0, 0, 1000, 1020, 0, 0, 2000, 2040, rop::kSrcCopy});
  Save(half, "jasper_whole.png");

  // The town view with a new breeder on (26, 22): 15 x 11 cells around
  // the breeder in the framed window, the title banner above.
  game.world.TownGrid = jasper.cells;
  game.world.TownTitle = jasper.title;
  // Bars enclose every entry, as in "|12:5|30:7|", so a search for "|12:" cannot hit tile 112.
  game.world.TileKeyList = "|";
  for (const std::string& line : DataLines(paths.TileKeyFile)) game.world.TileKeyList += line + "|";
  game.pictures.ATilePics = a;
  game.pictures.BTilePics = b;
  game.pictures.PlayerPics = player;
  game.model.CurrentSlot = 1;
  ViduzirRecord& breeder = game.model.Careers[1];
  breeder.MapName = "Jasper";
  breeder.TownX = 26;
  breeder.TownY = 22;
  breeder.Facing = 1;
  breeder.Portrait = 1;
  game.session.TitleBannerY = 1;
  DrawTownView(game);
  Save(game.platform.GFXPage, "jasper_town_view.png");

  // The vision effects over the same place: darkness lit by Jasper's lamps,
  // darkness with the torch, and the drunken zoom after a few frames.
  game.session.TitleBannerY = -45;
  Surface effects(2 * 650 + 10, 2 * 490 + 10, kBack);
  // The blind case has to come last: it shows what the passes before it left on the page.
  const char* flags[] = {"|DARKNESS|", "|DARKNESS|TORCHLIGHT|", "|DRUNK|", "|DRUG_BLIND|"};
  for (int i = 0; i < 4; ++i) {
    breeder.Flags = flags[i];
    breeder.TownY = static_cast<std::int16_t>(i == 3 ? 23 : 22);  // blind: the old picture stays
    // The same state is drawn three times because the drunken effect builds up from frame to
    // frame.
    for (int frame = 0; frame < 3; ++frame) DrawTownView(game);
    Blit(effects, {10 + (i % 2) * 650, 10 + (i / 2) * 490, 640, 480}, game.platform.GFXPage, {0, 0},
         rop::kSrcCopy);
  }
  Save(effects, "jasper_vision_effects.png");

  // One frame of the town loop with damage notices of both hands: bleeding
  // and poison of kibbix 1 stacked on the left, poison of kibbix 2 alone on
  // the right.
  breeder.Flags.clear();
  // The copy is taken after the flags are cleared, so record and snapshot agree when the frame
  // runs. The breeder is now on (26, 23), where the last pass above left them.
  game.session.ViduzirSnapshot = breeder;
  TownLoopState state;
  state.step_done = false;
  // The notices carry the current time so that they are fresh when the frame is drawn.
  const double now = TimeOfDay(game);
  state.notices[0][0] = {"Ann takes 12 damage from blood-loss!", now};
  state.notices[0][1] = {"Ann takes 3 damage from the poison!", now};
  state.notices[1][1] = {"Bob takes 7 damage from the poison!", now};
  RunTownFrame(game, state);
  Save(game.platform.GFXPage, "jasper_damage_notices.png");
}

TEST_F(MapContactSheets, InnRoomsWithTheirDoorAndLeverBothWays) {
  // The two rooms of the Lantern Inn, as laid out, then again with the
  // door open and the lever pulled; the indoor pieces four times their size.
  const Surface a = DataPicture(paths.LocalATiles), b = DataPicture(paths.LocalBTiles);
  std::map<int, int> key;
  for (const std::string& line : DataLines(paths.TileKeyFile))
    key[std::stoi(line)] = std::stoi(line.substr(line.find(':') + 1));
  // Unlike the drawing of Jasper above, this lays the A tile under a tall picture, so its ground
  // shows through where the mask is white.
  auto tile = [&](Surface& on, int t, int px, int py) {
    if (key.contains(t)) {
      const int n = key[t], bx = ((n - 1) % 8) * 41, by = ((n - 1) / 8) * 162;
      Blit(on, {px, py, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
      Figure(on, px, py - 40, 40, 80, b, bx, by, bx, by + 81);
    } else {
      Blit(on, {px, py, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
    }
  };
  // The cells are taken by value, so the room is drawn from a copy of the grid.
  auto room = [&](Surface& on, TownCells cells, int x0, int y0, int x1, int y1, int ox, int oy) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        tile(on, cells.At(x, y).Tile, ox + (x - x0) * 40, oy + (y - y0) * 40);
  };
  TownCells inn = ReadTownMapFile(BuiltData(), TownMapPath("Inn")).cells;
  const TownCells back = ReadTownMapFile(BuiltData(), TownMapPath("InnBackRoom")).cells;
  Surface out(1220, 1040, kBack);
  Label(out, "The Lantern Inn as laid out", 10, 4);
  room(out, inn, 19, 18, 34, 27, 10, 20);
  // Both numbers are read before the cells are overwritten, as the enlarged pieces at the end need
  // the shut door and the unpulled lever too.
  const int door = inn.At(32, 23).Tile, lever = inn.At(30, 23).Tile;
  // The open door's number is taken from cell (26, 26), and the pulled lever is the number after
  // the unpulled one, so moving either piece in the inn's map means changing the cells named here.
  inn.At(32, 23).Tile = static_cast<std::int16_t>(inn.At(26, 26).Tile);  // the open door
  inn.At(30, 23).Tile = static_cast<std::int16_t>(lever + 1);
  Label(out, "Door opened, lever pulled", 620, 4);
  room(out, inn, 19, 18, 34, 27, 620, 20);
  Label(out, "The back room", 10, 444);
  room(out, back, 19, 19, 29, 27, 10, 460);
  Label(out, "Door shut and open, lever left and right, four times their size", 470, 444);
  int i = 0;
  // The cast gives all four values the same type, which a loop over a braced list requires.
  for (int t : {door, static_cast<int>(inn.At(26, 26).Tile), lever, lever + 1}) {
    // The surface is one cell high, so of a tall picture only the lower half appears.
    Surface one(40, 40);
    tile(one, t, 0, 0);
    const Surface big = Scaled(one, 4);
    Blit(out, {470 + (i % 4) * 170, 470, big.width(), big.height()}, big, {0, 0}, rop::kSrcCopy);
    Label(out, std::to_string(t), 470 + (i % 4) * 170, 640);
    ++i;
  }
  Save(out, "inn_rooms.png");
}

TEST_F(MapContactSheets, JasperInteriorsWithTheirPeople) {
  // Jasper's six rooms as the town view lays them (tiles, then each
  // character's down-facing sprite), and every town piece of the indoors
  // four times its size.
  const Surface a = DataPicture(paths.LocalATiles), folk = DataPicture(paths.NPCSprites);
  auto tile = [&](Surface& on, int t, int px, int py) {
    Blit(on, {px, py, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
  };
  const char* rooms[] = {"JasperInn",        "JasperStore", "JasperKennelClub",
                         "JasperApothecary", "JasperNets",  "JasperCurios"};
  Surface out(3 * 690 + 10, 2 * 500 + 420, kBack);
  for (int r = 0; r < 6; ++r) {
    const TownMapFile map = ReadTownMapFile(BuiltData(), TownMapPath(rooms[r]));
    const int ox = 10 + (r % 3) * 690, oy = 20 + (r / 3) * 500;
    Label(out, rooms[r], ox, oy - 16);
    // Rows 17 to 28 and columns 17 to 33 make 680 x 480 pixels, which fits the 690 x 500 spacing
    // of the rooms.
    for (int y = 17; y <= 28; ++y)
      for (int x = 17; x <= 33; ++x) {
        const MapCell& cell = map.cells.At(x, y);
        tile(out, cell.Tile, ox + (x - 17) * 40, oy + (y - 17) * 40);
        // Tiles here stay within their own cells, so a character can be drawn straight after its
        // tile without a later one covering it.
        if (cell.Npc <= 0) continue;
        const NpcRecord npc = ReadNpcFile(BuiltData(), cell.Npc);
        // Sprites count from 1, eight to a row, with the mask 41 pixels below the picture. Sprite
        // 10 gives s = 9, so its picture is at (41, 82) and its mask at (41, 123).
        const int s = npc.Sprite - 1;
        Figure(out, ox + (x - 17) * 40, oy + (y - 17) * 40, 40, 40, folk, (s % 8) * 41,
               (s / 8) * 82, (s % 8) * 41, (s / 8) * 82 + 41);
      }
  }
  Label(out, "The indoor pieces: floor, stone, rug, stairs, doors, levers, counter, walls, bed,",
        10, 1016);
  Label(out, "chest, table, bookshelf, hearth, kennel pen", 10, 1030);
  int i = 0;
  for (int t : {2, 52, 853, 652, 656, 600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611}) {
    Surface one(40, 40);
    tile(one, t, 0, 0);
    const Surface big = Scaled(one, 4);
    const int px = 10 + (i % 9) * 170, py = 1050 + (i / 9) * 190;
    Blit(out, {px, py, big.width(), big.height()}, big, {0, 0}, rop::kSrcCopy);
    Label(out, std::to_string(t), px, py + 162);
    ++i;
  }
  Save(out, "jasper_interiors.png");
}

TEST_F(MapContactSheets, TownsfolkInPairsBesideTheirPortraits) {
  // Person k: sprite 2k - 1 (facing down), sprite 2k (facing up) and
  // portrait k, on the speech box's blue.
  const Surface folk = DataPicture(paths.NPCSprites);
  const Surface portraits = DataPicture(paths.NPCPortraitFile);
  // Portraits are 100 pixels high with a one-pixel gap and none after the last row, hence the + 1:
  // a height of 403 gives 404 / 101 = 4 rows, or 16 people.
  const int people = 4 * ((portraits.height() + 1) / 101);
  Surface out(5 * 200 + 10, ((people + 4) / 5) * 120 + 10, Rgb(0, 51, 153));
  for (int k = 1; k <= people; ++k) {
    const int ox = 10 + ((k - 1) % 5) * 200, oy = 10 + ((k - 1) / 5) * 120;
    // Person 2 has s = 2 and 3; the even one goes on the left and the odd one 44 pixels to its
    // right.
    for (int s : {2 * k - 2, 2 * k - 1})
      Figure(out, ox + (s % 2) * 44, oy + 30, 40, 40, folk, (s % 8) * 41, (s / 8) * 82,
             (s % 8) * 41, (s / 8) * 82 + 41);
    const int px = 101 * ((k - 1) % 4), py = 101 * ((k - 1) / 4);
    // The order is the reverse of Figure's. The OR turns the portrait's shape white using the part
    // 404 pixels to the right, and the AND then lays the picture into the white, leaving the
    // ground wherever the picture is white.
    Blit(out, {ox + 90, oy, 100, 100}, portraits, {px + 404, py}, rop::kSrcPaint);
    Blit(out, {ox + 90, oy, 100, 100}, portraits, {px, py}, rop::kSrcAnd);
    Label(out, std::to_string(k), ox, oy);
  }
  Save(out, "townsfolk_pairs.png");
}

TEST_F(MapContactSheets, PeopleOfTheMaps) {
  const Surface player = DataPicture(paths.PlayerSprites), folk = DataPicture(paths.NPCSprites);
  const Surface fellows = DataPicture(paths.ViduzirSprites),
                walker = DataPicture(paths.WorldPlayerSprites);
  const Surface vavudod = DataPicture(paths.VavudodSprites);
  // The height adds up the sections in the order in which y walks down them, 16 for a label line
  // and then the section itself. A section that grows needs its term changed here and its step
  // below.
  Surface out(33 * 44 + 20, 20 + 6 * 44 + 16 + 100 + 16 + 48 + 16 + 2 * 36 + 8, kGrass);
  int y = 4;
  Label(out, "The breeder in town: looks 1 to 6, facings 1 to 33", 8, y);
  y += 16;
  // Pictures start at the third row of the sheet, after two rows of masks: look 1 is at y = 82.
  // Odd looks share the mask row at 0 and even looks the one at 41.
  for (int look = 1; look <= 6; ++look, y += 44)
    for (int facing = 1; facing <= 33; ++facing)
      Figure(out, 8 + (facing - 1) * 44, y, 40, 40, player, (facing - 1) * 41, (look + 1) * 41,
             (facing - 1) * 41, (1 - look % 2) * 41);
  Label(out, "Townsfolk sprites 1 to 16", 8, y);
  y += 16;
  for (int s = 0; s < 16; ++s)
    Figure(out, 8 + s * 44, y, 40, 40, folk, (s % 8) * 41, (s / 8) * 82, (s % 8) * 41,
           (s / 8) * 82 + 41);
  Label(out, "Fellow breeders 1 to 10", 760, y - 16);
  // The fellow breeders share the townsfolk's line, starting right of the last sprite, which ends
  // at 712. They are 90 pixels high, so y moves on by 100.
  for (int n = 0; n < 10; ++n) Figure(out, 760 + n * 46, y, 40, 90, fellows, n * 41, 0, n * 41, 91);
  y += 100;
  Label(out, "The vavudod: running up, down, left, right; out of its burrow", 8, y);
  y += 16;
  for (int f = 0; f < 30; ++f) Figure(out, 8 + f * 44, y, 40, 40, vavudod, f * 41, 0, f * 41, 41);
  y += 48;
  Label(out, "The world map: on foot, the ship, on horseback, three times their size", 8, y);
  y += 16;
  // The strip has the sheet's own grass colour, so its enlarged copy blends in without a visible
  // edge.
  Surface strip(30 * 11, 2 * 12, kGrass);
  // The sheet holds its 60 frames in one row; they are folded into two rows of 30, so frame 31
  // goes to (11, 12).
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
  // A directory is listed in no fixed order. Sorting as numbers also puts 9 before 10, which
  // sorting the names would not.
  std::sort(numbers.begin(), numbers.end());
  const int per_row = 6, rows = (static_cast<int>(numbers.size()) + per_row - 1) / per_row;
  // Three sheets, so that each can be looked at whole.
  const int rows_per_sheet = (rows + 2) / 3;
  for (int sheet = 0; sheet < 3; ++sheet) {
    Surface out(per_row * 330 + 10, rows_per_sheet * 190 + 10, kBack);
    for (int i = 0; i < rows_per_sheet * per_row; ++i) {
      // The index runs on from sheet to sheet: with 40 backdrops there are 7 rows, 3 to a sheet,
      // so the third sheet starts at index 36 and stops after four.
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

TEST_F(MapContactSheets, SeaTownsWholeWithTheirPeople) {
  // Ochreby and Sallowen with their three rooms, and the frost hamlet
  // Hoarby with its inn and mine, whole at half size: tiles,
  // the tall pictures of the key a cell higher, the people facing down.
  const Surface a = DataPicture(paths.LocalATiles), b = DataPicture(paths.LocalBTiles);
  const Surface folk = DataPicture(paths.NPCSprites);
  std::map<int, int> key;
  for (const std::string& line : DataLines(paths.TileKeyFile))
    key[std::stoi(line)] = std::stoi(line.substr(line.find(':') + 1));
  auto whole = [&](const char* town) {
    const TownMapFile map = ReadTownMapFile(BuiltData(), TownMapPath(town));
    Surface out(2000, 2040);
    for (int y = 1; y <= kTownSize; ++y) {
      for (int x = 1; x <= kTownSize; ++x) {
        // Row 1 starts at y = 40, which leaves a cell free above it for raised pictures.
        const int t = map.cells.At(x, y).Tile, px = (x - 1) * 40, py = y * 40;
        if (key.contains(t)) {
          const int n = key[t], bx = ((n - 1) % 8) * 41, by = ((n - 1) / 8) * 162;
          Figure(out, px, py - 40, 40, 80, b, bx, by, bx, by + 81);
        } else {
          Blit(out, {px, py, 40, 40}, a, {((t - 1) % 8) * 41, ((t - 1) / 8) * 41}, rop::kSrcCopy);
        }
      }
      // People are drawn before the next row, so that its tall pictures can stand in front of
      // them.
      for (int x = 1; x <= kTownSize; ++x) {
        const int id = map.cells.At(x, y).Npc;
        if (id <= 0) continue;
        const int s = ReadNpcFile(BuiltData(), id).Sprite - 1;
        Figure(out, (x - 1) * 40, y * 40, 40, 40, folk, (s % 8) * 41, (s / 8) * 82, (s % 8) * 41,
               (s / 8) * 82 + 41);
      }
    }
    Surface half(1000, 1020);
    StretchBlit(half, out, {0, 0, 1000, 1020, 0, 0, 2000, 2040, rop::kSrcCopy});
    // The name is written after the shrinking, so its letters keep their full size.
    Label(half, town, 8, 4);
    return half;
  };
  for (const char* town : {"Ochreby", "Sallowen", "OchrebyInn", "SallowenInn", "SallowenCottage",
                           "Hoarby", "HoarbyInn", "HoarbyMine"})
    Save(whole(town), std::string(town) + "_whole.png");
}

}  // namespace
}  // namespace kv
