/*
 * Turns wheel readings, region clicks and a held left button into a clamped offset, and draws the
 * bar for it. The free functions take a state and return the next one; ScrollBar keeps layout,
 * geometry and state and feeds them the input. SetRegions has to place the regions before
 * FollowDrag reads their clicks, since a grab on the thumb is measured from its region's top.
 */
#include "ui/scroll_bar.h"

#include <cmath>

#include "platform/input_events.h"
#include "platform/input_state.h"
#include "platform/virtual_keys.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/widget_sound.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

namespace {

double StepPixels(const ScrollBarLayout& layout, const ScrollGeometry& geometry) {
  return layout.offset_step * geometry.pixels_per_offset;
}

// Clears a waiting click too: FollowDrag looks at Clicked alone, so a flag left set would start a
// drag from a disabled region.
void DisableRegion(InputState& input, int n) {
  HotRegion& r = input.HotRegions[n];
  r.Enabled = false;
  r.Hover = false;
  r.Clicked = false;
}

void PlayIfAny(Game& game, const char* sound) {
  if (sound != nullptr) PlayWidgetSound(game, sound);
}

}  // namespace

// With 10 of 40 rows on a 200 pixel track the thumb is 50 long, the largest offset 30 and each
// offset 150 / 30 = 5 pixels. When the rows all fit, the geometry stays zero and nothing is
// divided by a max_offset of 0.
ScrollGeometry ListScrollGeometry(int rows_shown, int rows_total, int track_length) {
  ScrollGeometry g;
  if (rows_total > rows_shown) {
    g.max_offset = rows_total - rows_shown;
    g.thumb_length = static_cast<int>(static_cast<double>(rows_shown) / rows_total * track_length);
    g.pixels_per_offset = static_cast<float>((track_length - g.thumb_length) / g.max_offset);
  }
  return g;
}

ScrollState ScrollByWheel(const ScrollBarLayout& layout, const ScrollGeometry& geometry,
                          ScrollState state, int wheel) {
  const int top = geometry.max_offset;
  if (wheel > 0 && state.offset > 0) {
    const int notches = static_cast<int>(RoundUpTo(wheel / 120.0, 1));
    state.offset = Clamp(state.offset - layout.offset_step * notches, 0, top);
  } else if (wheel < 0 && state.offset < top) {
    // The floor counts part of a notch as a whole one: -180 / 120 is -1.5 and gives -2, and
    // subtracting it raises the offset by two steps.
    const int notches = static_cast<int>(std::floor(wheel / 120.0));
    state.offset = Clamp(state.offset - layout.offset_step * notches, 0, top);
  }
  return state;
}

ScrollState GrabScrollBar(const ScrollBarLayout& layout, const ScrollGeometry& geometry,
                          ScrollState state, ScrollBarPart part, int pointer_y, int region_y) {
  state.dragging = true;
  switch (part) {
    case ScrollBarPart::kAbove:
      state.grab = 1;
      break;
    case ScrollBarPart::kThumb:
      state.grab = pointer_y - region_y;
      break;
    case ScrollBarPart::kBelow:
      // DragScrollBar moves down until the held point plus one step reaches the pointer; with that
      // step taken off here, the thumb stops once its foot plus 5 gets there.
      state.grab = layout.grab_below_at_foot
                       ? geometry.thumb_length
                       : NearestInt(geometry.thumb_length + 5 - StepPixels(layout, geometry));
      break;
  }
  return state;
}

ScrollState DragScrollBar(const ScrollBarLayout& layout, const ScrollGeometry& geometry,
                          ScrollState state, int pointer_y, bool button_held) {
  if (!button_held) {
    state.dragging = false;
    return state;
  }
  if (!state.dragging) return state;
  const double step = StepPixels(layout, geometry);
  const auto held_at = [&] {
    return layout.drag_top + state.offset * geometry.pixels_per_offset + state.grab;
  };
  // The step of slack on the way down keeps the offset from flickering. At 5 pixels a step, with
  // drag_top and grab 0, a pointer at 23 takes offset 0 to 4 (held at 20); back at 18 it goes to
  // 3. The loops end only if offset_step is above 0.
  if (held_at() > pointer_y) {
    while (held_at() > pointer_y && state.offset > 0)
      state.offset = Clamp(state.offset - layout.offset_step, 0, geometry.max_offset);
  } else {
    while (held_at() + step < pointer_y && state.offset < geometry.max_offset)
      state.offset = Clamp(state.offset + layout.offset_step, 0, geometry.max_offset);
  }
  return state;
}

// A shorter list can leave the old offset past the new end, so it is clamped again once the new
// limit is stored.
void ScrollBar::set_geometry(const ScrollGeometry& geometry) {
  geometry_ = geometry;
  set_offset(state_.offset);
}

void ScrollBar::set_offset(int offset) {
  state_.offset = Clamp(offset, 0, geometry_.max_offset);
}

void ScrollBar::Draw(Surface& gfx) const {
  DrawBox(gfx, {.x = layout_.track_x,
                .y = layout_.track_y,
                .width = layout_.track_width,
                .height = layout_.track_height,
                .fill = layout_.track_fill,
                .border = layout_.border});
  DrawBox(gfx, {.x = layout_.thumb_x,
                .y = NearestInt(layout_.thumb_top + OffsetPixels()),
                .width = layout_.thumb_width,
                .height = NearestInt(geometry_.thumb_length),
                .fill = layout_.thumb_fill,
                .border = layout_.border});
}

void ScrollBar::SetRegions(InputState& input) const {
  const auto [above, thumb, below] = layout_.regions;
  const double t = OffsetPixels();
  const double length = geometry_.thumb_length;
  if (state_.offset > 0) {
    SetHotRegion(input, above, layout_.region_x, NearestInt(layout_.above_top),
                 layout_.region_width, NearestInt(layout_.region_top + t - layout_.above_top));
  } else {
    DisableRegion(input, above);
  }
  SetHotRegion(input, thumb, layout_.region_x, NearestInt(layout_.region_top + t),
               layout_.region_width, NearestInt(length + 5));
  if (state_.offset < geometry_.max_offset) {
    // The height loses what the top gains, so the region's foot stays at region_top + 5 +
    // below_extent, but for rounding.
    SetHotRegion(input, below, layout_.region_x, NearestInt(layout_.region_top + t + length + 5),
                 layout_.region_width, NearestInt(layout_.below_extent - t - length));
  } else {
    DisableRegion(input, below);
  }
}

bool ScrollBar::FollowWheel(Game& game, int wheel) {
  const int before = state_.offset;
  state_ = ScrollByWheel(layout_, geometry_, state_, wheel);
  if (state_.offset == before) return false;
  PlayIfAny(game, layout_.wheel_sound);
  return true;
}

bool ScrollBar::FollowDrag(Game& game) {
  Platform& p = game.platform;
  InputState& in = p.Input;
  constexpr std::array<ScrollBarPart, 3> kParts = {ScrollBarPart::kAbove, ScrollBarPart::kThumb,
                                                   ScrollBarPart::kBelow};
  // Clicks come before the drag, so a grab can move the offset in the same frame. If several
  // regions were clicked, the last in this order sets the grab.
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    HotRegion& r = in.HotRegions[layout_.regions[i]];
    if (!r.Clicked) continue;
    r.Clicked = false;
    state_ = GrabScrollBar(layout_, geometry_, state_, kParts[i], in.MouseY, r.Y);
  }
  const int before = state_.offset;
  state_ = DragScrollBar(layout_, geometry_, state_, in.MouseY, IsKeyHeld(p, vk::kLeftButton));
  if (state_.offset == before) return false;
  PlayIfAny(game, layout_.drag_sound);
  return true;
}

}  // namespace kv
