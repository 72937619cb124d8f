#pragma once

// What every scroll bar of a screen is put through: the bar as the screen
// builds it (its layout and geometry read from the screen) and the places
// the test expects of it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/input_events.h"
#include "ui/scroll_bar.h"

namespace kv::testing {

struct RegionRect {
  bool enabled;
  int x, y, w, h;
};

inline constexpr RegionRect kRegionOff = {false, 0, 0, 0, 0};

struct BarCase {
  std::string name;
  ScrollBar bar;
  // The regions above, on and below the thumb at offset 0 and at the largest.
  std::array<RegionRect, 3> at_top;
  std::array<RegionRect, 3> at_bottom;
  double grab_below;

  const ScrollBarLayout& layout() const { return bar.layout(); }
  const ScrollGeometry& geometry() const { return bar.geometry(); }
};

inline void ExpectRegions(const InputState& in, const std::array<int, 3>& numbers,
                          const std::array<RegionRect, 3>& want) {
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("region " + std::to_string(numbers[i]));
    const HotRegion& r = in.HotRegions[numbers[i]];
    EXPECT_EQ(r.Enabled, want[i].enabled);
    if (!want[i].enabled) continue;
    EXPECT_EQ(r.X, want[i].x);
    EXPECT_EQ(r.Y, want[i].y);
    EXPECT_EQ(r.W, want[i].w);
    EXPECT_EQ(r.H, want[i].h);
  }
}

// The regions at both ends of the bar.
inline void ExpectRegionsAtBothEnds(const BarCase& c) {
  SCOPED_TRACE(c.name);
  ScrollBar bar = c.bar;
  InputState in;
  bar.set_offset(0);
  bar.SetRegions(in);
  ExpectRegions(in, c.layout().regions, c.at_top);
  bar.set_offset(1000);  // limited to the largest
  EXPECT_EQ(bar.offset(), c.geometry().max_offset);
  bar.SetRegions(in);
  ExpectRegions(in, c.layout().regions, c.at_bottom);
}

// Where a click above, on and below the thumb holds it.
inline void ExpectGrabs(const BarCase& c) {
  SCOPED_TRACE(c.name);
  const ScrollState s{};
  EXPECT_EQ(GrabScrollBar(c.layout(), c.geometry(), s, ScrollBarPart::kAbove, 300, 100).grab, 1);
  const ScrollState thumb =
      GrabScrollBar(c.layout(), c.geometry(), s, ScrollBarPart::kThumb, 300, 290);
  EXPECT_TRUE(thumb.dragging);
  EXPECT_EQ(thumb.grab, 10);
  EXPECT_DOUBLE_EQ(GrabScrollBar(c.layout(), c.geometry(), s, ScrollBarPart::kBelow, 0, 0).grab,
                   c.grab_below);
}

// Wherever the held pointer goes, the thumb ends on the step that holds it:
// the grab point at or above the pointer and the next one past it, unless
// the bar has reached an end. Letting go ends the drag and leaves the
// offset; without a drag the button moves nothing.
inline void ExpectWholeStepDrags(const BarCase& c) {
  SCOPED_TRACE(c.name);
  const ScrollBarLayout& l = c.layout();
  const ScrollGeometry& g = c.geometry();
  const double step = l.offset_step * g.pixels_per_offset;
  for (int start = 0; start <= g.max_offset; start += l.offset_step) {
    for (int y = 0; y < 480; ++y) {
      ScrollState s{.offset = start, .dragging = true, .grab = 7};
      s = DragScrollBar(l, g, s, y, true);
      const double held = l.drag_top + s.offset * g.pixels_per_offset + 7;
      ASSERT_TRUE(s.offset == 0 || held <= y) << "from " << start << " to y " << y;
      ASSERT_TRUE(s.offset == g.max_offset || held + step >= y || held > y)
          << "from " << start << " to y " << y;
      ASSERT_EQ(s.offset % l.offset_step, 0);
      ASSERT_GE(s.offset, 0);
      ASSERT_LE(s.offset, g.max_offset);
    }
  }
  const ScrollState let_go = DragScrollBar(l, g, {.offset = 0, .dragging = true}, 479, false);
  EXPECT_FALSE(let_go.dragging);
  EXPECT_EQ(let_go.offset, 0);
  EXPECT_EQ(DragScrollBar(l, g, {}, 479, true).offset, 0);
}

// All three.
inline void ExpectScrollBar(const BarCase& c) {
  ExpectRegionsAtBothEnds(c);
  ExpectGrabs(c);
  ExpectWholeStepDrags(c);
}

}  // namespace kv::testing
