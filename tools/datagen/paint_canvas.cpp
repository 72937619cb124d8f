/*
 * Paints in floating-point colour and turns the result into whole channel values only in
 * ToSurface. Filled shapes and strokes hand Cover a bounding box and a signed distance function;
 * Cover works out how much of each pixel is hit and passes the paint's colour to Blend. Glow,
 * Shade, Paste and Crop walk pixels themselves. Everything draws over what is already there, so
 * the order of calls decides what ends up on top. Channels may pass 1 on the way, because nothing
 * clamps them before ToSurface.
 */
#include "paint_canvas.h"

#include <algorithm>
#include <cmath>

namespace kv::datagen {

Rgbf Mix(Rgbf a, Rgbf b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgbf Scale(Rgbf colour, float factor) {
  return {colour.r * factor, colour.g * factor, colour.b * factor};
}
Rgbf Add(Rgbf a, Rgbf b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}

Paint Solid(Rgbf colour) {
  return [colour](float, float) { return colour; };
}

// y0 and y1 must differ, since their difference is the divisor. y1 may lie above y0, which simply
// turns the ramp round.
Paint VerticalRamp(float y0, Rgbf a, float y1, Rgbf b) {
  return [=](float, float y) { return Mix(a, b, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

Paint RadialRamp(Point centre, float radius, Rgbf inner, Rgbf outer) {
  return [=](float x, float y) {
    const float d = std::hypot(x - centre.x, y - centre.y) / radius;
    return Mix(inner, outer, std::clamp(d, 0.0f, 1.0f));
  };
}

Canvas::Canvas(int width, int height, Rgbf fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Rgbf Canvas::Get(int x, int y) const {
  // Reading outside gives black, which is what Crop fills with when its box hangs over the edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::Set(int x, int y, Rgbf colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Canvas::Blend(int x, int y, Rgbf colour, float alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  Rgbf& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // Full opacity stores the colour itself, so opaque fills pick up no rounding from Mix.
  pixel = alpha >= 1 ? colour : Mix(pixel, colour, alpha);
}

void Canvas::Cover(float x0, float y0, float x1, float y1,
                   const std::function<float(float, float)>& distance, const Paint& paint,
                   float alpha) {
  // The box grows by a pixel on each side because the soft edge reaches half a pixel beyond the
  // shape; clipping to the canvas lets shapes hang over its border.
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int right = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int bottom = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      // A distance of -0.5 or less covers the pixel fully, 0 gives half and 0.5 or more nothing. A
      // rectangle starting at x 10 stays sharp: pixel 10 has its centre at 10.5, distance -0.5,
      // coverage 1. Starting at 10.25, the same pixel gets 0.75.
      const float coverage = std::clamp(0.5f - distance(cx, cy), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, paint(cx, cy), coverage * alpha);
    }
  }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, const Paint& paint, float alpha) {
  Cover(
      x0, y0, x1, y1,
      [=](float x, float y) {
        // The largest of the four side distances is negative only when the point is inside all
        // four sides. Outside a corner it is not the true distance, which keeps corners square.
        return std::max(std::max(x0 - x, x - x1), std::max(y0 - y, y - y1));
      },
      paint, alpha);
}

void Canvas::FillEllipse(Point centre, float rx, float ry, const Paint& paint, float alpha) {
  const float smaller = std::min(rx, ry);
  Cover(
      centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry,
      [=](float x, float y) {
        const float dx = (x - centre.x) / rx, dy = (y - centre.y) / ry;
        // Exact for a circle, an approximation for other ellipses: scaling by the smaller radius
        // makes the edge softer towards the ends of the longer axis. Neither radius may be 0.
        return (std::sqrt(dx * dx + dy * dy) - 1) * smaller;
      },
      paint, alpha);
}

namespace {

float SegmentDistance(float x, float y, Point a, Point b) {
  const float vx = b.x - a.x, vy = b.y - a.y;
  const float length2 = vx * vx + vy * vy;
  // Two equal points have length 0; t then stays 0 and the result is the distance to that point,
  // with no division.
  float t = length2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / length2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(x - (a.x + t * vx), y - (a.y + t * vy));
}

}  // namespace

void Canvas::FillPolygon(const std::vector<Point>& points, const Paint& paint, float alpha) {
  if (points.size() < 3) return;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  Cover(
      x0, y0, x1, y1,
      [&](float x, float y) {
        float nearest = 1e9f;
        bool inside = false;
        // j trails i and starts at the last point, so the polygon closes itself without repeating
        // its first point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const Point& a = points[i];
          const Point& b = points[j];
          nearest = std::min(nearest, SegmentDistance(x, y, a, b));
          // Even-odd test along a ray to the right. Comparing both ends with the same > counts a
          // shared corner once and skips level edges, so b.y - a.y is never 0 in the division.
          if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        }
        return inside ? -nearest : nearest;
      },
      paint, alpha);
}

void Canvas::Stroke(const std::vector<Point>& points, float radius, const Paint& paint,
                    float alpha) {
  if (points.empty()) return;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  Cover(
      x0 - radius, y0 - radius, x1 + radius, y1 + radius,
      [&](float x, float y) {
        float nearest = 1e9f;
        // A single point has no segment to measure, so it becomes a round dot.
        if (points.size() == 1) nearest = std::hypot(x - points[0].x, y - points[0].y);
        for (std::size_t i = 1; i < points.size(); ++i)
          nearest = std::min(nearest, SegmentDistance(x, y, points[i - 1], points[i]));
        // Using the nearest segment for the whole line means a pixel at a joint is blended once,
        // so a translucent stroke shows no darker joints.
        return nearest - radius;
      },
      paint, alpha);
}

void Canvas::Glow(Point centre, float radius, Rgbf colour, float strength) {
  const int left = std::max(0, static_cast<int>(centre.x - radius));
  const int right = std::min(width_ - 1, static_cast<int>(centre.x + radius));
  const int top = std::max(0, static_cast<int>(centre.y - radius));
  const int bottom = std::min(height_ - 1, static_cast<int>(centre.y + radius));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) / radius;
      if (d >= 1) continue;
      // Squared falloff: halfway out, a quarter of the strength is left. The light is added, not
      // mixed in, so overlapping glows build up.
      const float falloff = (1 - d) * (1 - d) * strength;
      Rgbf& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
      pixel = Add(pixel, Scale(colour, falloff));
    }
}

void Canvas::Shade(int x0, int y0, int x1, int y1, const std::function<float(float, float)>& alpha,
                   const Paint& paint) {
  // x1 and y1 are included here, as pixel numbers rather than shape edges.
  for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      Blend(x, y, paint(cx, cy), std::clamp(alpha(cx, cy), 0.0f, 1.0f));
    }
}

void Canvas::Paste(const Canvas& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row)
    for (int column = 0; column < other.width_; ++column)
      Set(x + column, y + row, other.Get(column, row));
}

Canvas Canvas::Crop(int x, int y, int width, int height) const {
  Canvas part(width, height);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) part.Set(column, row, Get(x + column, y + row));
  return part;
}

Surface Canvas::ToSurface() const {
  Surface surface(width_, height_);
  auto channel = [](float value) {
    // Clamping comes first so that bright glows end at 255 instead of spilling into the next
    // channel.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* row = surface.Row(y);
    for (int x = 0; x < width_; ++x) {
      const Rgbf& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
      row[x] = kv::Rgb(channel(p.r), channel(p.g), channel(p.b));
    }
  }
  return surface;
}

Canvas Canvas::FromSurface(const Surface& surface) {
  Canvas canvas(surface.width(), surface.height());
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) {
      const Colour c = surface.Pixel(x, y);
      canvas.Set(x, y, Rgbf8(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  return canvas;
}

std::vector<Point> SmoothCurve(const std::vector<Point>& points, int steps_per_span, bool closed) {
  if (points.size() < 3) return points;
  const int n = static_cast<int>(points.size());
  auto at = [&](int i) {
    // Adding n before the second remainder handles i = -1, whose first remainder is negative; with
    // n = 4 it gives 3.
    if (closed) return points[static_cast<std::size_t>(((i % n) + n) % n)];
    return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
  };
  std::vector<Point> out;
  const int spans = closed ? n : n - 1;
  for (int i = 0; i < spans; ++i) {
    const Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Each span leaves out its end, which the next span starts with; the last point is added after
    // the loop. Four open points at 8 steps give 3 * 8 + 1 = 25 points.
    for (int s = 0; s < steps_per_span; ++s) {
      const float t = static_cast<float>(s) / steps_per_span, t2 = t * t, t3 = t2 * t;
      auto blend = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                       (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(closed ? points.front() : points.back());
  return out;
}

}  // namespace kv::datagen
