#pragma once

#include "platform/surface.h"

namespace kv::datagen {

// The full-screen pictures of the front end and the play screens, each a
// vertical strip of 640 x 480 pages (and, where a screen reads them, extra
// pieces below the pages).

// The height of one page of a strip.
inline constexpr int kPageHeight = 480;

// pxl\scr\Title.dat: menu background, the maker's logo, the title screen,
// and the claw scratches and eye frames of the logo and title screens.
Surface DrawTitlePicture();
// pxl\scr\Credits.dat: two backgrounds for the scrolling credits.
Surface DrawCreditsPicture();
// pxl\scr\intro.dat: the six pictures of the intro story and its three
// overlay pieces.
Surface DrawIntroPicture();
// pxl\scr\Game.dat: the pages of the play screens.
Surface DrawGamePicture();

}  // namespace kv::datagen
