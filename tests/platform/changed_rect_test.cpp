/*
 * Checks the two steps that limit a redraw to what changed: finding the smallest rectangle round
 * the differing pixels, then widening it until its edges fall on whole pixels of the scaled
 * screen.
 */
#include "platform/changed_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace kv {
namespace {

TEST(ChangedRect, BoundsEveryPixelThatDiffers) {
  const Surface before(64, 48, 0x123456);
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> changed;
    PixelRect expected;
  };
  // Both ends count: columns 10 to 20 make a width of 11, and rows 12 to 30 a height of 19.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{5, 7}}, {5, 7, 1, 1}},
      {"two corners", {{63, 0}, {0, 47}}, {0, 0, 64, 48}},
      {"a diagonal pair", {{10, 30}, {20, 12}}, {10, 12, 11, 19}},
      {"the last column", {{63, 20}, {63, 22}}, {63, 20, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface after = before;
    for (auto [x, y] : c.changed) after.SetPixel(x, y, 0xFFFFFF);
    EXPECT_EQ(ChangedRect(before, after), c.expected);
  }
  // With no earlier picture of the same size, everything counts as changed.
  EXPECT_EQ(ChangedRect(Surface(), before), (PixelRect{0, 0, 64, 48}));
}

TEST(SnapToWholeScreenPixels, EdgesLandOnWholeScreenPixels) {
  struct Case {
    double scale;
    PixelRect rect, expected;
  };
  // At 2.25 = 9/4 only multiples of 4 land on whole pixels, so columns 13 to 18 widen to 12 to 20.
  const Case cases[] = {
      {2.0, {13, 7, 5, 3}, {13, 7, 5, 3}},                  // whole scale: as it is
      {2.25, {13, 7, 5, 3}, {12, 4, 8, 8}},                 // 1920 x 1080: steps of 4
      {1.6, {13, 7, 5, 3}, {10, 5, 10, 5}},                 // 1024 x 768: steps of 5
      {2.25, {637, 477, 3, 3}, {636, 476, 4, 4}},           // kept within the picture
      {2.25, {0, 0, 0, 0}, {0, 0, 0, 0}},                   // nothing changed
      {1.0 / 3.0 + 1e-3, {13, 7, 5, 3}, {0, 0, 640, 480}},  // no whole step: everything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    const PixelRect snapped = SnapToWholeScreenPixels(c.rect, c.scale, 640, 480);
    EXPECT_EQ(snapped, c.expected);
    for (int edge : {snapped.x, snapped.y, snapped.x + snapped.w, snapped.y + snapped.h}) {
      const double screen = edge * c.scale;
      // Edges cut off at the picture's border are exempt, as they need not be whole.
      if (edge != 640 && edge != 480) {
        EXPECT_NEAR(screen, std::round(screen), 1e-6) << edge;
      }
    }
  }
}

}  // namespace
}  // namespace kv
