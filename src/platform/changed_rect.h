#pragma once

#include "platform/surface.h"

namespace kv {

// A rectangle of picture pixels: columns x to x + w - 1, rows y to y + h - 1.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding every pixel where two frames of the same
// size differ; empty when they are the same. Frames of different sizes
// differ everywhere (the whole of `after`).
PixelRect ChangedRect(const Surface& before, const Surface& after);

// The rectangle grown so that its edges fall on whole screen pixels when
// the picture is drawn at `scale` screen pixels per picture pixel: a part
// drawn alone then lands exactly where the whole picture puts it. Kept
// within the picture of `width` x `height`; a scale with no whole multiple
// close by grows the rectangle to the whole picture.
PixelRect SnapToWholeScreenPixels(PixelRect rect, double scale, int width, int height);

}  // namespace kv
