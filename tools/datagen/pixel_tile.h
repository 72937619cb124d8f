#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "paint_canvas.h"
#include "paint_noise.h"

namespace kv::datagen {

// Drawing helpers for small tiles drawn pixel by pixel: at 10 pixels a side
// soft edges only blur, so shapes here cover whole pixels.
class PixelTile {
 public:
  PixelTile(Canvas& canvas, int x0, int y0, int size, unsigned seed)
      : c_(canvas), x0_(x0), y0_(y0), size_(size), seed_(seed) {}

  int size() const { return size_; }
  unsigned seed() const { return seed_; }

  // A repeatable number 0..1 for a pixel and a purpose.
  float Hash(int x, int y, unsigned salt = 0) const { return Hash01(x, y, seed_ * 131u + salt); }

  Rgbf Get(int x, int y) const { return c_.Get(x0_ + x, y0_ + y); }
  void Set(int x, int y, Rgbf colour) {
    if (x >= 0 && y >= 0 && x < size_ && y < size_) c_.Set(x0_ + x, y0_ + y, colour);
  }
  void Blend(int x, int y, Rgbf colour, float alpha) {
    if (x >= 0 && y >= 0 && x < size_ && y < size_) c_.Blend(x0_ + x, y0_ + y, colour, alpha);
  }

  // The whole tile in a base colour speckled with a darker and a lighter one.
  void Texture(Rgbf base, Rgbf dark, Rgbf light, float dark_share, float light_share,
               unsigned salt = 0) {
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        const float h = Hash(x, y, salt);
        const float tint = Hash(x, y, salt + 7) * 0.5f;
        Rgbf colour = Mix(base, h < 0.5f ? dark : light, tint * 0.5f);
        if (h < dark_share) colour = dark;
        if (h > 1 - light_share) colour = light;
        Set(x, y, colour);
      }
  }

  // Pixels whose centres lie inside an ellipse.
  template <typename Fn>
  void Ellipse(float cx, float cy, float rx, float ry, Fn colour_at) {
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
        const float d = dx * dx + dy * dy;
        if (d <= 1) Set(x, y, colour_at(x, y, d));
      }
  }
  void Disc(float cx, float cy, float r, Rgbf colour) {
    Ellipse(cx, cy, r, r, [&](int, int, float) { return colour; });
  }

  // A round crown lit from the upper left over a short trunk, with a dark
  // rim below and to the right.
  void RoundTree(float cx, float cy, float r, Rgbf leaves, Rgbf trunk, Rgbf rim) {
    Set(static_cast<int>(cx), static_cast<int>(cy + r), trunk);
    Set(static_cast<int>(cx), static_cast<int>(cy + r) + 1, Scale(trunk, 0.7f));
    Ellipse(cx + 0.35f, cy + 0.45f, r + 0.45f, r + 0.4f, [&](int, int, float) { return rim; });
    Ellipse(cx, cy, r, r, [&](int x, int y, float d) {
      const float lx = (x + 0.5f - cx) / r, ly = (y + 0.5f - cy) / r;
      const float light = -0.6f * lx - 0.8f * ly;
      Rgbf colour =
          Mix(leaves, Scale(leaves, 0.72f), std::clamp(d * 0.6f - light * 0.3f, 0.f, 1.f));
      if (light > 0.45f && d < 0.7f) colour = Mix(leaves, Rgbf8(255, 255, 210), 0.28f);
      return colour;
    });
  }

  // A conifer: a stack of widening rows with a trunk below.
  void Pine(int cx, int top, int height, Rgbf needles, Rgbf trunk, bool snow) {
    for (int row = 0; row < height; ++row) {
      const int half = (row * 2 + 1) / 3;
      for (int dx = -half; dx <= half; ++dx) {
        Rgbf colour = dx > 0 ? Scale(needles, 0.75f) : needles;
        if (dx == -half && row > 0) colour = Mix(needles, Rgbf8(255, 255, 220), 0.15f);
        if (snow && (row % 2 == 0) && dx <= 0 && row > 0) colour = Rgbf8(240, 246, 255);
        if (snow && row == 0) colour = Rgbf8(250, 252, 255);
        Set(cx + dx, top + row, colour);
      }
    }
    Set(cx, top + height, trunk);
  }

  // A palm: a bent trunk and a fan of fronds.
  void Palm(int cx, int base, Rgbf fronds, Rgbf trunk) {
    for (int i = 0; i < 4; ++i)
      Set(cx + (i >= 2 ? 1 : 0), base - i, i % 2 ? trunk : Scale(trunk, 0.8f));
    const int tx = cx + 1, ty = base - 4;
    const int fx[] = {-2, -1, 0, 1, 2, -2, 2, -1, 1};
    const int fy[] = {1, 0, -1, 0, 1, 0, 0, -1, -1};
    for (int i = 0; i < 9; ++i)
      Set(tx + fx[i], ty + fy[i], i < 5 ? fronds : Mix(fronds, Rgbf8(255, 255, 200), 0.2f));
    Set(tx, ty, Scale(fronds, 0.7f));
  }

  // A rounded mound lit from the upper left.
  void Mound(float cx, float cy, float rx, float ry, Rgbf colour) {
    Ellipse(cx, cy, rx, ry, [&](int x, int y, float d) {
      const float lx = (x + 0.5f - cx) / rx, ly = (y + 0.5f - cy) / ry;
      const float light = -0.7f * lx - 0.7f * ly;
      if (d > 0.75f && light < 0) return Scale(colour, 0.72f);
      return light > 0.2f ? Mix(colour, Rgbf8(255, 255, 220), 0.22f) : colour;
    });
  }

  // A mountain filling the tile: a lit face on the left, a shaded one on
  // the right, a cap of snow down to the given row.
  void Peak(float apex_x, int apex_y, float half_base, Rgbf rock, Rgbf cap, int cap_rows,
            int base_y) {
    for (int y = apex_y; y <= base_y; ++y) {
      const float t = static_cast<float>(y - apex_y + 1) / static_cast<float>(base_y - apex_y + 1);
      const float half = half_base * t;
      for (int x = 0; x < size_; ++x) {
        const float dx = x + 0.5f - apex_x;
        if (std::abs(dx) > half + 0.15f) continue;
        Rgbf colour = dx < 0 ? Mix(rock, Rgbf8(255, 250, 230), 0.18f) : Scale(rock, 0.7f);
        if (std::abs(dx) > half - 0.9f) colour = Scale(rock, 0.5f);
        if (y - apex_y < cap_rows) colour = dx < 0 ? cap : Scale(cap, 0.82f);
        Set(x, y, colour);
      }
    }
  }

 private:
  Canvas& c_;
  int x0_, y0_, size_;
  unsigned seed_;
};

}  // namespace kv::datagen
