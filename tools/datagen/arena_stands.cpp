/*
 * Paints the crowd arena's background onto a Canvas the caller owns: first the stands, then,
 * through a separate call, two banner poles. PaintCrowdStands divides the height into seven tiers
 * and paints them from the roof down, so nearer rows cover farther ones, then lays stairs, awning
 * and arena wall over them. Looks and gaps come from Hash01 over a seed, a row and an index, so no
 * random state is carried between calls. The aisle constants tie the empty seats to the stairs
 * painted later.
 */
#include "arena_stands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "paint_noise.h"

namespace kv::datagen {

namespace {

constexpr std::array<Rgbf, 5> kSkins = {Rgbf8(240, 204, 170), Rgbf8(214, 170, 130),
                                        Rgbf8(176, 124, 86), Rgbf8(120, 82, 56),
                                        Rgbf8(250, 220, 196)};
constexpr std::array<Rgbf, 9> kClothes = {
    Rgbf8(200, 60, 54),  Rgbf8(60, 100, 180), Rgbf8(230, 190, 60),
    Rgbf8(70, 150, 80),  Rgbf8(150, 80, 160), Rgbf8(236, 236, 226),
    Rgbf8(230, 130, 50), Rgbf8(70, 70, 84),   Rgbf8(90, 170, 190)};
constexpr std::array<Rgbf, 4> kHairs = {Rgbf8(60, 40, 30), Rgbf8(30, 26, 24), Rgbf8(190, 140, 70),
                                        Rgbf8(150, 70, 40)};

// Turns a roll from 0 to 1 into a table entry. With five colours a roll of 0.5 gives 2.5, hence
// index 2; a roll of exactly 1 would give 5 and is held at 4. A negative roll is not handled.
template <std::size_t N>
Rgbf Pick(const std::array<Rgbf, N>& colours, float roll) {
  return colours[std::min(N - 1, static_cast<std::size_t>(roll * N))];
}

// Stairs are centred on multiples of this spacing. InAisle and PaintAisles both rely on it, so
// seats stay empty just where stairs are painted.
constexpr float kAisleSpacing = 96;
constexpr float kAisleHalfWidth = 7;

bool InAisle(float x) {
  // Shifting by half a spacing measures the distance to the nearest aisle on either side: x = 90
  // gives 138 mod 96 = 42, which is 6 from 48 and inside the aisle. The x must stay above -48,
  // since fmod keeps the sign.
  const float from_aisle = std::fmod(x + kAisleSpacing / 2, kAisleSpacing);
  return std::abs(from_aisle - kAisleSpacing / 2) < kAisleHalfWidth;
}

struct Spectator {
  Point seat;   // middle of the seat edge
  float scale;  // 1 for a spectator of the nearest row
  unsigned seed;
  int index;
};

// Head, shoulders and now and then waving arms; those sitting behind hide
// behind the row in front, so only the top half is drawn.
void PaintSpectator(Canvas& c, const Spectator& who) {
  const float r = 3.2f * who.scale;
  const float x = who.seat.x, y = who.seat.y;
  const Rgbf shirt = Pick(kClothes, Hash01(who.index, 1, who.seed));
  const Rgbf skin = Pick(kSkins, Hash01(who.index, 2, who.seed));
  const float cheer = Hash01(who.index, 3, who.seed);
  if (cheer > 0.8f) {  // arms up
    // Arms go in before the body, so the shirt covers their lower ends.
    const float lift = 3.2f * r;
    c.StrokeLine({x - 1.4f * r, y - 2.2f * r}, {x - 2.0f * r, y - lift}, 0.55f * r, Solid(shirt));
    c.StrokeLine({x + 1.4f * r, y - 2.2f * r}, {x + 2.0f * r, y - lift}, 0.55f * r, Solid(shirt));
    c.FillCircle({x - 2.0f * r, y - lift}, 0.5f * r, Solid(skin));
    c.FillCircle({x + 2.0f * r, y - lift}, 0.5f * r, Solid(skin));
  }
  c.FillEllipse({x, y - 1.1f * r}, 1.6f * r, 1.4f * r, Solid(shirt));
  c.FillRect(x - 1.6f * r, y - 1.1f * r, x + 1.6f * r, y, Solid(shirt));
  c.FillCircle({x, y - 3.0f * r}, r, Solid(skin));
  // One roll settles both kind and colour: below 0.6 is hair, up to 0.9 a bare head, above that a
  // hat. Dividing by 0.6 stretches the hair share back to 0 to 1, so 0.3 picks index 2 of the four
  // hair colours.
  const float hair = Hash01(who.index, 4, who.seed);
  if (hair < 0.6f)
    c.FillEllipse({x, y - 3.5f * r}, r * 1.02f, 0.55f * r, Solid(Pick(kHairs, hair / 0.6f)));
  else if (hair > 0.9f)  // a hat
    c.FillRect(x - 1.2f * r, y - 4.4f * r, x + 1.2f * r, y - 3.5f * r,
               Solid(Pick(kClothes, Hash01(who.index, 5, who.seed))));
}

// One tier: its back riser, the row of spectators and the bench edge in
// front of them.
void PaintTier(Canvas& c, float top, float bottom, float scale, int row, unsigned seed) {
  const Rgbf stone = Mix(Rgbf8(150, 136, 116), Rgbf8(196, 184, 160), scale);
  c.FillRect(0, top, c.width(), bottom, Solid(Scale(stone, 0.72f)));
  const float step = 9.5f * scale;
  // Each row starts at its own offset of less than one step, so heads do not line up in columns.
  const float shift = Hash01(row, 0, seed) * step;
  // Runs one step past the right edge, so a spectator cut by the edge is still drawn. The jitter
  // of at most 0.15 step keeps neighbours in order.
  for (int i = 0; shift + i * step < c.width() + step; ++i) {
    const float x = shift + i * step + (Hash01(row, i, seed + 1) - 0.5f) * step * 0.3f;
    if (InAisle(x) || Hash01(row, i, seed + 2) < 0.07f) continue;  // stairs and empty seats
    PaintSpectator(c, {.seat = {x, bottom}, .scale = scale, .seed = seed + row * 131u, .index = i});
  }
  const float lip = std::max(1.5f, 2.6f * scale);
  c.FillRect(0, bottom - lip * 0.2f, c.width(), bottom + lip, Solid(stone));
  c.FillRect(0, bottom + lip, c.width(), bottom + lip + 0.8f, Solid(Scale(stone, 0.55f)));
}

void PaintAisles(Canvas& c, float top, float bottom) {
  // The stairs are 12 wide inside the 14 that InAisle keeps free. They go on after the tiers and
  // so cut through the benches.
  for (float x = 0; x < c.width() + kAisleSpacing; x += kAisleSpacing)
    c.FillRect(x - kAisleHalfWidth + 1, top, x + kAisleHalfWidth - 1, bottom,
               VerticalRamp(top, Rgbf8(160, 148, 128), bottom, Rgbf8(198, 186, 164)));
}

// The roof's edge over the stands with its pennants.
void PaintAwning(Canvas& c, float top, unsigned seed) {
  const float band = 7;
  for (float x = 0; x < c.width(); x += 16) {
    const bool red = static_cast<int>(x / 16) % 2 == 0;
    c.FillRect(x, top - band, x + 16, top, Solid(red ? Rgbf8(176, 48, 44) : Rgbf8(236, 226, 196)));
    c.FillPolygon({{x, top}, {x + 16, top}, {x + 8, top + 5}},
                  Solid(red ? Rgbf8(150, 38, 36) : Rgbf8(214, 202, 172)));
  }
  c.FillRect(0, top - band - 2, c.width(), top - band, Solid(Rgbf8(90, 60, 40)));
  // Six pennants from 8% to 92% of the width. Their poles reach 23 above top, so the caller must
  // leave that much room.
  for (int i = 0; i < 6; ++i) {
    const float x = c.width() * (0.08f + i * 0.168f);
    c.StrokeLine({x, top - band - 16}, {x, top - band}, 0.8f, Solid(Rgbf8(90, 60, 40)));
    const Rgbf flag = Pick(kClothes, Hash01(i, 9, seed));
    c.FillPolygon({{x, top - band - 16}, {x + 11, top - band - 13}, {x, top - band - 10}},
                  Solid(flag));
  }
}

// The wall between the stands and the floor, with painted panels.
void PaintArenaWall(Canvas& c, float foot) {
  // PaintCrowdStands subtracts the same 13 to find where the stands end; change both together.
  const float height = 13;
  c.FillRect(0, foot - height, c.width(), foot,
             VerticalRamp(foot - height, Rgbf8(150, 100, 64), foot, Rgbf8(110, 72, 44)));
  c.FillRect(0, foot - height - 2, c.width(), foot - height, Solid(Rgbf8(200, 170, 110)));
  for (float x = 10; x < c.width(); x += 40) {
    const bool blue = static_cast<int>(x / 40) % 2 == 0;
    c.FillRect(x, foot - height + 3, x + 24, foot - 3,
               Solid(blue ? Rgbf8(60, 90, 150) : Rgbf8(170, 60, 50)));
    c.FillCircle({x + 12, foot - height / 2}, 2.5f, Solid(Rgbf8(240, 210, 110)));
  }
  c.FillRect(0, foot - 1, c.width(), foot + 1, Solid(Rgbf8(70, 46, 30)));
}

}  // namespace

void PaintCrowdStands(Canvas& c, float top, float bottom, unsigned seed) {
  const float wall_foot = bottom;
  const float stands_bottom = wall_foot - 13;
  // Rows grow towards the floor; the heights are shares of the whole.
  constexpr int kRows = 7;
  float shares = 0;
  // The seven shares run from 0.6 to 1 and add up to 5.6. The product 0.4f * row is formed first,
  // so the division is not an integer one.
  for (int row = 0; row < kRows; ++row) shares += 0.6f + 0.4f * row / (kRows - 1);
  // Dividing by the sum makes the tiers fill the height exactly: 59 pixels give a unit of about
  // 10.5, so the top tier is 6.3 high and the lowest 10.5.
  const float unit = (stands_bottom - top) / shares;
  c.FillRect(0, top, c.width(), stands_bottom, Solid(Rgbf8(92, 80, 70)));
  float y = top;
  for (int row = 0; row < kRows; ++row) {
    const float scale = 0.6f + 0.4f * row / (kRows - 1);
    const float next = y + unit * scale;
    PaintTier(c, y, next, scale, row, seed);
    y = next;
  }
  PaintAisles(c, top, stands_bottom);
  PaintAwning(c, top, seed);
  PaintArenaWall(c, wall_foot);
}

void PaintArenaBanners(Canvas& c, float foot_y, unsigned seed) {
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? 14 : c.width() - 14.0f;
    const float top = foot_y - 120;
    c.FillRect(x - 2, top, x + 2, foot_y, Solid(Rgbf8(96, 66, 42)));
    c.FillCircle({x, top}, 3, Solid(Rgbf8(230, 196, 90)));
    const Rgbf cloth = side == 0 ? Rgbf8(176, 48, 44) : Rgbf8(60, 90, 150);
    // Mirrors the cloth, so both banners fly towards the middle.
    const float dir = side == 0 ? 1.0f : -1.0f;
    const float wave = Hash01(side, 1, seed) * 3;
    c.FillPolygon({{x, top + 4},
                   {x + dir * 26, top + 6 + wave},
                   {x + dir * 24, top + 30 + wave},
                   {x + dir * 13, top + 24},
                   {x, top + 34}},
                  Solid(cloth));
    c.FillCircle({x + dir * 12, top + 16}, 4, Solid(Rgbf8(240, 214, 120)));
  }
}

}  // namespace kv::datagen
