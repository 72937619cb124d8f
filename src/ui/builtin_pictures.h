#pragma once

#include "platform/surface.h"

namespace kv {

constexpr int kFontCount = 4;
constexpr int kFirstGlyphCode = 32;  // space
constexpr int kLastGlyphCode = 122;  // "z"
constexpr Colour kStripSeparator = Rgb(255, 0, 255);

// The strip of font n (1 to 4): one row of cells for the codes 32 to 122, each
// cell w x h followed by a magenta column; the glyph in the font's ink on
// white, a magenta row, then the same glyph in white on black.
Surface MakeFontStrip(int font);

// The curtain mask of the curtain wipe, 640 x 480, black and white.
Surface MakeCurtainMask();

}  // namespace kv
