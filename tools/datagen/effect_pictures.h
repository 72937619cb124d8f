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

// The colour of a letter of the 10 x 10 icon drawings ('r' red, 'g' green,
// 'w' white and so on); another letter throws.
Colour IconColour(char letter);

// The combat state icons, 275 x 22: state n (1..25) has a white silhouette
// on black at (11(n - 1), 0), combined first with SRCPAINT, and its colour
// icon on white at (11(n - 1), 11), combined then with SRCAND, so that the
// icon keeps its colours over any background and leaves the rest untouched.
Surface DrawStateIconSheet();

// The four arrows, 44 x 22: up, down, left and right at x 0, 11, 22 and 33,
// their pictures at y 0 (black outside the arrow) and their masks at y 11
// (the arrow black on white).
Surface DrawArrowSheet();

// The please-wait pictures, 181 x 228: three 180 x 75 frames of a pair of
// eyes in the dark at y 0, 76 and 152, watching, blinking and peering.
Surface DrawEyeSheet();

}  // namespace kv::datagen
