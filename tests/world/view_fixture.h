#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/surface.h"
#include "ui/game.h"
#include "ui/unseen_menu_input.h"

namespace kv::testing {

// Distinct colours for the probes: every picture a test sheet holds is one
// flat colour, and every mask is black (opaque) over its whole cell.
inline Colour ATileColour(int n) {
  return Rgb(n & 0xFF, 10, 200);
}
inline Colour BTileColour(int n) {
  return Rgb(n & 0xFF, 220, 30);
}
inline Colour NpcColour(int s) {
  return Rgb(250, s & 0xFF, 120);
}
inline constexpr Colour kBreederColour = Rgb(255, 255, 255);
inline Colour WorldTileColour(int n) {
  return Rgb(n & 0xFF, 60, 90);
}
inline constexpr Colour kFootColour = Rgb(1, 250, 1);
inline constexpr Colour kShipColour = Rgb(2, 2, 250);
inline constexpr Colour kHorseColour = Rgb(250, 3, 3);

// A game on the headless device with small sheets of flat colours, career
// slot 1 in play.
struct ViewFixture {
  ViewFixture() : game(std::make_unique<HeadlessBackend>(HeadlessOptions{})) {
    // The scripted keys wait to see a menu, as a player's do.
    HoldScriptForMenus(game);
    game.platform.GFXPage.Reset(640, 480, 0);
    game.model.CurrentSlot = 1;
    GamePictures& pics = game.pictures;
    pics.ATilePics.Reset(8 * 41, 40 * 41, 0);
    pics.BTilePics.Reset(8 * 41, 4 * 162, 0);
    pics.NPCPics.Reset(8 * 41, 2 * 82, 0);
    pics.PlayerPics.Reset(33 * 41, 8 * 41, Rgb(255, 255, 255));
    for (int n = 1; n <= 320; ++n)
      FillRect(pics.ATilePics,
               Rect::FromCorners(((n - 1) % 8) * 41, ((n - 1) / 8) * 41, ((n - 1) % 8) * 41 + 39,
                                 ((n - 1) / 8) * 41 + 39),
               ATileColour(n), pen::kCopy);
    for (int n = 1; n <= 32; ++n) {
      const int x = ((n - 1) % 8) * 41, y = ((n - 1) / 8) * 162;
      FillRect(pics.BTilePics, Rect::FromCorners(x, y, x + 39, y + 79), BTileColour(n), pen::kCopy);
      FillRect(pics.BTilePics, Rect::FromCorners(x, y + 81, x + 39, y + 160), Rgb(255, 255, 255),
               pen::kCopy);
      // Opaque but the top 10 rows of the upper half, to see through it.
      FillRect(pics.BTilePics, Rect::FromCorners(x, y + 91, x + 39, y + 160), 0, pen::kCopy);
    }
    for (int s = 1; s <= 16; ++s) {
      const int x = ((s - 1) % 8) * 41, y = ((s - 1) / 8) * 82;
      FillRect(pics.NPCPics, Rect::FromCorners(x, y, x + 39, y + 39), NpcColour(s), pen::kCopy);
    }
    // Masks (rows 0 and 1) black; every image row the breeder's colour.
    FillRect(pics.PlayerPics, Rect::FromCorners(0, 0, pics.PlayerPics.width() - 1, 81), 0,
             pen::kCopy);
    pics.MapTilePics.Reset(16 * 11, 40 * 11, 0);
    for (int n = 1; n <= 640; ++n)
      FillRect(pics.MapTilePics,
               Rect::FromCorners(((n - 1) % 16) * 11, ((n - 1) / 16) * 11, ((n - 1) % 16) * 11 + 9,
                                 ((n - 1) / 16) * 11 + 9),
               WorldTileColour(n), pen::kCopy);
    pics.MapPlayerPics.Reset(60 * 11, 22, 0);
    FillRect(pics.MapPlayerPics, Rect::FromCorners(0, 0, 20 * 11 - 1, 10), kFootColour, pen::kCopy);
    FillRect(pics.MapPlayerPics, Rect::FromCorners(20 * 11, 0, 40 * 11 - 1, 10), kShipColour,
             pen::kCopy);
    FillRect(pics.MapPlayerPics, Rect::FromCorners(40 * 11, 0, 60 * 11 - 1, 10), kHorseColour,
             pen::kCopy);
    for (int y = 1; y <= 50; ++y)
      for (int x = 1; x <= 50; ++x) game.world.TownGrid.At(x, y).Tile = 1;
    for (int y = 1; y <= 500; ++y)
      for (int x = 1; x <= 500; ++x) game.world.WorldGrid.At(x, y).Tile = 1;
    game.world.TileKeyList = "|";
    ViduzirRecord& b = Breeder();
    b.Portrait = 1;
    b.Facing = 1;
    b.MapName = "Testtown";
  }

  ViduzirRecord& Breeder() { return game.model.Careers[1]; }
  Colour At(int x, int y) const { return game.platform.GFXPage.Pixel(x, y); }

  Game game;
};

}  // namespace kv::testing
