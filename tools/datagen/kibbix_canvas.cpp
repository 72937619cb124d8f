/*
 * Rasterises ellipses, tubes and polygons into an image that holds a material, a shade and a tag
 * for each pixel instead of a colour. The builder functions make a Shape, and StuffImage::Draw
 * asks the sampler for its kind how deep each pixel centre lies inside and how brightly it is lit.
 * Depth decides between outside, outline and interior, and light picks the interior shade. Shapes
 * overwrite what was drawn before, so callers draw from back to front, and a clipped shape needs
 * its target drawn first. Turning, scaling and placing return new images.
 */
#include "kibbix_canvas.h"

#include <algorithm>
#include <cmath>

namespace kv::datagen {

namespace {

// Light falls from the upper left, in front of the creature.
constexpr float kLightX = -0.48f, kLightY = -0.62f, kLightZ = 0.62f;

// The shade of a lit surface point from its light level.
std::uint8_t ShadeForLight(float light) {
  // The limits are exclusive: a light of exactly 0.74 gives shade 2. Surfaces turned away from the
  // light have negative values and fall through to 1.
  if (light > 0.74f) return 3;
  if (light > 0.22f) return 2;
  return 1;
}

// The normal may have any length, since it is divided out here. The light direction is about one
// unit long, so the result is roughly a cosine; a surface facing the viewer gets 0.62 and thus the
// middle shade.
float Lit(float nx, float ny, float nz) {
  const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (length <= 0) return 0.5f;
  return (nx * kLightX + ny * kLightY + nz * kLightZ) / length;
}

// For one pixel centre: how deep inside the shape it lies (below 0 outside)
// and how brightly it is lit there.
struct Sample {
  // In pixels, so that Draw can compare it with the outline width.
  float depth = -1;
  float light = 0.5f;
};

Sample SampleEllipse(const Shape& s, float x, float y) {
  // Turns the offset from the centre back by the shape's angle and divides by the radii, so that
  // the rim lies at r = 1.
  const float c = std::cos(s.angle), n = std::sin(s.angle);
  const float dx = x - s.points[0].x, dy = y - s.points[0].y;
  const float u = (dx * c + dy * n) / s.radii[0];
  const float v = (-dx * n + dy * c) / s.radii[1];
  const float r = std::sqrt(u * u + v * v);
  Sample out;
  // Exact for a circle, otherwise an estimate based on the smaller radius. With radii 20 and 10, a
  // point 18 along the long axis gets 0.1 * 10 = 1 though it is 2 from the rim, so outlines grow
  // thicker at the long ends.
  out.depth = (1 - r) * std::min(s.radii[0], s.radii[1]);
  if (out.depth < 0) return out;
  // The normal of the matching ellipsoid, turned back to the picture.
  const float nx = u * c - v * n, ny = u * n + v * c;
  // The 0.15 tips the normal towards the viewer, which softens the light near the rim. The maximum
  // keeps rounding from sending a negative number to the root.
  out.light = Lit(nx, ny, std::sqrt(std::max(0.0f, 1 - r * r)) + 0.15f);
  return out;
}

// Treats the tube as a chain of round-ended segments with changing radius and keeps the segment in
// which the point lies deepest, so joints show no seam. It needs at least one point; Draw turns
// empty shapes away.
Sample SampleTube(const Shape& s, float x, float y) {
  Sample best;
  best.depth = -1e9f;
  const std::size_t n = s.points.size();
  // A single point still gets one pass, in which both ends are that point, so it becomes a disc.
  // Three points give two passes.
  for (std::size_t i = 0; i + 1 < std::max<std::size_t>(n, 2); ++i) {
    const Point a = s.points[i], b = s.points[std::min(i + 1, n - 1)];
    const float ra = s.radii[i], rb = s.radii[std::min(i + 1, n - 1)];
    const float vx = b.x - a.x, vy = b.y - a.y;
    const float length2 = vx * vx + vy * vy;
    float t = length2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / length2 : 0;
    // Holding t between 0 and 1 measures points past an end from the end itself, which rounds it
    // off.
    t = std::clamp(t, 0.0f, 1.0f);
    const float qx = a.x + t * vx, qy = a.y + t * vy;
    // The radius changes evenly along the segment: from 4 to 2 it is 3 at the middle. The minimum
    // of 0.3 keeps pointed tips from vanishing and the divisor below above zero.
    const float r = std::max(0.3f, ra + (rb - ra) * t);
    const float d = std::hypot(x - qx, y - qy);
    const float depth = r - d;
    if (depth > best.depth) {
      best.depth = depth;
      const float nx = (x - qx) / r, ny = (y - qy) / r;
      best.light = Lit(nx, ny, std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny)) + 0.15f);
    }
  }
  return best;
}

// Two equal points have no direction, so t becomes 0 and the result is the distance to that point.
float SegmentDistance(float x, float y, Point a, Point b) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float length2 = vx * vx + vy * vy;
  float t = length2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / length2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(x - (a.x + t * vx), y - (a.y + t * vy));
}

Sample SamplePolygon(const Shape& s, float x, float y) {
  bool inside = false;
  float nearest = 1e9f;
  const auto& p = s.points;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    nearest = std::min(nearest, SegmentDistance(x, y, p[i], p[j]));
    // Even-odd test: each edge crossed to the right of the point flips the answer. Counting only
    // one end of an edge as above gives a shared corner to one side, and leaves out level edges,
    // whose height difference would be a zero divisor.
    if ((p[i].y > y) != (p[j].y > y) &&
        x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      inside = !inside;
  }
  Sample out;
  out.depth = inside ? nearest : -nearest;
  out.light = s.flat;
  return out;
}

}  // namespace

Shape EllipseShape(Point centre, float rx, float ry, Stuff stuff, float angle) {
  Shape s;
  s.kind = Shape::Kind::Ellipse;
  s.points = {centre};
  // SampleEllipse divides by both radii, so neither may reach zero.
  s.radii = {std::max(rx, 0.5f), std::max(ry, 0.5f)};
  s.angle = angle;
  s.stuff = stuff;
  return s;
}

Shape TubeShape(std::vector<Point> points, std::vector<float> radii, Stuff stuff) {
  Shape s;
  s.kind = Shape::Kind::Tube;
  s.points = std::move(points);
  s.radii = std::move(radii);
  // Gives each point a radius, as SampleTube indexes both lists together. A short list repeats its
  // last value, so {4, 2} for four points becomes 4, 2, 2, 2; an empty one becomes all 1, and
  // surplus radii are dropped.
  s.radii.resize(s.points.size(), s.radii.empty() ? 1.0f : s.radii.back());
  s.stuff = stuff;
  return s;
}

// A polygon has no curvature to light, so the caller supplies its one light level.
Shape PolygonShape(std::vector<Point> points, Stuff stuff, float flat) {
  Shape s;
  s.kind = Shape::Kind::Polygon;
  s.points = std::move(points);
  s.stuff = stuff;
  s.flat = flat;
  return s;
}

// The three planes are stored row by row with the same index, and zero in the material plane means
// an empty pixel.
StuffImage::StuffImage(int width, int height)
    : width_(width),
      height_(height),
      stuff_(static_cast<std::size_t>(width) * height, 0),
      shade_(static_cast<std::size_t>(width) * height, 0),
      tag_(static_cast<std::size_t>(width) * height, 0) {}

Stuff StuffImage::StuffAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Stuff::None;
  return static_cast<Stuff>(stuff_[static_cast<std::size_t>(y) * width_ + x]);
}

std::uint8_t StuffImage::ShadeAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return shade_[static_cast<std::size_t>(y) * width_ + x];
}

int StuffImage::TagAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return tag_[static_cast<std::size_t>(y) * width_ + x];
}

// Points outside are ignored, which Placed relies on for cropping. Tags are kept in 16 bits, so
// 65536 would turn into 0.
void StuffImage::Set(int x, int y, Stuff stuff, std::uint8_t shade, int tag) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
  stuff_[i] = static_cast<std::uint8_t>(stuff);
  shade_[i] = shade;
  tag_[i] = static_cast<std::uint16_t>(tag);
}

int StuffImage::FilledCount() const {
  return static_cast<int>(
      std::count_if(stuff_.begin(), stuff_.end(), [](auto s) { return s != 0; }));
}

// Visits only the pixels near the shape. A pixel that passes is replaced outright, without
// blending.
void StuffImage::Draw(const Shape& shape, float outline_width) {
  if (shape.points.empty()) return;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  float reach = 0;
  switch (shape.kind) {
    case Shape::Kind::Ellipse:
      // The larger radius covers the ellipse at any angle.
      reach = std::max(shape.radii[0], shape.radii[1]);
      break;
    case Shape::Kind::Tube:
      for (float r : shape.radii) reach = std::max(reach, r);
      break;
    case Shape::Kind::Polygon:
      if (shape.points.size() < 3) return;
      break;
  }
  for (const Point& p : shape.points) {
    x0 = std::min(x0, p.x - reach), x1 = std::max(x1, p.x + reach);
    y0 = std::min(y0, p.y - reach), y1 = std::max(y1, p.y + reach);
  }
  // One pixel of margin allows for rounding. For a shape wholly off the image the clamped range is
  // empty and the loops do nothing.
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int right = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
      // A clipped shape changes only pixels that carry the wanted tag and are not outline, so
      // markings stay inside their part and leave its edge intact.
      if (shape.clip != 0 && (tag_[i] != shape.clip || shade_[i] == kOutline)) continue;
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      Sample sample;
      switch (shape.kind) {
        case Shape::Kind::Ellipse:
          sample = SampleEllipse(shape, cx, cy);
          break;
        case Shape::Kind::Tube:
          sample = SampleTube(shape, cx, cy);
          break;
        case Shape::Kind::Polygon:
          sample = SamplePolygon(shape, cx, cy);
          break;
      }
      // Removes what lies below cut_y; values from 1e8 up mean no cut. With cut_y at 20, a centre
      // at 19.5 has depth 0.5 at most, so the cut edge is outlined like any other, and one at 20.5
      // is skipped.
      if (shape.cut_y < 1e8f) sample.depth = std::min(sample.depth, shape.cut_y - cy);
      if (sample.depth < 0) continue;
      const float light =
          (shape.flat > -9 && shape.kind != Shape::Kind::Polygon ? shape.flat : sample.light) +
          shape.shade_bias;
      const bool rim = shape.outline && sample.depth < outline_width;
      stuff_[i] = static_cast<std::uint8_t>(shape.stuff);
      // A forced shade wins even over the outline.
      shade_[i] = shape.force_shade >= 0 ? static_cast<std::uint8_t>(shape.force_shade)
                  : rim                  ? kOutline
                                         : ShadeForLight(light);
      // A clipped shape leaves the tag of the part beneath, so further markings can still be
      // clipped to that part.
      if (shape.clip == 0) tag_[i] = static_cast<std::uint16_t>(shape.tag);
    }
}

StuffImage StuffImage::TurnedLeft() const {
  StuffImage out(height_, width_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // (x, y) goes to (y, width - 1 - x).
      const std::size_t from = static_cast<std::size_t>(y) * width_ + x;
      // With a width of 4, the top right pixel (3, 0) goes to (0, 0): a quarter turn
      // anticlockwise.
      const std::size_t to = static_cast<std::size_t>(width_ - 1 - x) * out.width_ + y;
      out.stuff_[to] = stuff_[from];
      out.shade_[to] = shade_[from];
      out.tag_[to] = tag_[from];
    }
  return out;
}

// Takes the nearest source pixel instead of averaging, because materials and tags are codes that
// can't be mixed. The factor must be above zero.
StuffImage StuffImage::Scaled(float factor) const {
  const int w = std::max(1, static_cast<int>(std::lround(width_ * factor)));
  const int h = std::max(1, static_cast<int>(std::lround(height_ * factor)));
  StuffImage out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rounding the new size up can ask for a pixel past the end: width 3 at factor 0.5 becomes
      // 2, and column 1 maps to 1.5 / 0.5 = 3, which is held at 2.
      const int sx = std::min(width_ - 1, static_cast<int>((x + 0.5f) / factor));
      const int sy = std::min(height_ - 1, static_cast<int>((y + 0.5f) / factor));
      const std::size_t from = static_cast<std::size_t>(sy) * width_ + sx;
      const std::size_t to = static_cast<std::size_t>(y) * w + x;
      out.stuff_[to] = stuff_[from];
      out.shade_[to] = shade_[from];
      out.tag_[to] = tag_[from];
    }
  return out;
}

// The offset may be negative; whatever falls outside the new image is cropped by Set.
StuffImage StuffImage::Placed(int width, int height, int x, int y) const {
  StuffImage out(width, height);
  for (int row = 0; row < height_; ++row)
    for (int column = 0; column < width_; ++column) {
      const std::size_t from = static_cast<std::size_t>(row) * width_ + column;
      if (stuff_[from] == 0) continue;
      out.Set(x + column, y + row, static_cast<Stuff>(stuff_[from]), shade_[from], tag_[from]);
    }
  return out;
}

bool StuffImage::Bounds(int& x0, int& y0, int& x1, int& y1) const {
  // The corners are inclusive. They start inside out, so an image without filled pixels leaves x1
  // at -1 and returns false, with corners that must not be used.
  x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (stuff_[static_cast<std::size_t>(y) * width_ + x] != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  return x1 >= 0;
}

}  // namespace kv::datagen
