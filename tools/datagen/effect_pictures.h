#pragma once

#include "platform/surface.h"

namespace kv::datagen {

// The two built-in pictures the game compiles in rather than reading from
// the data folder. Both are drawn here, at build time, and written as C++
// source by kibbix-builtins.

// The move-effect sheet, 317 x 170. Masked cells have their mask black where
// the cell shows and white elsewhere, and their picture black outside the
// figure:
//   blood frame f (0..4): picture (0, 23f), mask (49, 23f), 48 x 22;
//   spit frame f: picture (98, 23f), the blood mask;
//   star shape s (0, 1) in colour c (0..3): picture (10c, 115 + 12s), mask
//   (40, 115 + 12s), 9 x 11;
//   fireball frame s (0, 1): picture (50 + 12s, 115), mask (50 + 12s, 125),
//   11 x 9;
//   spine colour v (1..11): picture (12v, 139), mask (0, 139), 11 x 9;
//   web: (147, 0), 169 x 169, drawn by OR alone on black.
Surface DrawMoveEffectSheet();

// The talent icon strip, 275 x 22: talent k (1..25) has its 10 x 10 colour
// icon at (11(k - 1), 0), black outside the shape, and its mask below at
// (11(k - 1), 11), the shape black on white. Numbers 15 and 18 belong to no
// talent and stay empty.
Surface DrawTalentIconSheet();

}  // namespace kv::datagen
