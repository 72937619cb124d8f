/*
 * Draws the world map around the breeder in play, or hands over to the town view when the breeder
 * is in a town. The view origin is centred on the breeder, or on the ship when aboard, and held
 * within the area the map level opens. Then cells, figures, margins with overlay, and banner go
 * onto GFXPage in that order; the margins must follow the cells because a half-finished step
 * pushes cells over the edges of the view. The origin and scroll used are left in the session.
 */
#include <algorithm>
#include <cmath>

#include "model/model_state.h"
#include "platform/frame_pacing.h"
#include "platform/surface.h"
#include "ui/game.h"
#include "util/text_edit.h"
#include "world/map_banner.h"
#include "world/map_view.h"

namespace kv {

namespace {

constexpr int kWorldCell = 10;
constexpr int kWorldPitch = 11;
constexpr int kWorldViewX = 155;
constexpr int kWorldViewY = 115;
constexpr int kColumns = 33;
constexpr int kRows = 25;
constexpr int kOverlayPage = 4;

// The first and last view origins the map level allows, kept inside the
// 500 x 500 world whatever the level.
struct WorldExtent {
  int low = 1;
  int last_left = 1;
  int last_top = 1;
};

// The open area is a centred square of 50 cells per level. Level 1 gives low 226, last_left 243
// and last_top 251, so 33 columns and 25 rows both end at cell 275. Level 10 gives 1, 468 and 476,
// the whole world.
WorldExtent ExtentOf(int level) {
  WorldExtent e;
  e.low = std::max(1, 251 - 25 * level);
  e.last_left = std::min(kWorldSize - kColumns + 1, 25 * level + 218);
  e.last_top = std::min(kWorldSize - kRows + 1, 25 * level + 226);
  return e;
}

struct WorldViewFrame {
  int view_left = 1;
  int view_top = 1;
  int scroll_x = 0;
  int scroll_y = 0;
};

// Tiles count from 1 and lie 16 to a row, so tile 18 is read from (11, 11). Cells outside the
// world or without a tile keep the black of the cleared page.
void DrawWorldCell(Game& game, const WorldViewFrame& f, int world_x, int world_y) {
  if (!WorldCells::Holds(world_x, world_y)) return;
  const int tile = game.world.WorldGrid.At(world_x, world_y).Tile;
  if (tile < 1) return;
  Blit(game.platform.GFXPage,
       {(world_x - f.view_left) * kWorldCell + kWorldViewX + f.scroll_x,
        (world_y - f.view_top) * kWorldCell + kWorldViewY + f.scroll_y, kWorldCell, kWorldCell},
       game.pictures.MapTilePics,
       {((tile - 1) % 16) * kWorldPitch, ((tile - 1) / 16) * kWorldPitch}, rop::kSrcCopy);
}

void DrawWorldCells(Game& game, const WorldViewFrame& f) {
  for (int x = 1; x <= kColumns; ++x)
    for (int y = 1; y <= kRows; ++y)
      DrawWorldCell(game, f, x - 1 + f.view_left, y - 1 + f.view_top);
  // A positive scroll moves the cells right and bares the left edge, which column 0 fills; a
  // negative one needs column 34.
  if (f.scroll_x != 0) {
    const int x = f.scroll_x > 0 ? 0 : kColumns + 1;
    for (int y = 1; y <= kRows; ++y)
      DrawWorldCell(game, f, x - 1 + f.view_left, y - 1 + f.view_top);
  }
  if (f.scroll_y != 0) {
    const int y = f.scroll_y > 0 ? 0 : kRows + 1;
    for (int x = 1; x <= kColumns; ++x)
      DrawWorldCell(game, f, x - 1 + f.view_left, y - 1 + f.view_top);
  }
}

// The mask in the sheet's second row is ANDed first to blacken the figure's shape, then the
// picture is ORed into it. In the other order the mask would wipe out the picture.
void DrawSprite(Game& game, int x, int y, int column) {
  Surface& gfx = game.platform.GFXPage;
  const Surface& sheet = game.pictures.MapPlayerPics;
  Blit(gfx, {x, y, kWorldCell, kWorldCell}, sheet, {column * kWorldPitch, kWorldPitch},
       rop::kSrcAnd);
  Blit(gfx, {x, y, kWorldCell, kWorldCell}, sheet, {column * kWorldPitch, 0}, rop::kSrcPaint);
}

void DrawFigures(Game& game, const ViduzirRecord& b, const WorldViewFrame& f) {
  // Walking, ship and horse sprites use sheet columns 0 to 19, 20 to 39 and 40 to 59; the clamp
  // keeps a facing within its own group.
  const int facing = std::clamp<int>(b.Facing, 1, 20);
  const int step_x = static_cast<int>(std::floor(b.StepOffsetX));
  const int step_y = static_cast<int>(std::floor(b.StepOffsetY));
  if (!b.OnShip) {
    const bool horse = b.HasHorse != 0;
    const int x = (b.WorldX - f.view_left) * kWorldCell + step_x + f.scroll_x + kWorldViewX;
    const int y =
        (b.WorldY - f.view_top) * kWorldCell + step_y + f.scroll_y + kWorldViewY - (horse ? 2 : 0);
    DrawSprite(game, x, y, (horse ? 40 : 0) + facing - 1);
  }
  if (b.HasShip && b.ShipX >= f.view_left - 1 && b.ShipX <= f.view_left + kColumns &&
      b.ShipY >= f.view_top - 1 && b.ShipY <= f.view_top + kRows) {
    const int frame = b.OnShip ? facing : 1;
    int x = (b.ShipX - f.view_left) * kWorldCell + kWorldViewX + f.scroll_x;
    int y = (b.ShipY - f.view_top) * kWorldCell + kWorldViewY + f.scroll_y;
    if (b.OnShip) x += step_x, y += step_y;
    DrawSprite(game, x, y, frame + 19);
  }
}

void DrawWorldFrame(Game& game) {
  Surface& gfx = game.platform.GFXPage;
  const int mode = gfx.draw_mode;
  FillRect(gfx, Rect::FromCorners(0, 0, 639, 114), 0, mode);
  FillRect(gfx, Rect::FromCorners(0, 115, 154, 479), 0, mode);
  FillRect(gfx, Rect::FromCorners(155, 365, 639, 479), 0, mode);
  FillRect(gfx, Rect::FromCorners(485, 115, 639, 365), 0, mode);
  if (game.platform.Screens.height() >= kOverlayPage * 480)
    DrawScreenPage(game.platform, kOverlayPage, {.raster_op = rop::kSrcPaint});
}

}  // namespace

void DrawWorldView(Game& game) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  Surface& gfx = game.platform.GFXPage;
  FillRect(gfx, Rect::FromCorners(0, 0, gfx.width() - 1, gfx.height() - 1), 0, pen::kCopy);
  WorldViewFrame f;
  // An offset of 3.5 gives scroll -3 here and step_x 3 in DrawFigures. They cancel, so the figure
  // stays in place while the map slides.
  f.scroll_x = -static_cast<int>(std::floor(b.StepOffsetX));
  f.scroll_y = -static_cast<int>(std::floor(b.StepOffsetY));
  const bool aboard = b.OnShip != 0;
  f.view_left = (aboard ? b.ShipX : b.WorldX) - 16;
  f.view_top = (aboard ? b.ShipY : b.WorldY) - 12;
  const WorldExtent e = ExtentOf(std::max<int>(b.MapLevel, 0));
  // At a bound the scroll is dropped, so the step offset moves the figure instead of the map.
  if (f.view_left < e.low) f.view_left = e.low, f.scroll_x = 0;
  if (f.view_top < e.low) f.view_top = e.low, f.scroll_y = 0;
  if (f.view_left > e.last_left) f.view_left = e.last_left, f.scroll_x = 0;
  if (f.view_top > e.last_top) f.view_top = e.last_top, f.scroll_y = 0;
  // The origin can sit on a bound without having been clamped. A step towards that side must not
  // scroll either, or cells beyond the bound would come into view.
  if ((b.StepOffsetX < 0 && f.view_left == e.low) ||
      (b.StepOffsetX > 0 && f.view_left == e.last_left))
    f.scroll_x = 0;
  if ((b.StepOffsetY < 0 && f.view_top == e.low) || (b.StepOffsetY > 0 && f.view_top == e.last_top))
    f.scroll_y = 0;
  SessionState& s = game.session;
  s.ViewLeft = static_cast<std::int16_t>(f.view_left);
  s.ViewTop = static_cast<std::int16_t>(f.view_top);
  s.WorldScrollX = static_cast<std::int16_t>(f.scroll_x);
  s.WorldScrollY = static_cast<std::int16_t>(f.scroll_y);

  DrawWorldCells(game, f);
  DrawFigures(game, b, f);
  DrawWorldFrame(game);
  DrawMapTitleBanner(game, "THE WORLD");
}

void DrawMapView(Game& game) {
  const ViduzirRecord& b = BreederInPlay(game.model);
  if (UpperCase(b.MapName) == "WORLD")
    DrawWorldView(game);
  else
    DrawTownView(game);
}

}  // namespace kv
