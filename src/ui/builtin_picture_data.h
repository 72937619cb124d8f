#pragma once

#include <cstdint>

// The built-in pictures as the font generator (tools/fontgen) writes them at
// build time. builtin_pictures.h turns them into surfaces.
namespace kv::builtin {

// Ink coverage (0 none .. 255 full) of the 91 glyphs for the codes 32 to 122,
// one cell of width x height after the other, rows top to bottom.
struct GlyphCells {
  int width;
  int height;
  const std::uint8_t* coverage;
};
extern const GlyphCells kFontGlyphs[4];

// The 640 x 480 curtain mask as runs along each row, alternating black and
// white and starting with black; row y's runs are runs[row_start[y]] up to
// runs[row_start[y + 1]].
struct CurtainRuns {
  const std::uint16_t* runs;
  const std::uint32_t* row_start;
};
extern const CurtainRuns kCurtain;

}  // namespace kv::builtin
