#pragma once

#include <array>
#include <utility>

#include "platform/surface.h"

namespace kv {

struct Game;
struct InputState;

// One screen's scroll bar in its own figures. Every scrolling screen has the
// same mechanics (a track, a thumb, three clickable regions, a wheel step and
// a drag in whole rows) with its own places, sizes, region numbers and
// sounds; the screen keeps its keys.
struct ScrollBarLayout {
  // The track and the thumb as DrawBox draws them (inside measures). The
  // thumb's top is thumb_top plus the offset's pixels, rounded.
  int track_x = 0;
  int track_y = 0;
  int track_width = 0;
  int track_height = 0;
  Colour track_fill = Rgb(255, 255, 255);
  int thumb_x = 0;
  double thumb_top = 0;
  int thumb_width = 0;
  Colour thumb_fill = Rgb(120, 0, 0);
  Colour border = Rgb(170, 0, 0);

  // The clickable regions, one column of them: the region above the thumb
  // runs from above_top down to the thumb's region, which starts at
  // region_top plus the offset's pixels and is the thumb + 5 high; the region
  // below starts under it and is below_extent less the offset's pixels and
  // the thumb high. Each place is rounded, halves to even.
  int region_x = 0;
  int region_width = 0;
  double above_top = 0;
  double region_top = 0;
  double below_extent = 0;
  std::array<int, 3> regions = {1, 2, 3};  // above, thumb, below

  // The drag compares the pointer with drag_top + the offset's pixels + the
  // grab, and moves the offset in steps of offset_step.
  double drag_top = 0;
  int offset_step = 1;
  // A click below the thumb holds it at the thumb + 5 less one step's
  // pixels, rounded; or, with grab_below_at_foot, at the thumb's length.
  bool grab_below_at_foot = false;

  // Played after a drag that moved and after a wheel step (ui_sound paths);
  // nullptr plays nothing.
  const char* drag_sound = nullptr;
  const char* wheel_sound = nullptr;
};

// What the bar shows: the thumb's length, the pixels per unit of offset and
// the largest offset. Screens work them out from their list.
struct ScrollGeometry {
  double thumb_length = 0;
  double pixels_per_offset = 0;
  int max_offset = 0;
};

// A list's geometry: rows_shown of rows_total rows on a track of
// track_length pixels. The thumb is the shown share of the track in whole
// pixels, the rest of the track is spread over the offsets (a float's
// pixels each); with every row shown nothing scrolls.
ScrollGeometry ListScrollGeometry(int rows_shown, int rows_total, int track_length);

// The moving part: the offset (rows, or units, above the first shown) and
// the drag.
struct ScrollState {
  int offset = 0;
  bool dragging = false;
  double grab = 0;  // pixels below the thumb's top at which it is held
};

enum class ScrollBarPart { kAbove, kThumb, kBelow };

// The steps as pure functions, so that a list model can drive them without
// frames. Each returns the new state.
// One wheel reading (120 a notch, positive away from the player): one step a
// notch, either way, within 0..max_offset.
ScrollState ScrollByWheel(const ScrollBarLayout& layout, const ScrollGeometry& geometry,
                          ScrollState state, int wheel);
// A click on one of the three regions starts a drag; region_y is the top of
// the clicked region, which the thumb's grab is measured from.
ScrollState GrabScrollBar(const ScrollBarLayout& layout, const ScrollGeometry& geometry,
                          ScrollState state, ScrollBarPart part, int pointer_y, int region_y);
// One frame of the drag: with the button up the drag ends; held, the offset
// follows the pointer in whole steps.
ScrollState DragScrollBar(const ScrollBarLayout& layout, const ScrollGeometry& geometry,
                          ScrollState state, int pointer_y, bool button_held);

class ScrollBar {
 public:
  explicit ScrollBar(ScrollBarLayout layout, ScrollGeometry geometry = {})
      : layout_(std::move(layout)), geometry_(geometry) {}

  const ScrollBarLayout& layout() const { return layout_; }
  const ScrollGeometry& geometry() const { return geometry_; }
  void set_geometry(const ScrollGeometry& geometry);
  int offset() const { return state_.offset; }
  // Sets the offset within 0..max_offset (the screens' keys).
  void set_offset(int offset);
  bool dragging() const { return state_.dragging; }
  const ScrollState& state() const { return state_; }

  // The offset's pixels, before rounding.
  double OffsetPixels() const { return state_.offset * geometry_.pixels_per_offset; }

  // Draws the track and the thumb on the back buffer.
  void Draw(Surface& gfx) const;
  // Sets the three regions for this frame; the region above is disabled at
  // offset 0, the one below at the largest offset.
  void SetRegions(InputState& input) const;
  // One wheel reading; true when the offset moved (its sound played).
  bool FollowWheel(Game& game, int wheel);
  // The regions' clicks (each consumed) and the held left button; true when
  // the offset moved (its sound played).
  bool FollowDrag(Game& game);

 private:
  ScrollBarLayout layout_;
  ScrollGeometry geometry_;
  ScrollState state_;
};

}  // namespace kv
