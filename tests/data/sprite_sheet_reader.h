#pragma once

#include <algorithm>
#include <vector>

#include "platform/surface.h"

namespace kv::testing {

// Reads a kibbix sprite sheet the way the sprite renderer does, written
// from its description rather than from the generator, so that the two
// check each other.
constexpr int kColumnWidth = 170;
constexpr int kBlockHeight = 340;
constexpr int kSpriteSide = 169;
constexpr Colour kMagenta = Rgb(255, 0, 255);
constexpr Colour kSheetWhite = Rgb(255, 255, 255);

inline int SheetColumns(const Surface& sheet) {
  return sheet.width() / kColumnWidth;
}
inline int SheetBlocks(const Surface& sheet) {
  return sheet.height() / kBlockHeight;
}

// The distinct colours of the key row before the first magenta, in order.
inline std::vector<Colour> KeyColours(const Surface& sheet, int column, int block) {
  std::vector<Colour> keys;
  const int x0 = (column - 1) * kColumnWidth, y = block * kBlockHeight + 169;
  for (int x = 0; x < kSpriteSide; ++x) {
    const Colour c = sheet.Pixel(x0 + x, y);
    if (c == kMagenta) break;
    if (std::find(keys.begin(), keys.end(), c) == keys.end()) keys.push_back(c);
  }
  return keys;
}

// The palettes of the palette row: the runs ended by magenta (palette 2 is
// element 0). A run after the last magenta is not a palette.
inline std::vector<std::vector<Colour>> Palettes(const Surface& sheet, int column, int block) {
  std::vector<std::vector<Colour>> palettes;
  std::vector<Colour> run;
  const int x0 = (column - 1) * kColumnWidth, y = block * kBlockHeight + 339;
  for (int x = 0; x < kSpriteSide; ++x) {
    const Colour c = sheet.Pixel(x0 + x, y);
    if (c == kMagenta) {
      palettes.push_back(run);
      run.clear();
    } else {
      run.push_back(c);
    }
  }
  return palettes;
}

inline Colour PicturePixel(const Surface& sheet, int column, int block, int x, int y) {
  return sheet.Pixel((column - 1) * kColumnWidth + x, block * kBlockHeight + y);
}
inline Colour MaskPixel(const Surface& sheet, int column, int block, int x, int y) {
  return sheet.Pixel((column - 1) * kColumnWidth + x, block * kBlockHeight + 170 + y);
}

// The number of pixels where the kibbix is (mask black).
inline int SilhouetteArea(const Surface& sheet, int column, int block) {
  int area = 0;
  for (int y = 0; y < kSpriteSide; ++y)
    for (int x = 0; x < kSpriteSide; ++x) area += MaskPixel(sheet, column, block, x, y) == 0;
  return area;
}

// The silhouette as one value per pixel, for comparing two of them.
inline std::vector<bool> Silhouette(const Surface& sheet, int column, int block) {
  std::vector<bool> out;
  out.reserve(kSpriteSide * kSpriteSide);
  for (int y = 0; y < kSpriteSide; ++y)
    for (int x = 0; x < kSpriteSide; ++x) out.push_back(MaskPixel(sheet, column, block, x, y) == 0);
  return out;
}

// Recolours one column of a sheet as the sprite renderer does for a
// VARIATION tag v (brightness 0): key colour k of a block becomes entry k of
// palette v, or black past the palette's end; v below 2 keeps the sheet.
inline Surface Recoloured(const Surface& sheet, int column, int v) {
  Surface out = sheet;
  if (v < 2) return out;
  for (int block = 0; block < SheetBlocks(sheet); ++block) {
    const std::vector<Colour> keys = KeyColours(sheet, column, block);
    const std::vector<std::vector<Colour>> palettes = Palettes(sheet, column, block);
    const std::size_t p = static_cast<std::size_t>(v - 2);
    for (int y = 0; y < kSpriteSide; ++y)
      for (int x = 0; x < kSpriteSide; ++x) {
        const Colour c = PicturePixel(sheet, column, block, x, y);
        const auto k = std::find(keys.begin(), keys.end(), c);
        if (k == keys.end()) continue;
        const std::size_t i = static_cast<std::size_t>(k - keys.begin());
        const Colour to = p < palettes.size() && i < palettes[p].size() ? palettes[p][i] : 0;
        out.SetPixel((column - 1) * kColumnWidth + x, block * kBlockHeight + y, to);
      }
  }
  return out;
}

// Draws one sprite as the renderer does: the mask ANDed, the picture ORed.
inline void DrawSprite(Surface& on, const Surface& sheet, int column, int block, int x, int y) {
  Blit(on, {x, y, kSpriteSide, kSpriteSide}, sheet,
       {(column - 1) * kColumnWidth, block * kBlockHeight + 170}, rop::kSrcAnd);
  Blit(on, {x, y, kSpriteSide, kSpriteSide}, sheet,
       {(column - 1) * kColumnWidth, block * kBlockHeight}, rop::kSrcPaint);
}

}  // namespace kv::testing
