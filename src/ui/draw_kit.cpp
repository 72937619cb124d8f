/*
 * Draws the panels, bars and plain shapes of the screens and brings picture files into surfaces. A
 * bar is two boxes, an empty frame and a filled part, with lighter bands on top. Most shape calls
 * read mode 0 as the mode stored in the surface, so a box, which changes that mode, affects what
 * is drawn after it. Loading runs in two steps: the file is decoded into a surface of its own,
 * then moved into the target and mirrored there.
 */
#include "ui/draw_kit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/picture_file.h"
#include "util/data_path.h"
#include "util/game_error.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

void DrawBox(Surface& gfx, const DrawBoxOptions& box) {
  const int x = box.x, y = box.y, w = box.width, h = box.height;
  if (!box.no_fill) {
    gfx.draw_mode = box.fill_mode;
    FillRect(gfx, Rect::FromCorners(x, y, x + w, y + h), box.fill, box.fill_mode);
  }
  gfx.draw_mode = box.border_mode;
  const int mode = box.border_mode;
  const Colour c = box.border;
  // Rectangles include both corners, so with x = 10 and w = 20 the inside covers columns 10 to 30,
  // the left bar 8 to 9 and the right bar 31 to 32.
  FillRect(gfx, Rect::FromCorners(x, y - 2, x + w, y - 1), c, mode);
  FillRect(gfx, Rect::FromCorners(x, y + h + 1, x + w, y + h + 2), c, mode);
  FillRect(gfx, Rect::FromCorners(x - 2, y, x - 1, y + h), c, mode);
  FillRect(gfx, Rect::FromCorners(x + w + 1, y, x + w + 2, y + h), c, mode);
  // The bars stop short of the corners; these diagonals join them and cut one pixel into the
  // inside, so they must come after the fill.
  Line(gfx, x - 1, y - 1, x + 1, y + 1, c, mode);
  Line(gfx, x + w + 1, y - 1, x + w - 1, y + 1, c, mode);
  Line(gfx, x - 1, y + h + 1, x + 1, y + h - 1, c, mode);
  Line(gfx, x + w + 1, y + h + 1, x + w - 1, y + h - 1, c, mode);
}

void DrawBar(Surface& gfx, const DrawBarOptions& bar) {
  DrawBox(gfx, {.x = bar.x,
                .y = bar.y,
                .width = bar.width,
                .height = bar.height,
                .border = bar.border,
                .no_fill = true});
  // A count of nothing (an empty kennel, a skill without levels) has no bar
  // rather than a division by zero.
  if (bar.value < 1 || bar.maximum <= 0) return;
  // Rounded down: 30 of 40 in a width of 100 gives 75. A small value can give 0, which still draws
  // a framed sliver one column wide.
  const int length =
      static_cast<int>(std::floor(static_cast<double>(bar.value) / bar.maximum * bar.width));
  DrawBox(gfx, {.x = bar.x,
                .y = bar.y,
                .width = length,
                .height = bar.height,
                .fill = bar.bar,
                .border = bar.border});
  // Below 6 pixels s would be 0 and the bands would collapse onto the bar's top row. A height of
  // 20 gives s = 3: the lighter band covers rows 3 to 12, the lightest 6 to 9. Both use the copy
  // mode the box has just left in gfx.
  if (bar.height < 6) return;
  const int s = bar.height / 6;
  FillRect(gfx, Rect::FromCorners(bar.x, bar.y + s, bar.x + length, bar.y + 4 * s),
           TintColour(bar.bar, 18), gfx.draw_mode);
  FillRect(gfx, Rect::FromCorners(bar.x, bar.y + 2 * s, bar.x + length, bar.y + 3 * s),
           TintColour(bar.bar, 36), gfx.draw_mode);
}

Colour TintColour(Colour colour, int percent) {
  percent = Clamp(percent, -100, 100);
  if (percent == 0) return colour;
  // Single precision throughout, so the shades match the game's own.
  float channel[3] = {
      static_cast<float>((colour & 0xFF) / 255.0),
      static_cast<float>(((colour & 0xFF00) / 256) / 255.0),
      static_cast<float>(((colour & 0xFF0000) / 65536) / 255.0),
  };
  const float l = static_cast<float>(percent / 100.0);
  Colour result = 0;
  for (int i = 0; i < 3; ++i) {
    float c = channel[i];
    // Toward white the channel covers that share of its distance to 1; toward black l is negative
    // and scales it down. A channel of 100 at 50 percent becomes 177.
    c = l > 0 ? l + c * (1.0f - l) : c * (1.0f + l);
    const int value = std::clamp(static_cast<int>(std::floor(c * 255.0f)), 0, 255);
    result |= static_cast<Colour>(value) << (8 * i);
  }
  return result;
}

void DrawLine(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, int mode) {
  Line(surface, x1, y1, x2, y2, colour, mode == 0 ? surface.draw_mode : mode);
}

void FillRectangle(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, int mode) {
  FillRect(surface, Rect::FromCorners(x1, y1, x2, y2), colour,
           mode == 0 ? surface.draw_mode : mode);
}

void DrawRectangle(Surface& surface, int x1, int y1, int x2, int y2, Colour colour, int mode,
                   int back_buffer_mode) {
  FrameRect(surface, Rect::FromCorners(x1, y1, x2, y2), colour,
            mode == 0 ? back_buffer_mode : mode);
  // Copy mode is set whichever mode drew the outline, so a caller using another stored mode must
  // set it again.
  surface.draw_mode = pen::kCopy;
}

namespace {

// The larger radius is always the one given: radius 20 with aspect 0.5 gives rx 20, ry 10, and
// with aspect 2 gives rx 10, ry 20.
void Radii(int radius, float aspect, int& rx, int& ry) {
  if (aspect <= 1.0f) {
    rx = radius;
    ry = NearestInt(radius * static_cast<double>(aspect));
  } else {
    ry = radius;
    rx = NearestInt(radius / static_cast<double>(aspect));
  }
}

}  // namespace

void DrawCircle(Surface& surface, int x, int y, int radius, Colour colour, float aspect, int mode) {
  int rx = 0, ry = 0;
  Radii(radius, aspect, rx, ry);
  Ellipse(surface, x, y, rx, ry, colour, mode == 0 ? surface.draw_mode : mode,
          EllipseFill::kOutline);
}

void DrawDisc(Surface& surface, int x, int y, int radius, Colour colour, float aspect, int mode) {
  surface.fill_colour = colour;
  surface.fill_solid = true;
  if (radius >= 0) {
    int rx = 0, ry = 0;
    Radii(radius, aspect, rx, ry);
    Ellipse(surface, x, y, rx, ry, colour, mode == 0 ? surface.draw_mode : mode,
            EllipseFill::kFilled);
  }
  surface.fill_solid = false;
}

Surface ReadGraphic(const DataFolder& data, std::string_view game_path) {
  const std::string file = data.Resolve(game_path).string();
  // The rethrown error keeps its failure kind, so handlers that tell failures apart still work.
  // Resolving the path stays outside the try, so its errors pass unchanged.
  try {
    return LoadPicture(file);
  } catch (const GameError& e) {
    // Say which picture the game asked for, not only where it was found.
    throw GameError(e.failure(), std::string(e.what()) + " (\"" + std::string(game_path) + "\")");
  }
}

void PlaceGraphic(Surface& surface, Surface&& picture, bool mirror_horizontally,
                  bool mirror_vertically) {
  surface.TakePixels(std::move(picture));
  // Read only after the move, because the surface has now taken the picture's size.
  const int w = surface.width(), h = surface.height();
  if (mirror_horizontally) {
    for (int y = 0; y < h; ++y) std::reverse(surface.Row(y), surface.Row(y) + w);
  }
  if (mirror_vertically) {
    // Stops at half the height, since going on would swap the rows back; the middle row of an odd
    // height stays put.
    for (int y = 0; y < h / 2; ++y)
      std::swap_ranges(surface.Row(y), surface.Row(y) + w, surface.Row(h - 1 - y));
  }
}

void LoadGraphic(Surface& surface, const DataFolder& data, std::string_view game_path,
                 bool mirror_horizontally, bool mirror_vertically) {
  PlaceGraphic(surface, ReadGraphic(data, game_path), mirror_horizontally, mirror_vertically);
}

}  // namespace kv
