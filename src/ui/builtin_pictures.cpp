#include "ui/builtin_pictures.h"

#include <algorithm>

#include "ui/builtin_picture_data.h"
#include "util/game_error.h"

namespace kv {
namespace {

// Ink of a glyph pixel in row y of a cell h high. Font 1 is dark red, font 4
// black; the large fonts 2 and 3 run from a bright red at the top of a letter
// to a deep red at its foot.
Colour InkFor(int font, int y, int h) {
  switch (font) {
    case 1:
      return Rgb(193, 0, 0);
    case 4:
      return Rgb(0, 0, 0);
    default: {
      const int t = h > 1 ? y * 255 / (h - 1) : 0;  // 0 at the top, 255 at the foot
      return Rgb(245 - t * 105 / 255, 40 - t * 40 / 255, 30 - t * 30 / 255);
    }
  }
}

std::uint8_t Channel(Colour c, int shift) {
  return static_cast<std::uint8_t>((c >> shift) & 0xFF);
}

// White blended toward the ink by the coverage.
Colour OnWhite(Colour ink, int coverage) {
  auto mix = [&](int shift) { return 255 - (255 - Channel(ink, shift)) * coverage / 255; };
  return Rgb(mix(0), mix(8), mix(16));
}

}  // namespace

Surface MakeFontStrip(int font) {
  if (font < 1 || font > kFontCount)
    throw GameError(Failure::OutOfRange, "There is no built-in font " + std::to_string(font));
  const builtin::GlyphCells& cells = builtin::kFontGlyphs[font - 1];
  const int w = cells.width, h = cells.height;
  constexpr int kGlyphs = kLastGlyphCode - kFirstGlyphCode + 1;
  Surface strip(kGlyphs * (w + 1), 2 * h + 1, kStripSeparator);
  for (int y = 0; y < h; ++y) {
    const Colour ink = InkFor(font, y, h);
    std::uint32_t* glyph_row = strip.Row(y);
    std::uint32_t* mask_row = strip.Row(h + 1 + y);
    for (int g = 0; g < kGlyphs; ++g) {
      const std::uint8_t* coverage = cells.coverage + (static_cast<std::size_t>(g) * h + y) * w;
      const int left = g * (w + 1);
      for (int x = 0; x < w; ++x) {
        const int c = coverage[x];
        glyph_row[left + x] = OnWhite(ink, c);
        mask_row[left + x] = Rgb(c, c, c);
      }
    }
  }
  return strip;
}

Surface MakeCurtainMask() {
  constexpr int kWidth = 640, kHeight = 480;
  Surface mask(kWidth, kHeight, Rgb(255, 255, 255));
  const builtin::CurtainRuns& c = builtin::kCurtain;
  for (int y = 0; y < kHeight; ++y) {
    std::uint32_t* row = mask.Row(y);
    int x = 0;
    bool black = true;
    for (std::uint32_t r = c.row_start[y]; r < c.row_start[y + 1] && x < kWidth; ++r) {
      const int n = std::min<int>(c.runs[r], kWidth - x);
      if (black) std::fill(row + x, row + x + n, Colour{0});
      x += n;
      black = !black;
    }
  }
  return mask;
}

}  // namespace kv
