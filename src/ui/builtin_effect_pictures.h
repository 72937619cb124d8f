#pragma once

#include "platform/surface.h"

namespace kv {

// The built-in pictures of move effects, talent and state icons, arrows and
// the please-wait eyes, which come with
// the program rather than from the data folder. Each call makes a new
// surface; keep it for the run.

// MoveGFX, 317 x 170: the effect overlays of the match screen and of the
// sprite renderer. A masked cell is drawn with its mask (SRCAND: black where
// the cell shows) and then its picture (SRCPAINT: black outside the figure).
//   blood frame f = 0..4: picture (0, 23f), mask (49, 23f), 48 x 22;
//   spit frame f: picture (98, 23f), with the blood mask;
//   star shape s = 0, 1 in colour c = 0..3: picture (10c, 115 + 12s),
//   mask (40, 115 + 12s), 9 x 11;
//   fireball frame s = 0, 1: picture (50 + 12s, 115), mask (50 + 12s, 125),
//   11 x 9;
//   spine colour v = 1..11: picture (12v, 139), mask (0, 139), 11 x 9;
//   web: (147, 0), 169 x 169, light threads on black, drawn by OR alone.
Surface MakeMoveGfx();

// TalentIconPics, 275 x 22: talent k = 1..25 has its 10 x 10 colour icon at
// (11(k - 1), 0), black outside the shape, and its mask at (11(k - 1), 11),
// the shape black on white. Numbers 15 and 18 belong to no talent and are
// empty (a white mask, a black icon).
Surface MakeTalentIconPics();

// StateIconPics, 275 x 22: combat state n = 1..25 has a white silhouette on
// black at (11(n - 1), 0), drawn first with SRCPAINT, and its colour icon on
// white at (11(n - 1), 11), drawn then with SRCAND.
Surface MakeStateIconPics();

// ArrowPics, 44 x 22: the up, down, left and right arrows at x 0, 11, 22 and
// 33, pictures at y 0 (black outside) and masks at y 11 (black on white),
// each 10 x 10; mask SRCAND, then picture SRCPAINT.
Surface MakeArrowPics();

// EyePics, 181 x 228: the please-wait screen's three 180 x 75 frames of eyes
// in the dark at y 0, 76 and 152 (watching, blinking, peering).
Surface MakeEyePics();

// CardPics, 662 x 354: the playing cards, 50 x 70 on a grid of 51 x 71.
// The face of rank r (1..13) and suit s (1..4) is at (51(r - 1), 71(s - 1));
// row 4 (y 284) holds the mask at x 0 (the card black on white) and back
// b (1..4) at x 51b. Faces and backs are black outside the card, so a card
// is drawn with its mask (SRCAND) and then its face or back (SRCPAINT).
Surface MakeCardPics();

}  // namespace kv
