#pragma once

#include <string_view>

#include "platform/surface.h"

namespace kv {

class DataFolder;

struct DrawBoxOptions {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Colour fill = 0;
  Colour border = 0;
  bool no_fill = false;  // keep what lies inside, draw the frame only
  int fill_mode = pen::kCopy;
  int border_mode = pen::kCopy;
};

// The bars of a box's frame, outside its inside on every side.
inline constexpr int kBoxFrameWidth = 2;

// The framed panel behind every menu and dialog, drawn on the back buffer:
// the inside (x, y)-(x + width, y + height), kBoxFrameWidth-pixel bars
// outside it and bevelled corners. The back buffer is left in the border
// mode.
void DrawBox(Surface& gfx, const DrawBoxOptions& box);

struct DrawBarOptions {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Colour border = 0;
  Colour bar = 0;
  int maximum = 1;
  int value = 0;
};

// A shaded bar of value out of maximum in a frame of the given width, drawn on
// the back buffer. A value above maximum overruns the frame; a maximum of 0
// or less draws the empty frame only.
void DrawBar(Surface& gfx, const DrawBarOptions& bar);

// The colour moved toward white (percent above 0) or black (below 0);
// percent is limited to -100..100, and 0 returns the colour untouched.
Colour TintColour(Colour colour, int percent);

// Shapes on any surface. A mode of 0 draws in the surface's own mode, which
// these leave as it was; rectangles include both corners.
void DrawLine(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, int mode = 0);
void FillRectangle(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, int mode = 0);

// An outline whose mode 0 means the back buffer's current mode, whatever
// surface it is drawn on; the surface is left in copy mode (13).
void DrawRectangle(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, int mode,
                   int back_buffer_mode);

// Circles around (x, y); aspect is the vertical radius over the horizontal
// one and radius the larger of the two.
void DrawCircle(Surface& surface, int x, int y, int radius, Colour colour, float aspect = 1.0f,
                int mode = 0);
// A filled circle. It sets the surface's fill colour to the colour and leaves
// its fill style transparent, even when a negative radius draws nothing.
void DrawDisc(Surface& surface, int x, int y, int radius, Colour colour, float aspect = 1.0f,
              int mode = 0);

// Loads the picture at the game path into the surface, which takes on its
// size and keeps its draw state; the mirror flags reflect it left to right
// and top to bottom. A missing or unreadable picture throws GameError naming
// the file.
void LoadGraphic(Surface& surface, const DataFolder& data, std::string_view game_path,
                 bool mirror_horizontally = false, bool mirror_vertically = false);

// LoadGraphic in two halves, so that a picture can be read and decoded ahead
// (on another thread: ReadGraphic touches nothing but the file) and placed
// later. ReadGraphic throws as LoadGraphic does; PlaceGraphic moves the
// picture into the surface, keeping the surface's draw state.
Surface ReadGraphic(const DataFolder& data, std::string_view game_path);
void PlaceGraphic(Surface& surface, Surface&& picture, bool mirror_horizontally = false,
                  bool mirror_vertically = false);

}  // namespace kv
