#pragma once

#include <algorithm>
#include <cstdint>

#include "util/numeric.h"  // Point

namespace kv {

// A block of pixels: its top-left corner and its size. A width or height of
// 0 or less covers nothing.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  // The last column and row inside, in 64 bits so that no sum wraps.
  std::int64_t right() const { return std::int64_t{x} + width - 1; }
  std::int64_t bottom() const { return std::int64_t{y} + height - 1; }

  // The block between two corners given in any order, both inside: the
  // form in which the game's own drawing routines name a rectangle. Corners
  // beyond a billion pixels are brought in to it first, which changes no
  // surface and keeps the size within an int.
  static constexpr int kFarCorner = (1 << 30) - 1;  // the widest span still fits an int
  static Rect FromCorners(int x1, int y1, int x2, int y2) {
    const auto near = [](int v) { return std::clamp(v, -kFarCorner, kFarCorner); };
    const int first_x = near(std::min(x1, x2)), last_x = near(std::max(x1, x2));
    const int first_y = near(std::min(y1, y2)), last_y = near(std::max(y1, y2));
    return Rect{first_x, first_y, last_x - first_x + 1, last_y - first_y + 1};
  }
};

}  // namespace kv
