/*
 * Draws the numbered backdrop pictures from a catalogue of short recipes. A Scene names a sky, a
 * far country, a ground, a water and a list of things standing about; PaintScene turns it into a
 * SceneView and paints the layers from back to front. The open water must come before the ground,
 * because its result tells later layers where the ground starts. Scatter comes from hashes of the
 * scene's seed, an index and a channel number, so a picture does not depend on which others were
 * drawn before it. The numbers are split by parity into two jobs that read the same catalogue.
 */
#include "backdrops.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "arena_stands.h"
#include "data_parts.h"
#include "paint_canvas.h"
#include "paint_noise.h"
#include "picture_output.h"
#include "scenery.h"

namespace kv::datagen {

namespace {

// The size as floats, so that shares of it keep their fractions; pixel bounds are cast back to int
// where a painter takes whole numbers.
constexpr float kW = kBackdropWidth, kH = kBackdropHeight;
constexpr float kPiF() {
  return 3.14159265f;
}
Rgbf kTrunkBrown() {
  return Rgbf8(110, 76, 48);
}

// Chooses the colours in SkyOf and the lights and clouds in PaintSkyLayer. Cave also brings the
// dark frame that PaintScene lays on last.
enum class Sky { Day, Bright, Overcast, Dusk, Night, Tropic, Arctic, Haze, Ash, Gloom, Cave };
// None and Sea have no painter of their own. A sea view gets its water from the Water value, so
// the catalogue pairs Far::Sea with Water::Sea or Water::Lake.
enum class Far {
  None,
  Hills,
  Mountains,
  SnowMountains,
  Sea,
  Dunes,
  Volcano,
  Treeline,
  PineLine,
  Mesas,
  Town,
  Ice,
  Stands
};
// Lake and Sea lie behind the ground and push its start down. River, Pool and Marsh are painted
// onto the finished ground. Under replaces ground and standing things altogether.
enum class Water { None, Lake, Sea, River, Pool, Marsh, Under };
// Besides colours and pattern, the ground steers other layers: Snow and Ice make the scene cold,
// and Sand turns the sea turquoise.
enum class Ground {
  Grass,
  Lush,
  Sand,
  Snow,
  Mud,
  Rock,
  Ash,
  Dirt,
  Tundra,
  Cave,
  Planks,
  Cobbles,
  Ice,
  Moss,
  Farm,
  Heath
};
// A new value needs a row in kMidPainters; without one it paints nothing and gives no error.
enum class Mid {
  Trees,
  Pines,
  SnowPines,
  Palms,
  Jungle,
  Mushrooms,
  Boulders,
  Cliff,
  Reeds,
  Ruins,
  Houses,
  Hedges,
  Graves,
  Fence,
  DeadTrees,
  Crystals,
  Stalactites,
  Cacti,
  Orchard,
  Mine,
  Jetty,
  Lighthouse,
  Castle,
  Warren,
  Flowers,
  Steam,
  Floes,
  Shells,
  Bats,
  Glow,
  Snowfall,
  Rain,
  Mist,
  FireGlow,
  Quarry,
  Hay,
  Lanterns,
  Vines,
  Banners
};

// The recipe for one picture. It holds no pixels and is only read while painting, so one recipe
// can be copied and varied.
struct Scene {
  Sky sky = Sky::Day;
  Far far = Far::Hills;
  Water water = Water::None;
  Ground ground = Ground::Grass;
  // Painted in the order listed, so a later entry covers an earlier one: put mist after the trees
  // it should veil.
  std::vector<Mid> mids;
  // A y coordinate counted from the top, so a smaller value leaves more room for the ground. The
  // catalogue uses 64 to 100.
  float horizon = 98;  // where the far layer meets the ground
  unsigned seed = 1;
  bool flip = false;  // the same country seen the other way round
  // Added to the sky's two gradient colours and the ground's near and far colours; the other
  // layers keep their own.
  Rgbf tint{};        // shifts the colours of a variation
};

// ---------------------------------------------------------------- palette

Rgbf Tinted(const Scene& s, Rgbf c) {
  // Channels run from 0 to 1, so the sum is clamped: 0.99 with a shift of 0.02 stays at 1 instead
  // of leaving the range.
  return {std::clamp(c.r + s.tint.r, 0.f, 1.f), std::clamp(c.g + s.tint.g, 0.f, 1.f),
          std::clamp(c.b + s.tint.b, 0.f, 1.f)};
}

// The gradient runs from top to horizon. The horizon colour is used again as the haze that far
// layers are mixed with, so changing it also changes the hills and mountains.
struct SkyColours {
  Rgbf top, horizon, cloud;
};

SkyColours SkyOf(Sky sky) {
  switch (sky) {
    case Sky::Day:
      return {Rgbf8(88, 150, 222), Rgbf8(196, 224, 242), Rgbf8(255, 255, 255)};
    case Sky::Bright:
      return {Rgbf8(60, 136, 232), Rgbf8(206, 234, 252), Rgbf8(255, 255, 255)};
    case Sky::Overcast:
      return {Rgbf8(130, 140, 152), Rgbf8(196, 200, 204), Rgbf8(220, 222, 226)};
    case Sky::Dusk:
      return {Rgbf8(58, 58, 120), Rgbf8(250, 172, 112), Rgbf8(250, 200, 180)};
    case Sky::Night:
      return {Rgbf8(10, 14, 40), Rgbf8(44, 54, 96), Rgbf8(80, 90, 130)};
    case Sky::Tropic:
      return {Rgbf8(30, 120, 220), Rgbf8(170, 232, 244), Rgbf8(255, 255, 255)};
    case Sky::Arctic:
      return {Rgbf8(140, 172, 206), Rgbf8(232, 240, 248), Rgbf8(246, 248, 252)};
    case Sky::Haze:
      return {Rgbf8(196, 170, 124), Rgbf8(252, 226, 170), Rgbf8(255, 244, 220)};
    case Sky::Ash:
      return {Rgbf8(60, 44, 46), Rgbf8(180, 104, 70), Rgbf8(120, 96, 92)};
    case Sky::Gloom:
      return {Rgbf8(34, 52, 50), Rgbf8(90, 116, 104), Rgbf8(120, 140, 130)};
    case Sky::Cave:
      return {Rgbf8(30, 26, 28), Rgbf8(62, 54, 52), Rgbf8(80, 70, 66)};
  }
  // Reached only by a value outside the enum. Leaving out a default label lets compilers warn when
  // a new sky has no case.
  return {};
}

// The colour far belongs to the start of the ground and near to the bottom edge. The third is used
// for ripples, joints, furrows and grass blades.
struct BackdropGroundColours {
  Rgbf near, far, detail;
};

BackdropGroundColours GroundOf(Ground g) {
  switch (g) {
    case Ground::Grass:
      return {Rgbf8(84, 150, 60), Rgbf8(130, 180, 90), Rgbf8(60, 120, 46)};
    case Ground::Lush:
      return {Rgbf8(70, 160, 64), Rgbf8(120, 196, 96), Rgbf8(50, 130, 50)};
    case Ground::Sand:
      return {Rgbf8(230, 206, 148), Rgbf8(244, 226, 176), Rgbf8(206, 180, 122)};
    case Ground::Snow:
      return {Rgbf8(226, 234, 246), Rgbf8(244, 248, 255), Rgbf8(190, 204, 226)};
    case Ground::Mud:
      return {Rgbf8(120, 100, 74), Rgbf8(150, 130, 100), Rgbf8(96, 78, 58)};
    case Ground::Rock:
      return {Rgbf8(130, 124, 116), Rgbf8(164, 158, 148), Rgbf8(98, 94, 88)};
    case Ground::Ash:
      return {Rgbf8(70, 62, 66), Rgbf8(104, 92, 92), Rgbf8(240, 110, 50)};
    case Ground::Dirt:
      return {Rgbf8(156, 120, 80), Rgbf8(186, 154, 110), Rgbf8(126, 96, 64)};
    case Ground::Tundra:
      return {Rgbf8(122, 134, 104), Rgbf8(158, 166, 140), Rgbf8(190, 186, 160)};
    case Ground::Cave:
      return {Rgbf8(70, 62, 60), Rgbf8(96, 86, 80), Rgbf8(50, 44, 44)};
    case Ground::Planks:
      return {Rgbf8(160, 112, 70), Rgbf8(186, 140, 94), Rgbf8(110, 76, 46)};
    case Ground::Cobbles:
      return {Rgbf8(150, 144, 134), Rgbf8(178, 172, 162), Rgbf8(110, 104, 98)};
    case Ground::Ice:
      return {Rgbf8(190, 220, 236), Rgbf8(220, 238, 248), Rgbf8(150, 190, 214)};
    case Ground::Moss:
      return {Rgbf8(52, 92, 70), Rgbf8(76, 116, 90), Rgbf8(36, 70, 54)};
    case Ground::Farm:
      return {Rgbf8(196, 170, 80), Rgbf8(220, 196, 110), Rgbf8(150, 120, 60)};
    case Ground::Heath:
      return {Rgbf8(120, 120, 74), Rgbf8(150, 148, 96), Rgbf8(150, 96, 140)};
  }
  return {};
}

// ---------------------------------------------------------------- pieces

float SceneHash01(const Scene& s, int i, int k) {
  // The channel k separates the uses of one index. Give x, y and size different channels, or items
  // line up along a diagonal; a reused channel repeats the same scatter in another layer.
  return Hash01(i, k, s.seed);
}

// A range of peaks: ridged noise gives sharp summits and soft valleys.
void PaintMountains(Canvas& c, float base, float height, Rgbf rock, bool snow, unsigned seed) {
  // Broad shapes from the first octave, sharp summits from the rest.
  auto broad = [&](float x) { return ValueNoise(x / 110, 0.5f, seed); };
  // Height of the skyline as a share. The broad wave enters with weight 0.9 and three finer
  // octaves with 0.5, 0.225 and about 0.1; dividing by their sum keeps the mix in the range of the
  // noise.
  auto ridge = [&](float x) {
    float sum = broad(x) * 0.9f, amp = 0.5f, total = 0.9f, f = 1.0f / 55;
    for (int o = 1; o < 4; ++o) {
      // Folds the noise so that it peaks where it passes 0.5, which gives a crease instead of a
      // round top. A noise of 0.5 yields 1, and 0.25 yields 0.5, squared to 0.25.
      const float n = 1 - std::abs(2 * ValueNoise(x * f, 0.5f + o * 3.1f, seed + o) - 1);
      sum += n * n * amp;
      total += amp;
      amp *= 0.45f;
      f *= 2.2f;
    }
    const float r = sum / total;
    // Squaring presses low ground down and leaves summits standing: 0.5 becomes 0.35, while 0.9
    // becomes about 1.13.
    return r * r * 1.4f;
  };
  std::vector<Point> outline;
  // Starts and ends 20 pixels outside the picture, so the polygon's upright sides are not seen. A
  // ridge of 0.35 with a height of 62 puts the skyline about 28 above the base.
  for (float x = -20; x <= kW + 20; x += 2)
    outline.push_back({x, base - height * (0.12f + ridge(x) * 0.95f)});
  std::vector<Point> poly = outline;
  // Closes the shape 2 pixels below the base, under the edge of whatever is painted next.
  poly.push_back({kW + 20, base + 2});
  poly.push_back({-20, base + 2});
  c.FillPolygon(poly, VerticalRamp(base - height, Mix(rock, Rgbf8(230, 236, 244), 0.18f), base,
                                   Scale(rock, 0.88f)));
  // Per column: the summit line and whether the face there is turned from
  // the light (the ridge falls to the right).
  std::vector<float> top(static_cast<std::size_t>(kW)), line(top.size());
  std::vector<bool> shaded(top.size());
  // Sampled once per column at the pixel's centre, so the shading below looks values up instead of
  // working the noise out for each pixel.
  for (std::size_t i = 0; i < top.size(); ++i) {
    const float x = static_cast<float>(i) + 0.5f;
    // Must stay the same formula as the outline's. If they differ, shade and snow spill into the
    // sky or stop short of the summit.
    top[i] = base - height * (0.12f + ridge(x) * 0.95f);
    // The snow reaches down to between 72% and 80% of the height, uneven because of a short wave
    // of noise.
    line[i] = base - height * (0.72f + 0.08f * ValueNoise(x / 9, 7, seed));
    // Compares the height on both sides of the column; a negative sum means falling to the right.
    // The fine ridge counts for only 0.3, so small creases seldom overrule the side of the whole
    // mountain.
    shaded[i] = broad(x + 6) - broad(x - 6) + (ridge(x + 3) - ridge(x - 3)) * 0.3f < 0;
  }
  // Clamps to a valid index at both ends; a negative x would otherwise convert to a meaningless
  // unsigned value.
  auto column = [&](float x) {
    return std::min(top.size() - 1, static_cast<std::size_t>(std::max(0.0f, x)));
  };
  // The first function gives the coverage and the last argument the colour. Zero above the summit
  // line leaves the sky untouched, and 0.3 lets the rock's gradient show through the shade.
  c.Shade(
      0, static_cast<int>(base - height * 1.2f), static_cast<int>(kW) - 1, static_cast<int>(base),
      [&](float x, float y) { return y >= top[column(x)] && shaded[column(x)] ? 0.3f : 0.0f; },
      Solid(Scale(rock, 0.6f)));
  if (snow)
    c.Shade(
        0, static_cast<int>(base - height * 1.2f), static_cast<int>(kW) - 1, static_cast<int>(base),
        [&](float x, float y) {
          // Snow lies between the summit and the snow line. Where the summit is lower than that
          // line no y fits both tests, so low peaks stay bare.
          const std::size_t i = column(x);
          return y >= top[i] && y < line[i] ? 1.0f : 0.0f;
        },
        [&](float x, float) {
          return shaded[column(x)] ? Rgbf8(206, 216, 232) : Rgbf8(248, 250, 255);
        });
}

void PaintPalm(Canvas& c, Point foot, float size, float lean) {
  std::vector<Point> trunk;
  for (int i = 0; i <= 8; ++i) {
    const float t = i / 8.0f;
    // The square of t keeps the foot upright and bends the trunk more towards the crown. With size
    // 120 and lean 0.4 the top ends 24 pixels to the side.
    trunk.push_back({foot.x + lean * size * 0.5f * t * t, foot.y - size * t});
  }
  c.Stroke(trunk, size * 0.045f, Solid(Rgbf8(140, 100, 60)));
  // Marks every other trunk point with a short ring, skipping the foot.
  for (std::size_t i = 1; i < trunk.size(); i += 2)
    c.StrokeLine({trunk[i].x - size * 0.04f, trunk[i].y}, {trunk[i].x + size * 0.04f, trunk[i].y},
                 0.6f, Solid(Rgbf8(110, 76, 44)));
  const Point top = trunk.back();
  for (int f = 0; f < 7; ++f) {
    // Seven fronds fan out from 0.05 to 0.95 of a half turn. The angle is negative because y grows
    // downwards.
    const float a = -kPiF() * (0.05f + f * 0.15f);
    // The added 0.18 makes the outer fronds hang: their tips end about 0.15 of the size below the
    // crown, while the middle one ends slightly above it.
    const Point tip{top.x + std::cos(a) * size * 0.45f,
                    top.y + std::sin(a) * size * 0.2f + size * 0.18f};
    // The bend lies above the higher of the two ends, so a hanging frond rises first and then
    // falls.
    const Point mid{(top.x + tip.x) / 2, std::min(top.y, tip.y) - size * 0.06f};
    c.Stroke(SmoothCurve({top, mid, tip}), size * 0.035f,
             Solid(Mix(Rgbf8(40, 130, 60), Rgbf8(90, 170, 70), f / 7.0f)));
  }
  // Drawn last to cover the point where the fronds meet.
  c.FillCircle({top.x, top.y + 2}, size * 0.035f, Solid(Rgbf8(120, 84, 40)));
}

void PaintMushroom(Canvas& c, Point foot, float size, Rgbf cap, bool glow) {
  c.FillRect(foot.x - size * 0.08f, foot.y - size * 0.6f, foot.x + size * 0.08f, foot.y,
             Solid(Rgbf8(226, 220, 200)));
  // The glow goes between stem and cap, so it brightens the stem but does not wash out the cap.
  if (glow) c.Glow({foot.x, foot.y - size * 0.65f}, size * 0.9f, Scale(cap, 0.5f), 0.6f);
  c.FillEllipse({foot.x, foot.y - size * 0.62f}, size * 0.4f, size * 0.22f,
                VerticalRamp(foot.y - size * 0.84f, Mix(cap, Rgbf8(255, 255, 255), 0.3f),
                             foot.y - size * 0.5f, Scale(cap, 0.7f)));
  // Four spots from 0.25 left to 0.26 right of the middle, every second one a little lower.
  for (int i = 0; i < 4; ++i)
    c.FillCircle(
        {foot.x - size * 0.25f + i * size * 0.17f, foot.y - size * (0.7f - (i % 2) * 0.06f)},
        size * 0.035f, Solid(Rgbf8(255, 250, 230)));
}

void PaintBoulder(Canvas& c, Point foot, float size, Rgbf rock) {
  // The ellipse reaches 0.07 of the size below the foot, so the stone looks sunk into the ground.
  // The highlight sits at the upper left, which agrees with the mountains shaded on their right.
  c.FillEllipse({foot.x, foot.y - size * 0.35f}, size * 0.62f, size * 0.42f,
                RadialRamp({foot.x - size * 0.2f, foot.y - size * 0.55f}, size * 0.8f,
                           Mix(rock, Rgbf8(255, 250, 240), 0.25f), Scale(rock, 0.7f)));
}

// x0 is the picture's edge and x1 the broken face. x1 may be the smaller one, which makes a cliff
// on the right side.
void PaintCliff(Canvas& c, float x0, float x1, float top, float bottom, Rgbf rock, unsigned seed) {
  std::vector<Point> face;
  // Builds the face from top to bottom in steps of 6, each point moved by up to 10 pixels either
  // way; the two points pushed afterwards close the shape along x0.
  for (float y = top; y <= bottom; y += 6)
    face.push_back({x1 + (FractalNoise(y / 20, 1, 2, seed) - 0.5f) * 20, y});
  face.push_back({x0, bottom});
  face.push_back({x0, top});
  c.FillPolygon(face, [&](float x, float y) {
    const float n = FractalNoise(x / 9, y / 14, 3, seed + 3);
    return Mix(Scale(rock, 0.72f), Mix(rock, Rgbf8(255, 250, 240), 0.15f), n);
  });
  // Six slightly sloping cracks, centred in equal bands of the height, so they spread with the
  // cliff's size.
  for (int i = 0; i < 6; ++i) {
    const float y = top + (bottom - top) * (i + 0.5f) / 6;
    c.StrokeLine({x0, y}, {x1 - 6, y + 3}, 0.7f, Solid(Scale(rock, 0.55f)), 0.6f);
  }
}

void PaintHouseSide(Canvas& c, Point foot, float size, Rgbf wall, Rgbf roof) {
  PaintHouse(c, foot, size, size * 0.9f, wall, roof, false);
}

void PaintRuin(Canvas& c, Point foot, float size, unsigned seed) {
  const Rgbf stone = Rgbf8(176, 170, 156);
  for (int i = 0; i < 3; ++i) {
    // Three columns broken off at different heights, 0.45 to 0.95 of the size. Only the heights
    // depend on the seed; the spacing is fixed.
    const float x = foot.x + (i - 1) * size * 0.35f, h = size * (0.45f + Hash01(i, 1, seed) * 0.5f);
    c.FillRect(x - size * 0.08f, foot.y - h, x + size * 0.08f, foot.y,
               VerticalRamp(foot.y - h, Mix(stone, Rgbf8(255, 255, 255), 0.2f), foot.y,
                            Scale(stone, 0.75f)));
    // The joints are 6 pixels apart whatever the size, so a small distant ruin shows fewer of
    // them.
    for (float y = foot.y - h + 5; y < foot.y; y += 6)
      c.StrokeLine({x - size * 0.08f, y}, {x + size * 0.08f, y}, 0.5f, Solid(Scale(stone, 0.6f)));
    c.FillRect(x - size * 0.11f, foot.y - h - 2, x + size * 0.11f, foot.y - h + 1,
               Solid(Scale(stone, 0.9f)));
  }
  // The slab follows the columns and hides their lower ends.
  c.FillRect(foot.x - size * 0.5f, foot.y - size * 0.12f, foot.x + size * 0.5f, foot.y,
             Solid(Scale(stone, 0.8f)));
  c.FillEllipse({foot.x + size * 0.1f, foot.y - size * 0.35f}, size * 0.15f, size * 0.05f,
                Solid(Rgbf8(70, 130, 60)), 0.7f);
}

// One tapering body serves two buildings: striped makes a lighthouse with lamp and roof, otherwise
// battlements and a window. The height leaves out the top: the lighthouse reaches 1.3 times as
// high.
void PaintTower(Canvas& c, Point foot, float height, bool striped) {
  const float w = height * 0.18f;
  c.FillPolygon({{foot.x - w, foot.y},
                 {foot.x + w, foot.y},
                 {foot.x + w * 0.7f, foot.y - height},
                 {foot.x - w * 0.7f, foot.y - height}},
                [&](float, float y) {
                  if (!striped) return Rgbf8(150, 144, 136);
                  // Counts sixths of the height upwards from the foot and paints the odd ones red.
                  // At height 50 a band is about 8.3 high, so 10 pixels up lies in band 1, which
                  // is red.
                  return static_cast<int>((foot.y - y) / (height / 6)) % 2 ? Rgbf8(220, 60, 60)
                                                                           : Rgbf8(246, 244, 236);
                });
  if (striped) {
    // Lamp room first, then the glow over it, then the roof, which therefore stays dark against
    // the light.
    c.FillRect(foot.x - w * 0.6f, foot.y - height - height * 0.14f, foot.x + w * 0.6f,
               foot.y - height, Solid(Rgbf8(250, 230, 150)));
    c.Glow({foot.x, foot.y - height - height * 0.07f}, height * 0.4f, Rgbf8(250, 230, 150), 0.6f);
    c.FillPolygon({{foot.x - w * 0.8f, foot.y - height - height * 0.14f},
                   {foot.x, foot.y - height * 1.3f},
                   {foot.x + w * 0.8f, foot.y - height - height * 0.14f}},
                  Solid(Rgbf8(60, 60, 70)));
  } else {
    // Three merlons, each 0.36 w wide at a spacing of 0.5 w, which leaves gaps of 0.14 w. At
    // height 90 the gaps are a little over 2 pixels.
    for (int i = -1; i <= 1; ++i)
      c.FillRect(foot.x + i * w * 0.5f - w * 0.18f, foot.y - height - 5,
                 foot.x + i * w * 0.5f + w * 0.18f, foot.y - height, Solid(Rgbf8(150, 144, 136)));
    c.FillRect(foot.x - 2, foot.y - height * 0.6f, foot.x + 2, foot.y - height * 0.5f,
               Solid(Rgbf8(40, 36, 40)));
  }
}

void PaintReeds(Canvas& c, float x0, float x1, float y, int count, unsigned seed) {
  for (int i = 0; i < count; ++i) {
    // The reeds share one foot line and stand 14 to 30 high, in pixels, so they suit the
    // foreground.
    const float x = x0 + Hash01(i, 1, seed) * (x1 - x0), h = 14 + Hash01(i, 2, seed) * 16;
    const float lean = (Hash01(i, 3, seed) - 0.5f) * 6;
    c.Stroke({{x, y}, {x + lean * 0.5f, y - h * 0.5f}, {x + lean, y - h}}, 0.8f,
             Solid(Rgbf8(90, 130, 60)));
    // Every third reed carries a seed head, placed on its leaning tip: 6 of 18.
    if (i % 3 == 0) c.FillEllipse({x + lean, y - h - 2}, 1.3f, 3.2f, Solid(Rgbf8(110, 74, 44)));
  }
}

void PaintCrystals(Canvas& c, Point foot, float size, Rgbf colour) {
  // The glow comes first, so the crystals stand sharp in front of it.
  c.Glow({foot.x, foot.y - size * 0.5f}, size * 1.4f, Scale(colour, 0.6f), 0.7f);
  for (int i = -2; i <= 2; ++i) {
    // Five crystals, tallest in the middle and leaning outwards. At size 60 they are 60, about 47
    // and about 34 high from the middle to either side.
    const float h = size * (1 - std::abs(i) * 0.22f), x = foot.x + i * size * 0.18f,
                lean = i * size * 0.08f;
    c.FillPolygon({{x - size * 0.08f, foot.y},
                   {x + size * 0.08f, foot.y},
                   {x + lean + size * 0.03f, foot.y - h},
                   {x + lean - size * 0.03f, foot.y - h}},
                  VerticalRamp(foot.y - h, Mix(colour, Rgbf8(255, 255, 255), 0.5f), foot.y,
                               Scale(colour, 0.7f)));
  }
}

void PaintDeadTree(Canvas& c, Point foot, float size, Rgbf colour, unsigned seed) {
  c.StrokeLine(foot, {foot.x, foot.y - size}, size * 0.04f, Solid(colour));
  for (int i = 0; i < 5; ++i) {
    // Branches leave the trunk from 0.45 to 0.89 of the height and change sides, starting on the
    // left.
    const float y = foot.y - size * (0.45f + i * 0.11f), dir = i % 2 ? 1.0f : -1.0f;
    // Higher branches are shorter, from 0.35 down to 0.19 of the size, each varied by up to a
    // fifth.
    const float len = size * (0.35f - i * 0.04f) * (0.8f + Hash01(i, 1, seed) * 0.4f);
    c.Stroke({{foot.x, y},
              {foot.x + dir * len * 0.6f, y - len * 0.3f},
              {foot.x + dir * len, y - len * 0.6f}},
             size * 0.018f, Solid(colour));
  }
}

// ---------------------------------------------------------------- painting

// What every layer of a scene reads: the scene, its colours, and where its
// horizon, its ground and its nearest row lie.
struct SceneView {
  // A reference, so the Scene must outlive the view. PaintScene keeps both within one call.
  const Scene& scene;
  SkyColours sky;
  BackdropGroundColours ground;
  Rgbf haze;  // the colour far things fade into
  // The horizon's y, which far layers stand on. Layers on the ground use ground_top instead, since
  // open water may lie between the two.
  float hz;
  // True for Snow and Ice only; Tundra does not count. It changes the sea's colour and the
  // crystals'.
  bool cold;
  // Stays 0 until PaintScene stores the result of PaintOpenWater, so the sky and far layers must
  // not read it.
  float ground_top = 0;  // below the open water, if any
  // The foot line of the nearest things. Painters that add 4 stand them right on the bottom edge.
  float near = kH - 4;

  // Where the i-th thing standing near the left or right edge goes, mirrored
  // when the scene is flipped.
  float SideX(int i, bool left) const {
    // Places the thing 6 to 56 pixels from its edge. With a hash of 0.5 the left side gives 31,
    // and a flipped scene kW - 31. The painters use index 1 on the left and 2 on the right, so two
    // kinds in one scene share the same spots.
    const float x =
        left ? 6 + SceneHash01(scene, i, 30) * 50 : kW - 6 - SceneHash01(scene, i, 31) * 50;
    return scene.flip ? kW - x : x;
  }
};

Rgbf SeaColour(const Scene& s) {
  // Shared by the open water and the view down to the bottom, so both show the same sea. Sand is
  // enough for turquoise, even under a dusky sky.
  return s.sky == Sky::Tropic || s.ground == Ground::Sand ? Rgbf8(50, 150, 190)
                                                          : Rgbf8(50, 110, 170);
}

// The sky, its lights and its clouds.
void PaintSkyLayer(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const SkyColours& sky = v.sky;
  // Runs 2 pixels past the horizon, so rounding leaves no gap above the next layer.
  PaintSky(c, 0, static_cast<int>(hz) + 2, Tinted(s, sky.top), Tinted(s, sky.horizon));
  if (s.sky == Sky::Night) {
    // Stars stop at 80% of the sky's height, clear of the far country.
    PaintStars(c, 0, 0, static_cast<int>(kW), static_cast<int>(hz * 0.8f), 70, s.seed);
    PaintMoon(c, {kW * (0.2f + SceneHash01(s, 1, 1) * 0.6f), 22}, 9, Rgbf8(240, 236, 210));
  } else if (s.sky == Sky::Dusk || s.sky == Sky::Haze) {
    // The low sun: the glow first and the disc on it. It stays at 70% of the width even in a
    // flipped scene.
    c.Glow({kW * 0.7f, hz - 8}, 70, s.sky == Sky::Haze ? Rgbf8(255, 230, 160) : Rgbf8(255, 160, 90),
           0.7f);
    c.FillCircle({kW * 0.7f, hz - 10}, 11,
                 Solid(s.sky == Sky::Haze ? Rgbf8(255, 250, 220) : Rgbf8(255, 200, 120)));
  } else if (s.sky == Sky::Cave) {
    // Rock in place of sky. The noise is weighted from 0.4 at the roof to 1 at the horizon, so the
    // roof is darkest.
    c.Shade(
        0, 0, static_cast<int>(kW) - 1, static_cast<int>(hz), [](float, float) { return 1.0f; },
        [&](float x, float y) {
          const float n = FractalNoise(x / 18, y / 10, 4, s.seed);
          return Mix(Rgbf8(34, 30, 32), Rgbf8(84, 74, 70), n * (0.4f + 0.6f * y / hz));
        });
  }
  // Night, Cave and Gloom go without clouds. The others differ in density, from 0.2 in Haze to 0.8
  // under an Overcast sky.
  if (s.sky != Sky::Night && s.sky != Sky::Cave && s.sky != Sky::Gloom) {
    const float density = s.sky == Sky::Overcast ? 0.8f
                          : s.sky == Sky::Ash    ? 0.7f
                          : s.sky == Sky::Haze   ? 0.2f
                                                 : 0.45f;
    PaintClouds(c, 0, 4, static_cast<int>(kW) - 1, static_cast<int>(hz * 0.6f), sky.cloud, density,
                50, s.seed + 7);
  }
}

void PaintFarHills(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const Rgbf haze = v.haze;
  // The farther range goes first, stands higher and takes more haze, 0.45 against 0.25, which
  // gives the depth. The different seed offsets keep the two from having the same shape.
  PaintHills(c, hz - 14, 10, 110, Solid(Mix(Rgbf8(110, 150, 120), haze, 0.45f)), s.seed + 1);
  PaintHills(c, hz - 4, 8, 80, Solid(Mix(Rgbf8(100, 150, 80), haze, 0.25f)), s.seed + 2);
}

void PaintFarMountains(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const Rgbf haze = v.haze;
  // Serves both mountain kinds; only the snow flag asks which one the scene wants.
  PaintMountains(c, hz, 62, Mix(Rgbf8(120, 116, 126), haze, 0.3f), s.far == Far::SnowMountains,
                 s.seed + 3);
}

void PaintFarDunes(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const Rgbf haze = v.haze;
  // As with the hills, the back row is hazier: 0.4 against 0.15 for the dunes in front.
  PaintHills(c, hz - 12, 12, 90, Solid(Mix(Rgbf8(230, 180, 110), haze, 0.4f)), s.seed + 4);
  PaintHills(c, hz - 2, 9, 60, Solid(Mix(Rgbf8(226, 170, 96), haze, 0.15f)), s.seed + 5);
}

void PaintFarVolcano(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  // A flipped scene moves the cone to the other side of the picture.
  const float vx = s.flip ? kW * 0.25f : kW * 0.72f;
  // The cone is 180 wide at the foot and 28 at the crater, 66 above the horizon. Glow, lava and
  // smoke below repeat these offsets.
  c.FillPolygon({{vx - 90, hz + 2}, {vx - 14, hz - 66}, {vx + 14, hz - 66}, {vx + 90, hz + 2}},
                VerticalRamp(hz - 66, Rgbf8(90, 64, 60), hz, Rgbf8(60, 46, 48)));
  c.Glow({vx, hz - 66}, 30, Rgbf8(255, 120, 40), 0.9f);
  c.Stroke({{vx - 4, hz - 64}, {vx - 10, hz - 40}, {vx - 6, hz - 20}}, 1.6f,
           Solid(Rgbf8(255, 130, 40)));
  // Six puffs, each 9 higher, about 6 further right and 3 wider in radius than the one before, so
  // the smoke drifts and spreads. The last has radius 23.
  for (int i = 0; i < 6; ++i)
    c.FillCircle({vx + i * 6 + SceneHash01(s, i, 3) * 8, hz - 76 - i * 9.0f}, 8 + i * 3.0f,
                 Solid(Rgbf8(80, 70, 72)), 0.75f);
}

void PaintFarTreeline(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const Rgbf haze = v.haze;
  const Rgbf dark =
      Mix(s.far == Far::PineLine ? Rgbf8(40, 80, 64) : Rgbf8(50, 96, 56), haze, 0.35f);
  for (float x = -6; x < kW + 6; x += s.far == Far::PineLine ? 7 : 9) {
    // Heights come from smooth noise over x instead of a hash for each tree, so the treetops rise
    // and fall in waves between 16 and 32.
    const float h = 16 + FractalNoise(x / 30, 2, 2, s.seed) * 16;
    if (s.far == Far::PineLine)
      c.FillPolygon({{x - 6, hz + 1}, {x, hz - h}, {x + 6, hz + 1}}, Solid(dark));
    else
      c.FillCircle({x, hz - h * 0.5f}, h * 0.55f, Solid(dark));
  }
  // A solid strip joins the trees at the foot, so the sky does not show through between them.
  c.FillRect(0, hz - 6, kW, hz + 2, Solid(dark));
}

void PaintFarMesas(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const Rgbf haze = v.haze;
  for (int i = 0; i < 3; ++i) {
    const float x = kW * (0.15f + i * 0.35f) + SceneHash01(s, i, 5) * 30,
                w = 30 + SceneHash01(s, i, 6) * 40, h = 24 + SceneHash01(s, i, 7) * 24;
    // The flat top is 70% as wide as the foot, which leaves steep sides.
    c.FillPolygon(
        {{x - w, hz + 1}, {x - w * 0.7f, hz - h}, {x + w * 0.7f, hz - h}, {x + w, hz + 1}},
        VerticalRamp(hz - h, Mix(Rgbf8(200, 110, 70), haze, 0.3f), hz,
                     Mix(Rgbf8(160, 80, 56), haze, 0.3f)));
  }
}

void PaintFarTown(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const Rgbf haze = v.haze;
  PaintHills(c, hz - 6, 6, 90, Solid(Mix(Rgbf8(100, 150, 80), haze, 0.3f)), s.seed + 6);
  // Five houses 26 apart around the middle, from 52 left to 52 right. Walls and roofs take 0.3
  // haze, like the hill behind them.
  for (int i = 0; i < 5; ++i)
    PaintHouseSide(c, {kW * 0.5f + (i - 2) * 26.0f, hz - 2}, 18,
                   Mix(Rgbf8(236, 226, 200), haze, 0.3f),
                   Mix(i % 2 ? Rgbf8(180, 70, 50) : Rgbf8(80, 100, 150), haze, 0.3f));
}

// The crowd arena: the stands rise from the floor's edge to the roof.
void PaintFarStands(Canvas& c, const SceneView& v) {
  // The awning and its pennants rise 23 above the given top, so 28 leaves them 5 pixels inside the
  // picture.
  PaintCrowdStands(c, 28, v.hz, v.scene.seed);
}

void PaintFarIce(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  for (int i = 0; i < 4; ++i) {
    const float x = kW * (0.1f + i * 0.27f) + SceneHash01(s, i, 8) * 20,
                w = 16 + SceneHash01(s, i, 9) * 24, h = 8 + SceneHash01(s, i, 10) * 18;
    // The right shoulder is lower than the left, so the bergs look broken and not like roofs.
    c.FillPolygon(
        {{x - w, hz + 1}, {x - w * 0.3f, hz - h}, {x + w * 0.4f, hz - h * 0.8f}, {x + w, hz + 1}},
        VerticalRamp(hz - h, Rgbf8(244, 250, 255), hz, Rgbf8(170, 210, 232)));
  }
}

// The far country, by kind; a kind without a painter leaves the sky to the
// horizon.
struct FarPainter {
  Far far;
  void (*paint)(Canvas& c, const SceneView& v);
};
// Several kinds may share a painter, which then looks at scene.far again to tell them apart, as
// the mountains and the two treelines do.
constexpr FarPainter kFarPainters[] = {
    {Far::Hills, PaintFarHills},
    {Far::Mountains, PaintFarMountains},
    {Far::SnowMountains, PaintFarMountains},
    {Far::Dunes, PaintFarDunes},
    {Far::Volcano, PaintFarVolcano},
    {Far::Treeline, PaintFarTreeline},
    {Far::PineLine, PaintFarTreeline},
    {Far::Mesas, PaintFarMesas},
    {Far::Town, PaintFarTown},
    {Far::Ice, PaintFarIce},
    {Far::Stands, PaintFarStands},
};

void PaintFarLayer(Canvas& c, const SceneView& v) {
  // Compares with every row and does not stop at a match, so a kind listed twice would be painted
  // twice.
  for (const FarPainter& painter : kFarPainters) {
    if (painter.far == v.scene.far) painter.paint(c, v);
  }
}

// Sea or lake between the far country and the ground; returns where the
// ground starts.
float PaintOpenWater(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const bool cold = v.cold;
  const Rgbf haze = v.haze;
  // Stays at the horizon for the kinds without open water, so their ground starts right there.
  float ground_top = hz;
  const Rgbf sea = SeaColour(s);
  const Rgbf cold_sea = Rgbf8(70, 110, 150);
  if (s.water == Water::Sea || s.water == Water::Lake) {
    // A fixed depth in pixels. With a horizon of 84 the ground starts at 118 behind a sea and at
    // 104 behind a lake.
    const float depth = s.water == Water::Sea ? 34 : 20;
    const Rgbf w = s.water == Water::Sea ? (cold ? cold_sea : sea) : Rgbf8(70, 130, 170);
    // Hazy at the horizon and full colour at the shore.
    c.FillRect(0, hz, kW, hz + depth, VerticalRamp(hz, Mix(w, haze, 0.45f), hz + depth, w));
    for (int i = 0; i < 30; ++i) {
      // Glints keep 2 pixels away from both shores. They lengthen towards the viewer, from about 6
      // to 6 + 0.3 for each pixel below the horizon, so 20 down makes 12.
      const float x = SceneHash01(s, i, 11) * kW, y = hz + 2 + SceneHash01(s, i, 12) * (depth - 4);
      c.StrokeLine({x, y}, {x + 6 + (y - hz) * 0.3f, y}, 0.5f, Solid(Rgbf8(220, 236, 246)), 0.6f);
    }
    ground_top = hz + depth;
  }
  return ground_top;
}

// Open water right down to the bottom: the view of a kibbix landed from a
// boat or a bank.
void PaintUnderwater(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  const Rgbf haze = v.haze;
  const Rgbf sea = SeaColour(s);
  // Open water right down to the bottom: the view of a kibbix landed
  // from a boat or a bank.
  c.FillRect(0, hz, kW, kH, VerticalRamp(hz, Mix(sea, haze, 0.4f), kH, Rgbf8(30, 80, 130)));
  for (int i = 0; i < 60; ++i) {
    // The product of two hashes is mostly small: two halves give 0.25. That crowds the glints near
    // the horizon, where distance would press them together.
    const float y = hz + 3 + SceneHash01(s, i, 11) * SceneHash01(s, i, 13) * (kH - hz - 4),
                x = SceneHash01(s, i, 12) * kW;
    // Length and, below, thickness grow with the distance from the horizon, so the nearest glints
    // look largest.
    const float len = 5 + (y - hz) * 0.35f;
    c.StrokeLine({x, y}, {x + len, y}, 0.5f + (y - hz) * 0.01f, Solid(Rgbf8(200, 226, 240)), 0.5f);
  }
  // A ring of ripples where the line went in.
  for (int r = 0; r < 3; ++r)
    c.Stroke(SmoothCurve({{160.0f - 40 - r * 16, 150.0f - r * 2},
                          {160, 140.0f - r * 5},
                          {160.0f + 40 + r * 16, 150.0f - r * 2}}),
             0.7f, Solid(Rgbf8(230, 244, 250)), 0.5f);
}

// The ground's own colours and pattern.
void PaintGroundLayer(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const BackdropGroundColours& g = v.ground;
  // Full coverage, so the ground hides whatever was painted below ground_top; details and ground
  // water must come later.
  c.Shade(
      0, static_cast<int>(ground_top), static_cast<int>(kW) - 1, static_cast<int>(kH) - 1,
      [](float, float) { return 1.0f; },
      [&](float x, float y) {
        const float t = (y - ground_top) / (kH - ground_top);
        const float n = FractalNoise(x / 24, y / 8, 3, s.seed + 20);
        // The factor 1.2 brings the full near colour at five sixths of the depth, and the clamp
        // holds it down to the bottom edge.
        Rgbf col = Mix(Tinted(s, g.far), Tinted(s, g.near), std::clamp(t * 1.2f, 0.0f, 1.0f));
        col = Mix(col, Scale(col, 0.86f), n);
        // Wind ripples: a wave running down the picture, bent by the noise so that the lines are
        // not straight. At most 18% of the detail colour is mixed in.
        if (s.ground == Ground::Sand)
          col = Mix(col, g.detail, (std::sin(y * 0.9f + n * 8) * 0.5f + 0.5f) * 0.18f);
        // Every ninth pixel row is a joint between planks.
        if (s.ground == Ground::Planks && static_cast<int>(y) % 9 == 0) col = g.detail;
        // Dividing by the depth makes the furrows spread towards the viewer: a pair is about 2.3
        // pixels wide at the top edge and about 12.3 wide 60 lower. The added 14 keeps the divisor
        // above zero.
        if (s.ground == Ground::Farm &&
            std::fmod(std::abs((x - kW / 2) / (y - ground_top + 14)) * 12, 2.0f) < 0.5f)
          col = Mix(col, g.detail, 0.6f);
        // Stones 11 wide in rows 7 high. Each row is moved by 5 against the one above, so the
        // upright joints do not line up.
        if (s.ground == Ground::Cobbles) {
          const float row = std::floor((y - ground_top) / 7);
          const float cx = std::fmod(x + row * 5, 11.0f);
          if (cx < 1 || std::fmod(y - ground_top, 7.0f) < 1) col = g.detail;
        }
        return col;
      });
}

// What lies scattered on the ground: embers, grass, heather, stones.
void PaintGroundDetails(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const BackdropGroundColours& g = v.ground;
  // Eight glowing cracks, the stroke first and its light over it.
  if (s.ground == Ground::Ash)
    for (int i = 0; i < 8; ++i) {
      const float x = SceneHash01(s, i, 14) * kW,
                  y = ground_top + 8 + SceneHash01(s, i, 15) * (kH - ground_top - 10);
      c.Stroke({{x, y}, {x + 10, y + 2}, {x + 16, y - 1}}, 0.9f, Solid(Rgbf8(250, 130, 50)));
      c.Glow({x + 8, y}, 10, Rgbf8(200, 60, 20), 0.4f);
    }
  if (s.ground == Ground::Grass || s.ground == Ground::Lush || s.ground == Ground::Tundra ||
      s.ground == Ground::Heath || s.ground == Ground::Moss)
    for (int row = 0; row < 5; ++row) {
      // Five rows from back to front. The values passed rise from 50 to 90 and from 3 to 9.4, so
      // the front row is the fullest.
      const float y = ground_top + 6 + row * (kH - ground_top) / 5;
      PaintGrass(c, 0, static_cast<int>(kW), y, g.detail, 50 + row * 10, s.seed + row,
                 3 + row * 1.6f);
    }
  // The blossom comes after the grass so that it shows on top. Both layers are painted on a heath.
  if (s.ground == Ground::Heath)
    for (int i = 0; i < 40; ++i)
      c.FillCircle({SceneHash01(s, i, 16) * kW,
                    ground_top + 4 + SceneHash01(s, i, 17) * (kH - ground_top - 4)},
                   1.2f, Solid(Rgbf8(170, 100, 160)));
  // Tundra gets these stones as well as the grass above. Their sizes run from 4 to 10.
  if (s.ground == Ground::Tundra || s.ground == Ground::Rock)
    for (int i = 0; i < 14; ++i)
      PaintBoulder(c,
                   {SceneHash01(s, i, 18) * kW,
                    ground_top + 6 + SceneHash01(s, i, 19) * (kH - ground_top - 6)},
                   4 + SceneHash01(s, i, 20) * 6, Rgbf8(150, 146, 140));
}

// A river or pools cut into the ground.
void PaintGroundWater(Canvas& c, const SceneView& v) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const BackdropGroundColours& g = v.ground;
  // The river widens from 16 at the ground's start to 80 at the bottom edge and drifts 70 towards
  // its own side of the picture, which keeps the middle dry.
  if (s.water == Water::River) {
    const float x0 = s.flip ? kW * 0.2f : kW * 0.8f;
    c.FillPolygon({{x0 - 8, ground_top},
                   {x0 + 8, ground_top},
                   {x0 + 70 * (s.flip ? -1 : 1) + 40, kH},
                   {x0 + 70 * (s.flip ? -1 : 1) - 40, kH}},
                  VerticalRamp(ground_top, Rgbf8(110, 160, 200), kH, Rgbf8(60, 120, 170)));
  }
  if (s.water == Water::Pool || s.water == Water::Marsh) {
    const int pools = s.water == Water::Marsh ? 4 : 1;
    for (int i = 0; i < pools; ++i) {
      // A single pool lies to one side and changes sides with the flip. Marsh pools are spread
      // over the whole width and do not.
      const float x = pools == 1 ? (s.flip ? kW * 0.22f : kW * 0.78f)
                                 : kW * (0.1f + i * 0.27f) + SceneHash01(s, i, 21) * 20;
      // Each radius is in pixels, 44 for the pool and 22 to 36 for a marsh. The height is 0.22 of
      // it, which makes the circle look flat on the ground.
      const float y = ground_top + 12 + SceneHash01(s, i, 22) * 20,
                  rx = pools == 1 ? 44 : 22 + SceneHash01(s, i, 23) * 14;
      // A darker ellipse 2 pixels larger goes underneath and shows as the wet bank.
      c.FillEllipse({x, y}, rx + 2, rx * 0.22f + 2, Solid(Scale(g.near, 0.7f)));
      c.FillEllipse(
          {x, y}, rx, rx * 0.22f,
          VerticalRamp(y - rx * 0.22f, Rgbf8(140, 190, 210), y + rx * 0.22f, Rgbf8(70, 130, 160)));
    }
  }
}

// The unnamed last parameter is there because the table calls all painters alike; only a painter
// serving several kinds needs it.
void PaintTreesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  // Small trees at the ground's far edge come first, so the two large ones below can stand in
  // front of them.
  for (int i = 0; i < 3; ++i)
    PaintTree(c, {kW * (0.1f + i * 0.4f) + SceneHash01(s, i, 40) * 30, ground_top + 2}, 26,
              kTrunkBrown(), Rgbf8(80, 140, 70), s.seed + i);
  PaintTree(c, {side_x(1, true), near + 4}, 130, kTrunkBrown(), Rgbf8(70, 140, 60), s.seed + 10);
  PaintTree(c, {side_x(2, false) + (s.flip ? -10 : 10), near + 6}, 110, kTrunkBrown(),
            Rgbf8(90, 150, 70), s.seed + 11);
}

// Serves Pines and SnowPines: the trees are the same, and m decides about the snow laid on them.
void PaintPinesLayer(Canvas& c, const SceneView& v, Mid m) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  const Rgbf pine = Rgbf8(40, 100, 70);
  for (int i = 0; i < 6; ++i)
    PaintPine(c, {kW * (i / 6.0f) + SceneHash01(s, i, 41) * 30, ground_top + 2},
              30 + SceneHash01(s, i, 42) * 10, pine);
  PaintPine(c, {side_x(1, true), near + 4}, 120, pine);
  PaintPine(c, {side_x(2, false), near + 4}, 100, pine);
  if (m == Mid::SnowPines)
    for (int i = 0; i < 40; ++i) {
      // Patches stay within 70 pixels of the sides, where the large pines stand, and change sides
      // with each index.
      const float x = s.flip ? kW - (SceneHash01(s, i, 43) * 70) : SceneHash01(s, i, 43) * 70;
      c.FillEllipse({i % 2 ? x : kW - x, near - 20 - SceneHash01(s, i, 44) * 90}, 5, 2,
                    Solid(Rgbf8(246, 250, 255)));
    }
}

void PaintPalmsLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  // The lean changes sign with the flip because SideX swaps the sides. The large palms therefore
  // bend towards the middle in both cases.
  PaintPalm(c, {side_x(1, true), near + 4}, 120, s.flip ? -0.4f : 0.4f);
  PaintPalm(c, {side_x(2, false), near + 2}, 100, s.flip ? 0.4f : -0.4f);
  PaintPalm(c, {kW * 0.45f + SceneHash01(s, 3, 45) * 40, ground_top + 4}, 34, 0.3f);
}

void PaintJungleLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  // Broad pointed leaves crowd in from both sides and from above.
  auto leaf = [&](Point base, float angle, float len, Rgbf colour) {
    // Direction of the leaf and its greatest half width, 0.26 of the length.
    const float ca = std::cos(angle), sa = std::sin(angle), w = len * 0.26f;
    std::vector<Point> outline;
    for (int k = 0; k <= 10; ++k) {
      // The sine is zero at both ends, which gives the points. The power 0.8 moves the widest
      // place to about 0.42 of the length, nearer the base.
      const float t = k / 10.0f, half = std::sin(kPiF() * std::pow(t, 0.8f)) * w;
      outline.push_back({base.x + ca * len * t - sa * half, base.y + sa * len * t + ca * half});
    }
    // Goes back along the other side from tip to base, so the outline closes without crossing
    // itself.
    for (int k = 10; k >= 0; --k) {
      const float t = k / 10.0f, half = std::sin(kPiF() * std::pow(t, 0.8f)) * w;
      outline.push_back({base.x + ca * len * t + sa * half, base.y + sa * len * t - ca * half});
    }
    c.FillPolygon(outline, Solid(colour));
    c.StrokeLine(base, {base.x + ca * len * 0.95f, base.y + sa * len * 0.95f}, 0.6f,
                 Solid(Scale(colour, 0.7f)));
  };
  for (int i = 0; i < 26; ++i) {
    const bool left = i % 2 == 0;
    const float y = SceneHash01(s, i, 47) * kH;
    // The base lies 6 pixels outside the picture, so the stalk end is hidden.
    const Point base{left ? -6.0f : kW + 6, y};
    // Leaves on the left point right and those on the right point left, each turned by up to 0.7
    // radians.
    const float angle = (left ? 0.0f : kPiF()) + (SceneHash01(s, i, 48) - 0.5f) * 1.4f;
    leaf(base, angle, 40 + SceneHash01(s, i, 49) * 40,
         Mix(Rgbf8(20, 90, 40), Rgbf8(70, 160, 60), SceneHash01(s, i, 50)));
  }
  // Leaves from above hang down: with y growing downwards, half of pi is straight down, and these
  // stay within 0.15 pi of it.
  for (int i = 0; i < 12; ++i)
    leaf({SceneHash01(s, i, 51) * kW, -4}, kPiF() * (0.35f + SceneHash01(s, i, 52) * 0.3f),
         24 + SceneHash01(s, i, 53) * 20,
         Mix(Rgbf8(20, 80, 36), Rgbf8(60, 140, 60), SceneHash01(s, i, 54)));
}

void PaintMushroomsLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  PaintMushroom(c, {side_x(1, true), near}, 90, Rgbf8(200, 80, 200), true);
  PaintMushroom(c, {side_x(2, false), near - 4}, 70, Rgbf8(90, 210, 200), true);
  // Five small ones at 10% to 90% of the width, as a row near the ground's far edge.
  for (int i = 0; i < 5; ++i)
    PaintMushroom(c, {kW * (0.1f + i * 0.2f), ground_top + 8 + SceneHash01(s, i, 51) * 8}, 18,
                  i % 2 ? Rgbf8(240, 200, 90) : Rgbf8(120, 230, 210), true);
}

void PaintBouldersLayer(Canvas& c, const SceneView& v, Mid) {
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  // Feet below the near line let the bottom edge cut off the lower part of the stones.
  PaintBoulder(c, {side_x(1, true), near + 6}, 70, Rgbf8(150, 144, 136));
  PaintBoulder(c, {side_x(2, false), near + 4}, 50, Rgbf8(140, 136, 130));
}

void PaintCliffLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  // The flipped call hands the right edge as x0 and an x1 that is 70 further in, so the broken
  // face looks to the middle on either side.
  if (s.flip)
    PaintCliff(c, kW, kW - 70, 10, kH, Rgbf8(150, 136, 120), s.seed);
  else
    PaintCliff(c, 0, 70, 10, kH, Rgbf8(150, 136, 120), s.seed);
}

void PaintReedsLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float near = v.near;
  // Reeds grow in the outer 70 pixels on each side only, so the middle stays open. The second seed
  // keeps the clumps from being copies.
  PaintReeds(c, 0, 70, near, 18, s.seed);
  PaintReeds(c, kW - 70, kW, near, 18, s.seed + 1);
}

void PaintRuinsLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  // A large ruin close by and a small one near the ground's far edge give the depth between them.
  PaintRuin(c, {side_x(1, true) + 10, near - 10}, 80, s.seed);
  PaintRuin(c, {kW * 0.6f, ground_top + 8}, 26, s.seed + 1);
}

void PaintHousesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  // Moved 16 further from the edge, towards the middle, so that less of the wall is cut off.
  PaintHouseSide(c, {side_x(1, true) + (s.flip ? -16 : 16), near - 6}, 70, Rgbf8(238, 226, 200),
                 Rgbf8(180, 70, 50));
  PaintHouseSide(c, {kW * 0.66f, ground_top + 10}, 30, Rgbf8(230, 220, 196), Rgbf8(80, 100, 150));
}

void PaintHedgesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  for (int i = 0; i < 2; ++i) {
    const float y = ground_top + 10 + i * 18.0f;
    // The circles overlap, being 18 or more wide at a spacing of 12. The second row is moved by
    // half a spacing to fill the dips of the first.
    for (float x = -10; x < kW + 10; x += 12)
      c.FillCircle({x + (i ? 6 : 0), y}, 9 + i * 2.0f,
                   Solid(Mix(Rgbf8(40, 100, 40), Rgbf8(70, 130, 56),
                             Hash01(static_cast<int>(x), i, s.seed))));
  }
}

void PaintGravesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  for (int i = 0; i < 7; ++i) {
    const float x = kW * (0.06f + i * 0.15f), y = ground_top + 14 + (i % 2) * 12.0f,
                h = 12 + (i % 3) * 3.0f;
    // Skips every second stone between x 90 and 230, so the middle stays fairly open.
    if (x > 90 && x < 230 && i % 2 == 0) continue;
    // A slab, a round head of the same colour, and a light strip on the left edge.
    c.FillRect(x - 5, y - h, x + 5, y, Solid(Rgbf8(170, 168, 160)));
    c.FillCircle({x, y - h}, 5, Solid(Rgbf8(170, 168, 160)));
    c.FillRect(x - 5, y - h, x - 3, y, Solid(Rgbf8(200, 198, 190)));
  }
  PaintDeadTree(c, {side_x(2, false), near + 2}, 110, Rgbf8(70, 56, 50), s.seed);
}

void PaintFenceLayer(Canvas& c, const SceneView& v, Mid) {
  const float ground_top = v.ground_top;
  // The posts go in before the two rails, which then run across the front of them.
  for (float x = 4; x < kW; x += 22) {
    c.FillRect(x - 2, ground_top + 2, x + 2, ground_top + 22, Solid(Rgbf8(140, 100, 60)));
  }
  c.FillRect(0, ground_top + 7, kW, ground_top + 10, Solid(Rgbf8(170, 126, 80)));
  c.FillRect(0, ground_top + 15, kW, ground_top + 18, Solid(Rgbf8(170, 126, 80)));
}

void PaintDeadTreesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  // The seed shapes only the branch lengths; the second tree gets another so that it is not a
  // small copy.
  PaintDeadTree(c, {side_x(1, true), near + 2}, 120, Rgbf8(60, 50, 46), s.seed);
  PaintDeadTree(c, {kW * 0.7f, ground_top + 6}, 36, Rgbf8(80, 70, 66), s.seed + 1);
}

void PaintCrystalsLayer(Canvas& c, const SceneView& v, Mid) {
  const float near = v.near;
  const bool cold = v.cold;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  // Ice or snow underfoot makes the crystals blue and violet, other ground orange and yellow.
  PaintCrystals(c, {side_x(1, true), near}, 60, cold ? Rgbf8(140, 220, 250) : Rgbf8(250, 140, 90));
  PaintCrystals(c, {side_x(2, false), near - 6}, 40,
                cold ? Rgbf8(180, 160, 250) : Rgbf8(250, 200, 90));
}

void PaintStalactitesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  for (int i = 0; i < 14; ++i) {
    // They hang from the top edge, 10 to 44 long, in no fixed spacing, so some overlap.
    const float x = SceneHash01(s, i, 52) * kW, len = 10 + SceneHash01(s, i, 53) * 34;
    c.FillPolygon({{x - 5, 0}, {x + 5, 0}, {x, len}},
                  VerticalRamp(0, Rgbf8(70, 62, 60), len, Rgbf8(120, 110, 100)));
  }
}

void PaintCactiLayer(Canvas& c, const SceneView& v, Mid) {
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  for (int i = 0; i < 2; ++i) {
    // The first stands on the left with 60, the second on the right with 80. The arm's heights are
    // shares of h, so it moves up with the taller plant.
    const float x = side_x(i + 1, i == 0), h = 60 + i * 20.0f;
    const Rgbf green = Rgbf8(70, 140, 80);
    c.FillRect(x - 6, near - h, x + 6, near, Solid(green));
    c.FillCircle({x, near - h}, 6, Solid(green));
    c.FillRect(x - 18, near - h * 0.6f, x - 12, near - h * 0.35f, Solid(green));
    c.FillRect(x - 18, near - h * 0.4f, x - 6, near - h * 0.34f, Solid(green));
    c.FillRect(x - 4, near - h, x - 2, near, Solid(Rgbf8(110, 180, 110)));
  }
}

void PaintOrchardLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 6; ++i) {
      // The front row is moved by 20, so its trees stand beside the back row's gaps. Sizes are 30
      // behind and 46 in front.
      const float x = kW * (i + 0.5f) / 6 + row * 20, y = ground_top + 10 + row * 20.0f;
      // Leaves the middle open in the front row; the small trees behind stay.
      if (row == 1 && x > 90 && x < 230) continue;
      PaintTree(c, {x, y}, 30 + row * 16.0f, kTrunkBrown(), Rgbf8(90, 150, 70),
                s.seed + i + row * 7);
      // Four fruits across the crown at 65% of the tree's size, so they follow the row's size.
      for (int k = 0; k < 4; ++k)
        c.FillCircle({x - 6 + k * 4, y - (30 + row * 16.0f) * 0.65f + (k % 2) * 3},
                     1.5f + row * 0.5f, Solid(Rgbf8(220, 50, 40)));
    }
}

void PaintMineLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const float x = s.flip ? kW - 60 : 60;
  c.FillEllipse({x, near - 20}, 40, 50, Solid(Rgbf8(130, 116, 100)));
  // The dark opening comes after the mound and before the beams, which cover its edges.
  c.FillRect(x - 22, near - 60, x + 22, near, Solid(Rgbf8(30, 24, 24)));
  c.FillRect(x - 26, near - 64, x + 26, near - 58, Solid(Rgbf8(120, 84, 50)));
  c.FillRect(x - 26, near - 60, x - 20, near, Solid(Rgbf8(120, 84, 50)));
  c.FillRect(x + 20, near - 60, x + 26, near, Solid(Rgbf8(120, 84, 50)));
  // The rails run from the mine to the middle of the ground's far edge and close from 10 apart to
  // 8, so they seem to lead away.
  c.StrokeLine({x - 40, near}, {kW * 0.5f, ground_top + 6}, 1.2f, Solid(Rgbf8(90, 80, 74)));
  c.StrokeLine({x - 30, near}, {kW * 0.5f + 8, ground_top + 6}, 1.2f, Solid(Rgbf8(90, 80, 74)));
}

void PaintJettyLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  for (int i = 0; i < 5; ++i) {
    const float x = s.flip ? 20 + i * 18.0f : kW - 20 - i * 18.0f;
    c.FillRect(x - 3, ground_top - 16, x + 3, ground_top + 10, Solid(Rgbf8(110, 76, 46)));
  }
  // The deck is drawn over the posts. It starts 2 above their tops, so no post sticks out.
  c.FillRect(s.flip ? 0 : kW - 110, ground_top - 18, s.flip ? 110 : kW, ground_top - 12,
             Solid(Rgbf8(170, 120, 74)));
}

void PaintLighthouseLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  // Stands on the horizon and not on ground_top, so with open water it rises from the far shore.
  PaintTower(c, {s.flip ? kW * 0.15f : kW * 0.85f, hz + 2}, 50, true);
}

void PaintCastleLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  PaintTower(c, {s.flip ? kW * 0.82f : kW * 0.18f, ground_top + 30}, 90, false);
  PaintRuin(c, {kW * 0.7f, ground_top + 10}, 40, s.seed + 3);
}

void PaintWarrenLayer(Canvas& c, const SceneView& v, Mid) {
  const float ground_top = v.ground_top;
  for (int i = 0; i < 5; ++i) {
    const float x = kW * (0.08f + i * 0.21f), y = ground_top + 14 + (i % 2) * 16.0f;
    // A mound with a hole in it; the hole is 1 lower so that more earth shows above it. Every
    // second one sits 16 nearer.
    c.FillEllipse({x, y}, 18, 7, Solid(Rgbf8(150, 116, 76)));
    c.FillEllipse({x, y + 1}, 7, 3, Solid(Rgbf8(40, 28, 20)));
  }
}

void PaintFlowersLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  for (int i = 0; i < 70; ++i) {
    const Rgbf colours[] = {Rgbf8(250, 250, 250), Rgbf8(250, 220, 80), Rgbf8(240, 110, 150),
                            Rgbf8(170, 130, 240)};
    const float y = ground_top + 4 + SceneHash01(s, i, 54) * (kH - ground_top - 4);
    // Nearer flowers are larger: the radius grows from 1 by 0.02 a pixel and reaches 2 at 50 below
    // the ground's start.
    c.FillCircle({SceneHash01(s, i, 55) * kW, y}, 1 + (y - ground_top) * 0.02f,
                 Solid(colours[i % 4]));
  }
}

void PaintSteamLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  for (int i = 0; i < 12; ++i)
    c.FillCircle(
        {kW * 0.2f + SceneHash01(s, i, 56) * kW * 0.6f, ground_top - SceneHash01(s, i, 57) * 40},
        10 + SceneHash01(s, i, 58) * 10, Solid(Rgbf8(240, 244, 248)), 0.25f);
}

void PaintFloesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  for (int i = 0; i < 6; ++i)
    c.FillEllipse({SceneHash01(s, i, 59) * kW, hz + 6 + SceneHash01(s, i, 60) * 20},
                  10 + SceneHash01(s, i, 61) * 14, 2.5f + SceneHash01(s, i, 62) * 3,
                  Solid(Rgbf8(240, 248, 252)));
}

void PaintShellsLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  for (int i = 0; i < 10; ++i)
    c.FillEllipse({SceneHash01(s, i, 63) * kW,
                   ground_top + 10 + SceneHash01(s, i, 64) * (kH - ground_top - 12)},
                  2.5f, 1.8f, Solid(i % 2 ? Rgbf8(250, 200, 190) : Rgbf8(250, 240, 226)));
}

void PaintBatsLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  for (int i = 0; i < 7; ++i) {
    const float x = SceneHash01(s, i, 65) * kW, y = 14 + SceneHash01(s, i, 66) * 40;
    // Wing tips, body and tail in one outline of six points, kept in the upper part of the
    // picture.
    c.FillPolygon({{x - 7, y - 2}, {x - 3, y}, {x, y - 1}, {x + 3, y}, {x + 7, y - 2}, {x, y + 3}},
                  Solid(Rgbf8(20, 16, 20)));
  }
}

void PaintGlowLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  for (int i = 0; i < 30; ++i)
    c.Glow({SceneHash01(s, i, 67) * kW, SceneHash01(s, i, 68) * kH}, 4 + SceneHash01(s, i, 69) * 6,
           Rgbf8(140, 250, 220), 0.5f);
}

void PaintSnowfallLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  for (int i = 0; i < 90; ++i)
    c.FillCircle({SceneHash01(s, i, 70) * kW, SceneHash01(s, i, 71) * kH},
                 0.6f + SceneHash01(s, i, 72), Solid(Rgbf8(255, 255, 255)), 0.85f);
}

void PaintRainLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  PaintRain(c, 0, 0, static_cast<int>(kW), static_cast<int>(kH), 110, s.seed, 0.5f);
}

void PaintMistLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float hz = v.hz;
  c.Shade(
      0, static_cast<int>(hz - 30), static_cast<int>(kW) - 1, static_cast<int>(hz + 30),
      [&](float x, float y) {
        // Densest on the horizon and fading to nothing 30 above and below. At 15 away the cover is
        // at most 0.225, broken up by the noise.
        return (1 - std::abs(y - hz) / 30) * 0.45f * FractalNoise(x / 40, y / 12, 3, s.seed + 80);
      },
      Solid(Rgbf8(230, 236, 240)));
}

void PaintFireGlowLayer(Canvas& c, const SceneView& v, Mid) {
  const float hz = v.hz;
  c.Shade(
      0, static_cast<int>(hz - 20), static_cast<int>(kW) - 1, static_cast<int>(kH) - 1,
      [&](float, float y) { return std::clamp((y - hz + 20) / 200, 0.0f, 0.25f); },
      Solid(Rgbf8(255, 100, 40)));
}

void PaintQuarryLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  c.FillPolygon(
      {{0, ground_top - 30}, {kW, ground_top - 40}, {kW, ground_top + 6}, {0, ground_top + 6}},
      [&](float x, float y) {
        // A ledge 2 high in every 12. The added 40 matches the highest corner of the face, so fmod
        // gets no negative value there.
        const bool ledge = std::fmod(y - ground_top + 40, 12.0f) < 2;
        return ledge ? Rgbf8(150, 140, 126)
                     : Mix(Rgbf8(200, 192, 176), Rgbf8(176, 168, 152),
                           FractalNoise(x / 10, y / 6, 2, s.seed));
      });
  PaintBoulder(c, {side_x(1, true), near}, 46, Rgbf8(200, 192, 176));
}

void PaintHayLayer(Canvas& c, const SceneView& v, Mid) {
  const float ground_top = v.ground_top;
  const float near = v.near;
  const auto side_x = [&v](int i, bool left) { return v.SideX(i, left); };
  for (int i = 0; i < 3; ++i) {
    // The first bale lies at the side, close by and large. The other two are small and far off, at
    // 65% and 85% of the width, and do not follow the flip.
    const float x = i == 0 ? side_x(1, true) : kW * (0.45f + i * 0.2f),
                y = i == 0 ? near - 10 : ground_top + 14;
    const float r = i == 0 ? 26 : 10;
    c.FillEllipse({x, y}, r * 1.2f, r,
                  VerticalRamp(y - r, Rgbf8(240, 214, 120), y + r, Rgbf8(190, 160, 80)));
  }
}

void PaintLanternsLayer(Canvas& c, const SceneView& v, Mid) {
  const float ground_top = v.ground_top;
  for (int i = 0; i < 4; ++i) {
    const float x = kW * (0.12f + i * 0.25f);
    c.StrokeLine({x, ground_top - 34}, {x, ground_top + 8}, 1, Solid(Rgbf8(60, 56, 60)));
    // The glow lies behind the lamp, so the lamp's disc stays bright and clear.
    c.Glow({x, ground_top - 36}, 12, Rgbf8(255, 220, 140), 0.7f);
    c.FillCircle({x, ground_top - 36}, 3, Solid(Rgbf8(255, 236, 170)));
  }
}

void PaintVinesLayer(Canvas& c, const SceneView& v, Mid) {
  const Scene& s = v.scene;
  for (int i = 0; i < 10; ++i) {
    const float x = SceneHash01(s, i, 73) * kW;
    c.Stroke(SmoothCurve({{x, 0},
                          {x + 6, 25 + SceneHash01(s, i, 74) * 20},
                          {x - 3, 50 + SceneHash01(s, i, 75) * 30}}),
             1.2f, Solid(Rgbf8(60, 120, 60)));
    // The leaves keep a straight column 12 apart while the stem curves, so they fall now left, now
    // right of it.
    for (int k = 0; k < 5; ++k)
      c.FillEllipse({x + 2, 10.0f + k * 12}, 3, 2, Solid(Rgbf8(80, 150, 70)));
  }
}

void PaintBannersLayer(Canvas& c, const SceneView& v, Mid) {
  // The near line plus 4 is the bottom edge, so the poles stand on it.
  PaintArenaBanners(c, v.near + 4, v.scene.seed);
}

// What stands on the ground, by kind.
struct MidPainter {
  Mid mid;
  // The kind is passed along because a scene may list several; the far painters can read their
  // single one from the scene.
  void (*paint)(Canvas& c, const SceneView& v, Mid m);
};
constexpr MidPainter kMidPainters[] = {
    {Mid::Trees, PaintTreesLayer},
    {Mid::Pines, PaintPinesLayer},
    {Mid::SnowPines, PaintPinesLayer},
    {Mid::Palms, PaintPalmsLayer},
    {Mid::Jungle, PaintJungleLayer},
    {Mid::Mushrooms, PaintMushroomsLayer},
    {Mid::Boulders, PaintBouldersLayer},
    {Mid::Cliff, PaintCliffLayer},
    {Mid::Reeds, PaintReedsLayer},
    {Mid::Ruins, PaintRuinsLayer},
    {Mid::Houses, PaintHousesLayer},
    {Mid::Hedges, PaintHedgesLayer},
    {Mid::Graves, PaintGravesLayer},
    {Mid::Fence, PaintFenceLayer},
    {Mid::DeadTrees, PaintDeadTreesLayer},
    {Mid::Crystals, PaintCrystalsLayer},
    {Mid::Stalactites, PaintStalactitesLayer},
    {Mid::Cacti, PaintCactiLayer},
    {Mid::Orchard, PaintOrchardLayer},
    {Mid::Mine, PaintMineLayer},
    {Mid::Jetty, PaintJettyLayer},
    {Mid::Lighthouse, PaintLighthouseLayer},
    {Mid::Castle, PaintCastleLayer},
    {Mid::Warren, PaintWarrenLayer},
    {Mid::Flowers, PaintFlowersLayer},
    {Mid::Steam, PaintSteamLayer},
    {Mid::Floes, PaintFloesLayer},
    {Mid::Shells, PaintShellsLayer},
    {Mid::Bats, PaintBatsLayer},
    {Mid::Glow, PaintGlowLayer},
    {Mid::Snowfall, PaintSnowfallLayer},
    {Mid::Rain, PaintRainLayer},
    {Mid::Mist, PaintMistLayer},
    {Mid::FireGlow, PaintFireGlowLayer},
    {Mid::Quarry, PaintQuarryLayer},
    {Mid::Hay, PaintHayLayer},
    {Mid::Lanterns, PaintLanternsLayer},
    {Mid::Vines, PaintVinesLayer},
    {Mid::Banners, PaintBannersLayer},
};

void PaintMidLayer(Canvas& c, const SceneView& v, Mid m) {
  // Looks through all rows like PaintFarLayer; a kind without a row is passed over.
  for (const MidPainter& painter : kMidPainters) {
    if (painter.mid == m) painter.paint(c, v, m);
  }
}

// The cave's mouth frames the view, darker towards the edges.
void PaintCaveMouth(Canvas& c) {
  c.Shade(
      0, 0, static_cast<int>(kW) - 1, static_cast<int>(kH) - 1,
      [&](float x, float y) {
        // Distances from a centre slightly below the middle, scaled so that dx is 1 at the side
        // edges.
        const float dx = (x - kW / 2) / (kW / 2), dy = (y - kH * 0.55f) / (kH * 0.7f);
        // Clear as long as the squared distance is below 0.55. Halfway down the side the cover is
        // about 0.54, and in the corners it reaches the limit of 0.85, so some of the rock still
        // shows.
        return std::clamp((dx * dx + dy * dy - 0.55f) * 1.2f, 0.0f, 0.85f);
      },
      Solid(Rgbf8(14, 10, 12)));
}

void PaintScene(Canvas& c, const Scene& s) {
  const SkyColours sky = SkyOf(s.sky);
  // Only ground_top is still missing here; the other fields are fixed for the whole picture.
  SceneView v{.scene = s,
              .sky = sky,
              .ground = GroundOf(s.ground),
              .haze = sky.horizon,
              .hz = s.horizon,
              .cold = s.ground == Ground::Snow || s.ground == Ground::Ice};
  PaintSkyLayer(c, v);
  PaintFarLayer(c, v);
  v.ground_top = PaintOpenWater(c, v);
  // Ends the picture early. PaintOpenWater has painted nothing for this kind, and ground, standing
  // things and cave frame are all left out.
  if (s.water == Water::Under) return PaintUnderwater(c, v);
  PaintGroundLayer(c, v);
  PaintGroundDetails(c, v);
  PaintGroundWater(c, v);
  // Back to front.
  for (Mid m : s.mids) PaintMidLayer(c, v, m);
  // Last of all, so the frame darkens the stalactites and crystals at the edges too.
  if (s.sky == Sky::Cave) PaintCaveMouth(c);
}

// ---------------------------------------------------------------- the catalogue

Scene S(Sky sky, Far far, Ground ground, std::initializer_list<Mid> mids, Water water = Water::None,
        float horizon = 98) {
  Scene s;
  // Seed, flip and tint keep their defaults here; Varied sets them afterwards.
  s.sky = sky, s.far = far, s.ground = ground, s.mids = mids, s.water = water, s.horizon = horizon;
  return s;
}

// Takes the scene by value, so the caller's recipe stays as it was and can be varied again.
Scene Varied(Scene s, unsigned seed, bool flip, Rgbf tint = {}) {
  s.seed = seed, s.flip = flip, s.tint = tint;
  return s;
}

const std::map<int, Scene>& SceneCatalogue() {
  using M = Mid;
  // Built on first use. C++ lets just one thread run this while others wait, which matters when
  // both halves start at once; afterwards the map is only read.
  static const std::map<int, Scene> scenes = [] {
    std::map<int, Scene> m;
    // Two numbers from one recipe: the second is flipped, slightly warmer and seeded differently.
    // Number 22 gets seed 374 and 23 gets 391; the gap of 17 keeps small offsets such as seed + 1
    // to seed + 11 from meeting.
    auto pair = [&](int a, int b, const Scene& s) {
      m[a] = Varied(s, static_cast<unsigned>(a) * 17u, false);
      m[b] = Varied(s, static_cast<unsigned>(b) * 17u, true, Rgbf{0.02f, 0.01f, -0.02f});
    };
    // A single scene is flipped when its number is odd, so 37 is and 36 is not. Assigning by index
    // means that a number entered twice keeps the later scene.
    auto one = [&](int a, const Scene& s) {
      m[a] = Varied(s, static_cast<unsigned>(a) * 17u, a % 2 == 1);
    };
    // The water a kibbix is landed from.
    m[0] = Varied(S(Sky::Day, Far::Hills, Ground::Grass, {}, Water::Under, 70), 3, false);
    // Temperate country.
    pair(22, 23, S(Sky::Day, Far::Hills, Ground::Grass, {M::Flowers, M::Trees}));
    pair(28, 29, S(Sky::Day, Far::Treeline, Ground::Lush, {M::Trees, M::Trees}));
    pair(39, 40, S(Sky::Day, Far::Treeline, Ground::Grass, {M::Trees, M::Reeds}, Water::Lake, 84));
    pair(17, 18, S(Sky::Day, Far::Mountains, Ground::Grass, {M::Boulders}));
    pair(41, 42,
         S(Sky::Bright, Far::Mountains, Ground::Grass, {M::Reeds, M::Boulders}, Water::Lake, 86));
    pair(43, 44, S(Sky::Day, Far::Hills, Ground::Lush, {M::Reeds, M::Flowers}, Water::River));
    one(37, S(Sky::Overcast, Far::Hills, Ground::Grass, {M::Ruins, M::DeadTrees}));
    one(36, S(Sky::Day, Far::Hills, Ground::Grass, {M::Hedges, M::Flowers}));
    pair(108, 109, S(Sky::Day, Far::Sea, Ground::Planks, {}, Water::Sea, 74));
    // Changes one of a pair after both were made: 108 becomes a rocky shore with a lighthouse, and
    // 109 keeps the bare planks. Such lines must follow the call that fills the number.
    m[108].mids = {M::Lighthouse};
    m[108].ground = Ground::Rock;
    one(103, S(Sky::Day, Far::Hills, Ground::Grass, {M::Orchard}));
    one(46, S(Sky::Day, Far::Hills, Ground::Rock, {M::Quarry}));
    pair(13, 14, S(Sky::Gloom, Far::Treeline, Ground::Moss, {M::Pines, M::Mist}));
    pair(32, 33, S(Sky::Overcast, Far::Mountains, Ground::Heath, {M::Boulders, M::Mist}));
    pair(5, 6,
         S(Sky::Overcast, Far::Treeline, Ground::Moss, {M::Reeds, M::DeadTrees, M::Mist},
           Water::Marsh));
    pair(24, 25, S(Sky::Gloom, Far::Treeline, Ground::Moss, {M::Mushrooms, M::Glow}));
    pair(66, 67, S(Sky::Night, Far::Treeline, Ground::Moss, {M::Mushrooms, M::Glow, M::Mist}));
    pair(2, 3, S(Sky::Bright, Far::Sea, Ground::Sand, {M::Shells}, Water::Sea, 84));
    pair(48, 49, S(Sky::Day, Far::Sea, Ground::Heath, {M::Cliff}, Water::Sea, 80));
    pair(7, 8, S(Sky::Day, Far::Hills, Ground::Grass, {M::Trees, M::Flowers}));
    pair(50, 51, S(Sky::Overcast, Far::Sea, Ground::Mud, {M::Reeds}, Water::Sea, 92));
    // The cold north.
    pair(52, 53, S(Sky::Arctic, Far::Mountains, Ground::Tundra, {}));
    pair(54, 55, S(Sky::Arctic, Far::Sea, Ground::Tundra, {M::Floes}, Water::Sea, 86));
    pair(58, 59, S(Sky::Arctic, Far::SnowMountains, Ground::Rock, {M::Boulders, M::Snowfall}));
    pair(56, 57, S(Sky::Arctic, Far::Hills, Ground::Tundra, {M::Reeds}, Water::Lake, 88));
    pair(86, 87, S(Sky::Arctic, Far::Sea, Ground::Snow, {M::Floes, M::Boulders}, Water::Sea, 84));
    pair(84, 85, S(Sky::Arctic, Far::SnowMountains, Ground::Snow, {M::Snowfall}));
    pair(30, 31, S(Sky::Arctic, Far::PineLine, Ground::Snow, {M::SnowPines, M::Snowfall}));
    pair(88, 89, S(Sky::Arctic, Far::Ice, Ground::Ice, {M::Floes}, Water::Sea, 86));
    pair(26, 27, S(Sky::Overcast, Far::SnowMountains, Ground::Snow, {M::Boulders, M::Snowfall}));
    one(35, S(Sky::Dusk, Far::SnowMountains, Ground::Snow, {M::SnowPines}));
    one(34, S(Sky::Arctic, Far::SnowMountains, Ground::Snow, {M::Boulders}, Water::Lake, 88));
    pair(90, 91, S(Sky::Overcast, Far::PineLine, Ground::Ice, {M::Reeds, M::Snowfall}));
    // The other lands of the east and west.
    pair(92, 93, S(Sky::Bright, Far::Hills, Ground::Lush, {M::Flowers}));
    // The hot south.
    pair(9, 10, S(Sky::Tropic, Far::Sea, Ground::Sand, {M::Palms, M::Shells}, Water::Sea, 84));
    pair(68, 69, S(Sky::Tropic, Far::Hills, Ground::Lush, {M::Palms, M::Flowers}));
    pair(60, 61, S(Sky::Tropic, Far::Treeline, Ground::Moss, {M::Jungle, M::Vines}));
    pair(62, 63, S(Sky::Tropic, Far::Treeline, Ground::Moss, {M::Jungle}, Water::River));
    pair(64, 65, S(Sky::Gloom, Far::Treeline, Ground::Moss, {M::Jungle, M::Vines, M::Mist}));
    pair(78, 79, S(Sky::Tropic, Far::Treeline, Ground::Mud, {M::Reeds, M::Palms}, Water::Marsh));
    pair(76, 77, S(Sky::Tropic, Far::Sea, Ground::Rock, {M::Cliff, M::Palms}, Water::Sea, 80));
    pair(70, 71, S(Sky::Haze, Far::Hills, Ground::Sand, {M::DeadTrees}));
    pair(72, 73, S(Sky::Tropic, Far::Sea, Ground::Sand, {M::Palms, M::Reeds}, Water::Lake, 84));
    pair(80, 81, S(Sky::Haze, Far::Mesas, Ground::Sand, {M::Cacti}));
    pair(82, 83, S(Sky::Haze, Far::Dunes, Ground::Sand, {}));
    pair(15, 16, S(Sky::Ash, Far::Volcano, Ground::Ash, {M::FireGlow, M::DeadTrees}));
    pair(74, 75, S(Sky::Haze, Far::Dunes, Ground::Sand, {M::Cacti, M::Boulders}));
    one(11, S(Sky::Tropic, Far::Sea, Ground::Sand, {M::Palms}, Water::Sea, 80));
    one(125, S(Sky::Dusk, Far::Sea, Ground::Sand, {M::Palms, M::Shells}, Water::Sea, 84));
    one(124, S(Sky::Haze, Far::Volcano, Ground::Rock, {M::Steam}, Water::Pool));
    // Caves, towns and landmarks.
    one(1, S(Sky::Day, Far::Stands, Ground::Sand, {M::Banners}, Water::None, 100));
    one(4, S(Sky::Day, Far::Mountains, Ground::Dirt, {M::Mine}));
    // Caves have no far country and a high horizon line of 70 or less, which leaves more of the
    // picture to the floor.
    pair(94, 95,
         S(Sky::Cave, Far::None, Ground::Cave, {M::Stalactites, M::Boulders}, Water::None, 70));
    pair(96, 97,
         S(Sky::Cave, Far::None, Ground::Cave, {M::Stalactites, M::Crystals}, Water::None, 70));
    // Ice makes only this one of the pair cold, so its crystals are blue while those of 97 stay
    // orange.
    m[96].ground = Ground::Ice;
    one(99, S(Sky::Cave, Far::None, Ground::Moss, {M::Mushrooms, M::Glow}, Water::None, 70));
    one(101, S(Sky::Day, Far::Town, Ground::Planks, {M::Jetty}, Water::Lake, 86));
    one(45, S(Sky::Day, Far::Town, Ground::Lush, {M::Flowers, M::Hedges}));
    one(47, S(Sky::Cave, Far::None, Ground::Cave, {M::Stalactites, M::Bats}, Water::None, 70));
    one(104, S(Sky::Bright, Far::Town, Ground::Lush, {M::Trees, M::Flowers}));
    one(21, S(Sky::Day, Far::Hills, Ground::Grass, {M::Warren, M::Flowers}));
    one(120, S(Sky::Dusk, Far::Hills, Ground::Grass, {M::Graves, M::Mist}));
    one(119, S(Sky::Cave, Far::None, Ground::Dirt, {M::Mine, M::Lanterns}, Water::None, 70));
    one(107, S(Sky::Day, Far::Sea, Ground::Planks, {M::Jetty, M::Lighthouse}, Water::Sea, 82));
    one(110, S(Sky::Bright, Far::Hills, Ground::Lush, {M::Reeds, M::Flowers}, Water::River));
    one(117, S(Sky::Day, Far::Hills, Ground::Farm, {M::Hay, M::Fence}));
    one(19, S(Sky::Cave, Far::None, Ground::Cave, {M::Stalactites, M::Crystals, M::Bats},
              Water::None, 64));
    one(98, S(Sky::Cave, Far::None, Ground::Ice, {M::Stalactites, M::Crystals}, Water::None, 70));
    // Set after the call, because Varied replaces the tint with none. It shifts this cave towards
    // blue.
    m[98].tint = {-0.02f, 0.02f, 0.06f};
    one(126, S(Sky::Day, Far::Town, Ground::Cobbles, {M::Houses, M::Lanterns}));
    one(127, S(Sky::Overcast, Far::Hills, Ground::Heath, {M::Castle, M::Mist}));
    return m;
  }();
  return scenes;
}

}  // namespace

std::vector<int> BackdropNumbers() {
  std::vector<int> numbers;
  // The map is sorted, so the numbers come out in rising order.
  for (const auto& [n, scene] : SceneCatalogue()) numbers.push_back(n);
  return numbers;
}

Surface DrawBackdrop(int number) {
  const auto it = SceneCatalogue().find(number);
  // An unknown number is an error of the caller, so it throws instead of handing back an empty
  // picture.
  if (it == SceneCatalogue().end()) throw std::logic_error("no backdrop " + std::to_string(number));
  // A canvas of its own for each call, so two workers can draw at the same time without sharing
  // pixels.
  Canvas canvas(kBackdropWidth, kBackdropHeight);
  PaintScene(canvas, it->second);
  return canvas.ToSurface();
}

namespace {

void WriteBackdrops(OutputFolder& out, bool even) {
  // Both halves walk the full list and keep the numbers of their parity, so together they write
  // each number once. Zero counts as even.
  for (int n : BackdropNumbers())
    if ((n % 2 == 0) == even)
      WritePicture(out, "pxl\\bck\\Default\\" + std::to_string(n) + ".dat", DrawBackdrop(n));
}

}  // namespace

// Two halves, so that two workers share them.
void MakeBackdropsEven(const SourceFolder&, OutputFolder& out) {
  WriteBackdrops(out, true);
}
// The source folder is not used; the pictures come from the catalogue alone.
void MakeBackdropsOdd(const SourceFolder&, OutputFolder& out) {
  WriteBackdrops(out, false);
}

}  // namespace kv::datagen
