#pragma once

#include <functional>
#include <vector>

#include "platform/surface.h"

namespace kv::datagen {

// A colour with channels 0..1, mixed in floating point so that soft edges
// and gradients stay smooth; turned into the game's 0x00BBGGRR surface at
// the end.
struct Rgbf {
  float r = 0, g = 0, b = 0;
};

constexpr Rgbf Rgbf8(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f};
}
Rgbf Mix(Rgbf a, Rgbf b, float t);
Rgbf Scale(Rgbf colour, float factor);
Rgbf Add(Rgbf a, Rgbf b);

struct Point {
  float x = 0, y = 0;
};

// Colour by position: gradients and textures fill shapes through it.
using Paint = std::function<Rgbf(float x, float y)>;
Paint Solid(Rgbf colour);
// From colour a at y0 to colour b at y1, clamped beyond.
Paint VerticalRamp(float y0, Rgbf a, float y1, Rgbf b);
Paint RadialRamp(Point centre, float radius, Rgbf inner, Rgbf outer);

class Canvas {
 public:
  Canvas(int width, int height, Rgbf fill = {});

  int width() const { return width_; }
  int height() const { return height_; }

  Rgbf Get(int x, int y) const;
  void Set(int x, int y, Rgbf colour);
  // colour over the pixel with the given opacity 0..1.
  void Blend(int x, int y, Rgbf colour, float alpha);

  // Every shape is anti-aliased: its edge pixels take the share they cover.
  // alpha scales the whole shape.
  void FillRect(float x0, float y0, float x1, float y1, const Paint& paint, float alpha = 1);
  void FillEllipse(Point centre, float rx, float ry, const Paint& paint, float alpha = 1);
  void FillCircle(Point centre, float r, const Paint& paint, float alpha = 1) {
    FillEllipse(centre, r, r, paint, alpha);
  }
  void FillPolygon(const std::vector<Point>& points, const Paint& paint, float alpha = 1);
  // A line of the given half width with round ends and joins.
  void Stroke(const std::vector<Point>& points, float radius, const Paint& paint, float alpha = 1);
  void StrokeLine(Point a, Point b, float radius, const Paint& paint, float alpha = 1) {
    Stroke({a, b}, radius, paint, alpha);
  }
  // Brightens around a point, strongest at the centre, gone at the radius.
  void Glow(Point centre, float radius, Rgbf colour, float strength);
  // Shades by a function over a region: the function gives an opacity.
  void Shade(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& alpha,
             const Paint& paint);

  // Copies another canvas onto this one at (x, y).
  void Paste(const Canvas& other, int x, int y);
  Canvas Crop(int x, int y, int width, int height) const;

  // Exact colours: each channel rounded to 0..255.
  Surface ToSurface() const;
  static Canvas FromSurface(const Surface& surface);

 private:
  // Paints by coverage: coverage(x, y) gives the signed distance in pixels
  // from the shape's edge (negative inside) for pixel centres in the box.
  void Cover(float x0, float y0, float x1, float y1,
             const std::function<float(float, float)>& distance, const Paint& paint, float alpha);

  int width_, height_;
  std::vector<Rgbf> pixels_;
};

// Smooth curve through the points (Catmull-Rom), as a polyline.
std::vector<Point> SmoothCurve(const std::vector<Point>& points, int steps_per_span = 8,
                               bool closed = false);

}  // namespace kv::datagen
