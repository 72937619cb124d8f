/*
 * Draws one frame of the town around the breeder onto the graphics page. DrawTownView works out
 * which 15 by 11 cells show and how far they are scrolled, and hands that to the other stages in a
 * TownViewFrame. Cells go down row by row with the breeder between them, so that nearer rows cover
 * farther ones. The drunken zoom, the darkness, the border and the title banner then follow in
 * that order on the same page.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "model/model_state.h"
#include "model/rules/flag_strings.h"
#include "model/world_tables/tile_tables.h"
#include "platform/surface.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "util/concat.h"
#include "util/rounding.h"
#include "world/map_banner.h"
#include "world/map_view.h"

namespace kv {

namespace {

constexpr int kTownCell = 40;
// Pictures in the sheets stand 41 pixels apart, one more than their width, so picture 10 of a
// sheet eight wide starts at x 41 in the second row.
constexpr int kTownPitch = 41;
constexpr int kTownViewX = 20;  // the map window's top-left corner on screen
constexpr int kTownViewY = 20;
constexpr int kTownViewRight = 619;  // the map window's bottom-right corner, inclusive
constexpr int kTownViewBottom = 459;
constexpr int kLastViewLeft = 36;  // 50 - 15 + 1
constexpr int kLastViewTop = 40;   // 50 - 11 + 1
constexpr int kBTileRow = 162;     // image row and mask row of the B tiles
constexpr int kNpcRow = 82;        // image row and mask row of the characters
constexpr Colour kTorchColour = Rgb(255, 255, 230);
constexpr Colour kFrameLine = Rgb(170, 0, 0);

struct TownViewFrame {
  const ViduzirRecord& breeder;
  int view_left = 1;
  int view_top = 1;
  int scroll_x = 0;
  int scroll_y = 0;
};

// The B tile a town tile is drawn with, from "|A:B|" entries (the first entry
// for A wins); 0 when the tile has none or its B part is not a number.
int KeyedBTile(const std::string& key_list, int tile, bool& keyed) {
  // The bar and the colon belong to the search text, so that tile 2 does not match inside an entry
  // for tile 12.
  const std::string needle = Concat({"|", std::to_string(tile), ":"});
  const std::size_t at = key_list.find(needle);
  keyed = at != std::string::npos;
  if (!keyed) return 0;
  int value = 0;
  for (std::size_t i = at + needle.size(); i < key_list.size(); ++i) {
    const char c = key_list[i];
    if (c < '0' || c > '9') break;
    // The cap keeps a long run of digits from overflowing int: the largest value before it applies
    // is about ten million.
    value = std::min(value * 10 + (c - '0'), 1 << 20);
  }
  return value;
}

// Draws a cut-out figure in two passes. The AND with the mask blackens the figure's shape and
// keeps the ground around it, then the OR lays the image into the black. The passes cannot be
// swapped, and the mask lies mask_dy below the image.
void DrawFigure(Surface& dst, const Surface& sheet, int dx, int dy, int sx, int sy, int h,
                int mask_dy) {
  Blit(dst, {dx, dy, kTownCell, h}, sheet, {sx, sy + mask_dy}, rop::kSrcAnd);
  Blit(dst, {dx, dy, kTownCell, h}, sheet, {sx, sy}, rop::kSrcPaint);
}

void DrawCell(Game& game, int town_x, int town_y, int left, int top) {
  if (!TownCells::Holds(town_x, town_y)) return;
  Surface& gfx = game.platform.GFXPage;
  const GamePictures& pics = game.pictures;
  const MapCell& cell = game.world.TownGrid.At(town_x, town_y);
  const int tile = cell.Tile;
  bool keyed = false;
  const int b_tile = KeyedBTile(game.world.TileKeyList, tile, keyed);
  // A keyed tile never falls back to ATilePics, even when its B number is 0 and nothing is drawn.
  // B tiles are two cells high and start one cell above their own, so they cover part of the row
  // behind. B tile 10 has its image at x 41, y 162 and its mask at y 243.
  if (keyed) {
    if (b_tile > 0) {
      DrawFigure(gfx, pics.BTilePics, left, top - kTownCell, ((b_tile - 1) % 8) * kTownPitch,
                 ((b_tile - 1) / 8) * kBTileRow, 2 * kTownCell, 81);
    }
  } else if (tile > 0) {
    Blit(gfx, {left, top, kTownCell, kTownCell}, pics.ATilePics,
         {((tile - 1) % 8) * kTownPitch, ((tile - 1) / 8) * kTownPitch}, rop::kSrcCopy);
  }
  if (cell.Npc > 0) {
    const int sprite = game.world.NpcSpriteLayer[town_x][town_y];
    if (sprite < 1) return;
    int lowered = 0;
    // On a blocked tile a character with an odd sprite number stands 3 pixels lower, one with an
    // even number 3 higher.
    if (IsTownTileBlocked(tile)) lowered = sprite % 2 == 1 ? 3 : -3;
    DrawFigure(gfx, pics.NPCPics, left, top + lowered, ((sprite - 1) % 8) * kTownPitch,
               ((sprite - 1) / 8) * kNpcRow, kTownCell, kTownPitch);
  }
}

void DrawBreeder(Game& game, const TownViewFrame& f) {
  const ViduzirRecord& b = f.breeder;
  const int facing = std::clamp<int>(b.Facing, 1, 33);
  const int portrait = std::max<int>(b.Portrait, 1);
  // While the map scrolls, scroll_x is the rounded opposite of StepOffsetX and the two cancel:
  // with the view 7 cells to the left, x stays near 7 * 40 + 20 = 300. At a town edge scroll_x is
  // 0, and the offset moves the figure instead.
  const int x = NearestInt(static_cast<float>((b.TownX - f.view_left) * kTownCell) + b.StepOffsetX +
                           static_cast<float>(f.scroll_x) + kTownViewX);
  const int y = NearestInt(static_cast<float>((b.TownY - f.view_top) * kTownCell) + b.StepOffsetY +
                           static_cast<float>(f.scroll_y) + kTownViewY);
  const int sx = (facing - 1) * kTownPitch;
  const int mask_y = portrait % 2 == 1 ? 0 : kTownPitch;
  // Portraits share two mask rows, odd ones at y 0 and even ones at 41, and the images follow from
  // y 82: portrait 1 is at 82, 2 at 123, 3 at 164.
  const int image_y = ((portrait + 1) / 2) * kNpcRow + (1 - portrait % 2) * kTownPitch;
  Surface& gfx = game.platform.GFXPage;
  Blit(gfx, {x, y, kTownCell, kTownCell}, game.pictures.PlayerPics, {sx, mask_y}, rop::kSrcAnd);
  Blit(gfx, {x, y, kTownCell, kTownCell}, game.pictures.PlayerPics, {sx, image_y}, rop::kSrcPaint);
}

void DrawTownCells(Game& game, const TownViewFrame& f) {
  const ViduzirRecord& b = f.breeder;
  const int first_col = f.scroll_x > 0 ? 0 : 1;
  const int last_col = f.scroll_x < 0 ? 16 : 15;
  const int first_row = f.scroll_y > 0 ? 0 : 1;
  // Eleven rows fill the window. Row 12 starts at y 460, just below it, but its tall B tiles reach
  // up into row 11; scrolling upwards needs one more. The other limit ends at town row 50: with
  // view_top 40 the last row is 11.
  const int last_row = std::min(f.scroll_y < 0 ? 13 : 12, 51 - f.view_top);
  for (int vy = first_row; vy <= last_row; ++vy) {
    const int town_y = vy - 1 + f.view_top;
    const int top = (town_y - f.view_top) * kTownCell + kTownViewY + f.scroll_y;
    for (int vx = first_col; vx <= last_col; ++vx) {
      const int town_x = vx - 1 + f.view_left;
      DrawCell(game, town_x, town_y, (town_x - f.view_left) * kTownCell + kTownViewX + f.scroll_x,
               top);
    }
    // The breeder is drawn after his own row, so that tall tiles of the next row can cover him. On
    // a step down he is drawn again after the row below, whose ground would otherwise hide his
    // lower part: at TownY 10 with a positive offset, after rows 10 and 11.
    if (b.TownY == town_y || (b.StepOffsetY > 0 && b.TownY == town_y - 1)) DrawBreeder(game, f);
  }
}

void DrunkenZoom(Game& game) {
  std::int16_t& step = game.session.WobbleStep;
  // Runs 1, 2, 3, 4, 1 and so on. At step 4 a 640 by 480 page shows its inner 632 by 472 pixels
  // stretched to full size.
  step = static_cast<std::int16_t>(step + 1 >= 5 ? 1 : step + 1);
  Surface& gfx = game.platform.GFXPage;
  const StretchOptions zoom{.dx = 0,
                            .dy = 0,
                            .dw = gfx.width(),
                            .dh = gfx.height(),
                            .sx = step,
                            .sy = step,
                            .sw = gfx.width() - 2 * step,
                            .sh = gfx.height() - 2 * step};
  // The stretch reads what it overwrites, so it reads a copy: the frame's
  // pixels trade places with the kept page's, and the stretch writes every
  // pixel of the frame anew.
  Surface& before = game.pictures.ZoomPage;
  before.SwapPixels(gfx);
  if (gfx.width() != before.width() || gfx.height() != before.height()) {
    gfx.Reset(before.width(), before.height());
  }
  StretchPlan& plan = game.pictures.ZoomPlans[static_cast<std::size_t>(step)];
  if (!plan.Fits(gfx, before, zoom)) plan = PlanStretch(gfx, before, zoom);
  // After the swap the frame holds an older picture, so where the plan leaves pixels unwritten the
  // current one is copied in first.
  if (!plan.CoversDestination()) std::copy_n(before.Row(0), before.Pixels().size(), gfx.Row(0));
  StretchBlitByPlan(gfx, before, plan);
}

// Only the map window shows through the frame, whose black border covers
// the rest, so only the window is lit; a frame drawn in a mode that keeps
// what lies under the border has the whole page lit.
Rect LitArea(const Surface& gfx) {
  if (gfx.draw_mode == pen::kCopy || gfx.draw_mode == pen::kMask) {
    return Rect::FromCorners(kTownViewX, kTownViewY, kTownViewRight, kTownViewBottom);
  }
  return {0, 0, 640, 480};
}

void Darkness(Game& game, const TownViewFrame& f) {
  const ViduzirRecord& b = f.breeder;
  Surface& gfx = game.platform.GFXPage;
  const Rect area = LitArea(gfx);
  Surface& light = game.pictures.LightPage;
  // Starts black, and the discs of light are drawn on it. The AND at the end leaves the frame
  // black where no disc fell and tinted by the disc's colour elsewhere.
  light.Reset(area.width, area.height, 0);
  // A disc that does not reach the lit area is rolled for but not drawn.
  const auto light_disc = [&](int x, int y, int radius, Colour colour) {
    const int reach = radius + 1;
    if (x + reach < area.x || x - reach > area.x + area.width || y + reach < area.y ||
        y - reach > area.y + area.height)
      return;
    DrawDisc(light, x - area.x, y - area.y, radius, colour);
  };
  // Cells outside the view are scanned too, since a disc reaches about three cells. At TownX 1 the
  // view ends at column 15 and the scan at 17.
  const int y1 = std::clamp(b.TownY - 12, 1, 50), y2 = std::clamp(b.TownY + 12, 1, 50);
  const int x1 = std::clamp(b.TownX - 16, 1, 50), x2 = std::clamp(b.TownX + 16, 1, 50);
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      const Colour colour = static_cast<Colour>(TileLightColour(game.world.TownGrid.At(x, y).Tile));
      if (colour == 0 || static_cast<std::int32_t>(colour) < 0) continue;
      // The added 40 is the window's edge at 20 plus half a cell, which puts the disc on the
      // cell's centre.
      light_disc((x - f.view_left) * kTownCell + f.scroll_x + kTownCell,
                 (y - f.view_top) * kTownCell + f.scroll_y + kTownCell,
                 117 + game.cosmetic_dice.RollDice(3, 1), colour);
    }
  }
  if (HasFlag(b.Flags, "TORCHLIGHT")) {
    light_disc(NearestInt(static_cast<float>((b.TownX - f.view_left) * kTownCell) + b.StepOffsetX +
                          static_cast<float>(f.scroll_x) + kTownCell),
               NearestInt(static_cast<float>((b.TownY - f.view_top) * kTownCell) + b.StepOffsetY +
                          static_cast<float>(f.scroll_y) + kTownCell),
               177 + game.cosmetic_dice.RollDice(3, 1), kTorchColour);
  }
  Blit(gfx, area, light, {0, 0}, rop::kSrcAnd);
}

// Covers the parts of cells that stick out over the window's edges, so it has to come after the
// cells, the zoom and the darkness.
void DrawTownFrame(Surface& gfx) {
  const int mode = gfx.draw_mode;
  FillRect(gfx, Rect::FromCorners(0, 0, 639, 19), 0, mode);
  FillRect(gfx, Rect::FromCorners(0, 20, 19, 479), 0, mode);
  FillRect(gfx, Rect::FromCorners(20, 460, 639, 479), 0, mode);
  FillRect(gfx, Rect::FromCorners(620, 19, 639, 459), 0, mode);
  FrameRect(gfx, Rect::FromCorners(19, 19, 620, 460), kFrameLine, mode);
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void DrawTownView(Game& game) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  SessionState& s = game.session;
  TownViewFrame f{.breeder = b};
  f.scroll_x = NearestInt(-b.StepOffsetX);
  f.scroll_y = NearestInt(-b.StepOffsetY);
  f.view_left = b.TownX - 7;
  if (f.view_left < 1) f.view_left = 1, f.scroll_x = 0;
  if (f.view_left > kLastViewLeft) f.view_left = kLastViewLeft, f.scroll_x = 0;
  f.view_top = b.TownY - 5;
  if (f.view_top < 1) f.view_top = 1, f.scroll_y = 0;
  if (f.view_top > kLastViewTop) f.view_top = kLastViewTop, f.scroll_y = 0;
  // Stops the scroll when the next cell would leave the view where it is. At TownX 8 view_left is
  // 1 without clamping, and at 7 it would be 1 again, so on a step left the breeder moves and the
  // map stands still.
  if ((b.StepOffsetX < 0 && f.view_left == 1) ||
      (b.StepOffsetX > 0 && f.view_left == kLastViewLeft))
    f.scroll_x = 0;
  if ((b.StepOffsetY < 0 && f.view_top == 1) || (b.StepOffsetY > 0 && f.view_top == kLastViewTop))
    f.scroll_y = 0;
  s.ViewLeft = static_cast<std::int16_t>(f.view_left);
  s.ViewTop = static_cast<std::int16_t>(f.view_top);
  s.TownScrollX = static_cast<std::int16_t>(f.scroll_x);
  s.TownScrollY = static_cast<std::int16_t>(f.scroll_y);

  if (!HasFlag(b.Flags, "DRUG_BLIND")) DrawTownCells(game, f);
  // The zoom comes before the border, which therefore keeps its place and size while the town
  // inside it sways.
  if (HasFlag(b.Flags, "DRUNK") || HasFlag(b.Flags, "DRUGGED")) DrunkenZoom(game);
  if (HasFlag(b.Flags, "DARKNESS")) Darkness(game, f);
  DrawTownFrame(game.platform.GFXPage);
  DrawMapTitleBanner(game, Trimmed(game.world.TownTitle));
}

}  // namespace kv
