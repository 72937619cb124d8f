#pragma once

#include <array>

#include "platform/surface.h"
#include "ui/graphics_paths.h"
#include "ui/picture_caches.h"

namespace kv {

struct Game;

// The pictures every screen shares for the whole run: the sheets the loading
// sequence reads from the paths of GraphicsPaths, the background picture of
// the moment, the built-in effect and talent pictures, and the kibbix and
// item caches. (The speech box's NPCPortraits live in UiState.)
struct GamePictures {
  GamePictures();

  GraphicsPaths Paths;

  Surface NPCPics;          // non-player characters' town sprites
  Surface PlayerPortraits;  // the player's portraits, picture over mask
  Surface ViduzirPics;      // breeder pictures
  Surface ATilePics;        // town tiles
  Surface BTilePics;        // what the town view draws over its tiles
  Surface PlayerPics;       // the breeder's town sprites
  Surface VavudodPics;      // Ruderav Edur sprites
  Surface MapTilePics;      // world-map tiles
  Surface MapPlayerPics;    // the breeder's world-map sprites
  Surface BackingPic;       // the encounter's or match's background (LoadBackingPicture)
  Surface LightPage;        // the town view's light map in darkness, the map window's size
  Surface ZoomPage;         // the frame the drunken zoom stretches, kept between frames
  std::array<StretchPlan, 5> ZoomPlans;  // the drunken zoom's, by wobble step

  Surface MoveGFX;         // built in: move effects and the sprite overlays
  Surface TalentIconPics;  // built in: talent icons and masks
  Surface StateIconPics;   // built in: combat state icons
  Surface ArrowPics;       // built in: the four arrows and their masks
  Surface EyePics;         // built in: the please-wait eyes
  Surface CardPics;        // built in: the playing cards, their mask and backs

  SpriteCache Sprites;
  ItemPictureCache Items;
};

// BackingPic becomes background picture n, "<n>.dat" in the background
// folder (12 is "gmdat\pxl\bck\Default\12.dat"). A missing picture is the
// GameError of LoadGraphic.
void LoadBackingPicture(Game& game, int n);

}  // namespace kv
