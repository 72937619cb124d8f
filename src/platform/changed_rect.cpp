/*
 * Finds the part of a frame that differs from the one before and widens it to edges that fall on
 * whole screen pixels. ChangedRect trims equal rows from top and bottom, then narrows the columns.
 */
#include "platform/changed_rect.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

bool RowsDiffer(const Surface& a, const Surface& b, int y) {
  return !std::equal(a.Row(y), a.Row(y) + a.width(), b.Row(y));
}

// The fewest picture pixels that make a whole number of screen pixels at
// this scale, or 0 when none up to `most` does.
int WholeStep(double scale, int most) {
  // Scale 1.5 gives step 2, as two picture pixels make three screen pixels. The tolerance absorbs
  // rounding in the scale.
  for (int step = 1; step <= most; ++step) {
    const double screen = scale * step;
    if (std::fabs(screen - std::round(screen)) < 1e-6) return step;
  }
  return 0;
}

}  // namespace

PixelRect ChangedRect(const Surface& before, const Surface& after) {
  if (before.width() != after.width() || before.height() != after.height())
    return {0, 0, after.width(), after.height()};
  int top = 0;
  while (top < after.height() && !RowsDiffer(before, after, top)) ++top;
  if (top == after.height()) return {};
  // Row top is known to differ, so this upward scan stops there at the latest.
  int bottom = after.height() - 1;
  while (!RowsDiffer(before, after, bottom)) --bottom;
  // These start as an empty span, and each row searches only the columns still outside it.
  int left = after.width(), right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint32_t* a = before.Row(y);
    const std::uint32_t* b = after.Row(y);
    for (int x = 0; x < left; ++x)
      if (a[x] != b[x]) {
        left = x;
        break;
      }
    for (int x = after.width() - 1; x > right; --x)
      if (a[x] != b[x]) {
        right = x;
        break;
      }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

PixelRect SnapToWholeScreenPixels(PixelRect rect, double scale, int width, int height) {
  if (rect.empty()) return rect;
  const int step = WholeStep(scale, std::max(width, height));
  if (step == 0) return {0, 0, width, height};
  // With step 2, columns 3 to 6 grow to 2 to 7. The far edge stops at the picture's border even
  // when that is no multiple of the step.
  auto down = [step](int v) { return v / step * step; };
  auto up = [step](int v, int limit) { return std::min(limit, (v + step - 1) / step * step); };
  const int x0 = down(rect.x), y0 = down(rect.y);
  const int x1 = up(rect.x + rect.w, width), y1 = up(rect.y + rect.h, height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace kv
