#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "masked_figure.h"
#include "paint_canvas.h"

namespace kv::datagen {

// The small shared strokes of the item pictures.
inline constexpr float kItemPi = 3.14159265f;
inline const Rgbf kItemInk = Rgbf8(40, 30, 28);

// Fills a shape with an outline: the shape grown by the outline in ink,
// then the shape itself.
inline void Outlined(Canvas& c, const Ink& ink, const std::vector<Point>& polygon,
                     const Paint& fill, float outline = 1.4f) {
  std::vector<Point> loop = polygon;
  loop.push_back(polygon.front());
  c.Stroke(loop, outline, ink(kItemInk));
  c.FillPolygon(polygon, ink(fill));
}

inline void OutlinedEllipse(Canvas& c, const Ink& ink, Point centre, float rx, float ry,
                            const Paint& fill, float outline = 1.4f) {
  c.FillEllipse(centre, rx + outline, ry + outline, ink(kItemInk));
  c.FillEllipse(centre, rx, ry, ink(fill));
}

inline std::vector<Point> Circle(Point c, float rx, float ry, int steps = 24) {
  std::vector<Point> p;
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * kItemPi * i / steps;
    p.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
  }
  return p;
}

// The items drawn in item_kit_pictures.cpp: the breeder's gear, trinkets,
// maps, quest items and goods. An empty function for any other name.
std::vector<std::string> KitItemNames();
std::function<void(Canvas&, const Ink&)> KitItemDrawing(std::string_view name);

}  // namespace kv::datagen
