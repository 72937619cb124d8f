#pragma once

#include "platform/surface.h"

namespace kv::datagen {

// The people of the maps and the vavudod of Ruderav Edur. Every sheet has
// its pictures black where the figure is absent and its masks black over
// the figure and white elsewhere, so that a mask drawn with AND and the
// picture with OR put the figure on any ground.

// The breeder in town (pxl\tls\Default\Player.dat): 40 x 40 frames on a
// 41-pixel pitch, one column for each facing 1..33; row 0 the mask shared
// by the women's looks, row 1 the men's, rows 2..7 the pictures of looks
// 1..6 (odd looks are women).
constexpr int kPlayerFacings = 33;
constexpr int kPlayerLooks = 6;
Surface DrawPlayerSprites();

// The townsfolk (pxl\tls\Default\NPC.dat): eight to a row, each row of 82
// pixels a picture band and its mask band 41 pixels lower; each person of
// the cast twice, sprite 2k - 1 facing down and 2k facing up.
int TownsfolkSpriteCount();
Surface DrawTownsfolkSprites();

// The breeder on the world map (pxl\tls\Default\WorldPlayer.dat): 10 x 10
// frames on an 11-pixel pitch, pictures at y 0 and masks at y 11; columns
// 0..19 on foot, 20..39 the ship, 40..59 on horseback, each twenty the
// facings 1..20 (down, up, right, left, five frames each).
Surface DrawWorldPlayerSprites();

// Fellow breeders met on the world map (pxl\bdr\Default\Viduzir.dat): ten
// looks of 40 x 90 on a 41-pixel pitch, pictures at y 0 and masks at y 91;
// looks 1..5 men, 6..10 women.
constexpr int kFellowLooks = 10;
Surface DrawFellowBreeders();

// The running vavudod (pxl\tls\Default\Vavudod.dat): 40 x 40 frames on a
// 41-pixel pitch, pictures at y 0 and masks at y 41; columns 0..23 six
// running frames each for up, down, left and right, 24..29 climbing out of
// a burrow.
constexpr int kVavudodFrames = 30;
Surface DrawVavudodSprites();

}  // namespace kv::datagen
