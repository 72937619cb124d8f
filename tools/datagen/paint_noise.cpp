/*
 * Builds repeatable noise in layers: Hash01 gives each grid corner a value, ValueNoise blends four
 * corners, and FractalNoise sums finer, weaker copies.
 */
#include "paint_noise.h"

#include <cmath>
#include <cstdint>

namespace kv::datagen {

float Hash01(int x, int y, unsigned seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // 24 bits fit a float exactly, so the result never reaches 1.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

float ValueNoise(float x, float y, unsigned seed) {
  // Floor, not truncation, keeps cells even below zero: -0.25 lies in cell -1.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float FractalNoise(float x, float y, int octaves, unsigned seed) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + static_cast<unsigned>(i) * 101u) * amplitude;
    total += amplitude;
    x *= 2.03f;
    y *= 2.03f;
    amplitude *= 0.5f;
  }
  // Dividing by the weights used keeps the range; octaves must be at least 1.
  return sum / total;
}

}  // namespace kv::datagen
