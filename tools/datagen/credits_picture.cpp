/*
 * Paints two night scenes, a moonlit hill and a campfire, and returns them stacked as one tall
 * surface. Each scene gets its own canvas, so both are laid out in page coordinates from 0 before
 * being pasted one below the other. Within a scene the order of calls is the depth order: what is
 * painted later covers what came before. Both scenes finish with DarkenLeft, which has to come
 * last to dim everything under it.
 */
#include <algorithm>
#include <cmath>

#include "paint_noise.h"
#include "scenery.h"
#include "screen_pictures.h"

namespace kv::datagen {

namespace {

// The credits scroll in white over the left 400 pixels: the pictures keep
// their life to the right and darken toward the left edge.
void DarkenLeft(Canvas& page) {
  // The strength is 0.82 at x = 0, about 0.44 at x = 200 and reaches 0 near x = 426; the clamp
  // stops it from going negative further right.
  page.Shade(
      0, 0, 639, 479, [](float x, float) { return std::clamp(0.82f - x / 520.0f, 0.0f, 1.0f); },
      Solid(Rgbf8(6, 6, 16)));
}

void DrawMoonlitHill(Canvas& page) {
  PaintSky(page, 0, 480, Rgbf8(8, 10, 34), Rgbf8(44, 56, 104));
  PaintStars(page, 0, 0, 640, 360, 220, 71);
  PaintMoon(page, {530, 108}, 44, Rgbf8(250, 244, 214));
  PaintClouds(page, 300, 160, 640, 260, Rgbf8(70, 80, 130), 0.4f, 60, 72);
  PaintHills(page, 380, 30, 160, Solid(Rgbf8(22, 28, 52)), 73);
  page.FillEllipse({520, 420}, 190, 70, Solid(Rgbf8(14, 18, 36)));
  CreatureLook gazer = CreatureNumber(3);
  gazer.body = Rgbf8(60, 62, 104);
  gazer.belly = Rgbf8(96, 100, 150);
  gazer.dark = Rgbf8(10, 10, 24);
  gazer.facing_left = false;
  PaintCreature(page, {500, 356}, 70, gazer);
  CreatureLook little = CreatureNumber(5);
  little.body = Rgbf8(90, 84, 90);
  little.belly = Rgbf8(130, 126, 140);
  little.dark = Rgbf8(10, 10, 24);
  PaintCreature(page, {560, 362}, 40, little);
  PaintGrass(page, 300, 640, 362, Rgbf8(30, 36, 64), 80, 74, 9);
  PaintGrass(page, 0, 640, 478, Rgbf8(20, 24, 44), 120, 75, 12);
  DarkenLeft(page);
}

void DrawCampfire(Canvas& page) {
  PaintSky(page, 0, 480, Rgbf8(10, 8, 20), Rgbf8(36, 22, 40));
  PaintStars(page, 0, 0, 640, 200, 120, 81, 0.7f);
  for (int i = 0; i < 9; ++i)
    PaintPine(page, {380.0f + i * 34 + (i % 3) * 9, 330.0f + (i % 2) * 14}, 150 + (i % 3) * 30,
              Rgbf8(18, 26, 30));
  // Comes after the pines, so the ground covers whatever part of them reaches below y = 330.
  page.FillRect(0, 330, 640, 480, VerticalRamp(330, Rgbf8(30, 24, 28), 480, Rgbf8(16, 12, 16)));
  const Point fire{500, 400};
  page.Glow(fire, 260, Rgbf8(255, 120, 40), 0.55f);
  page.Glow(fire, 90, Rgbf8(255, 190, 90), 0.5f);
  // The logs cross because their ends step in opposite directions: the first runs from x = 466 to
  // 530, the last from 534 to 470.
  for (int i = 0; i < 5; ++i)
    page.StrokeLine({fire.x - 34 + i * 17.0f, fire.y + 14}, {fire.x + 30 - i * 15.0f, fire.y + 4},
                    4, Solid(Rgbf8(70, 40, 26)));
  // Largest flame first, so the smaller, brighter ones stay visible inside it: half-width and
  // height go 26 and 60, 19 and 46, 12 and 32.
  for (int i = 0; i < 3; ++i) {
    const float w = 26.0f - i * 7, h = 60.0f - i * 14;
    page.FillPolygon(SmoothCurve({{fire.x - w, fire.y + 6},
                                  {fire.x - w * 0.5f, fire.y - h * 0.5f},
                                  {fire.x + 3, fire.y - h},
                                  {fire.x + w * 0.6f, fire.y - h * 0.4f},
                                  {fire.x + w, fire.y + 6}}),
                     Solid(i == 0   ? Rgbf8(230, 80, 30)
                           : i == 1 ? Rgbf8(255, 160, 50)
                                    : Rgbf8(255, 236, 150)));
  }
  for (int i = 0; i < 14; ++i)
    page.FillCircle({fire.x + (Hash01(i, 1, 82) - 0.5f) * 80, fire.y - 70 - Hash01(i, 2, 82) * 140},
                    1.2f, Solid(Rgbf8(255, 200, 110)), 0.8f);
  // A breeder and two kibbix warm themselves.
  const Rgbf cloak = Rgbf8(58, 40, 46);
  page.FillPolygon({{380, 420}, {392, 350}, {420, 330}, {446, 350}, {452, 420}}, Solid(cloak));
  page.FillCircle({420, 326}, 17, Solid(Rgbf8(200, 150, 120)));
  page.FillEllipse({420, 314}, 19, 10, Solid(Rgbf8(70, 44, 34)));
  // Turned toward the fire: an eye, a smile, a scarf.
  page.FillCircle({429, 325}, 2, Solid(Rgbf8(40, 24, 20)));
  page.Stroke(SmoothCurve({{424, 333}, {430, 335}, {435, 331}}), 1.1f, Solid(Rgbf8(90, 40, 30)));
  page.FillPolygon({{402, 342}, {438, 340}, {440, 350}, {404, 352}}, Solid(Rgbf8(170, 50, 50)));
  page.FillPolygon({{430, 348}, {440, 350}, {446, 376}, {436, 378}}, Solid(Rgbf8(150, 40, 40)));
  // Laid over the finished figure, so the firelight tints the scarf and cloak too.
  page.Glow({436, 340}, 40, Rgbf8(255, 120, 50), 0.35f);
  CreatureLook warm = CreatureNumber(0);
  warm.facing_left = true;
  PaintCreature(page, {590, 432}, 56, warm);
  CreatureLook sleepy = CreatureNumber(2);
  sleepy.eyes_closed = true;
  PaintCreature(page, {455, 448}, 38, sleepy);
  DarkenLeft(page);
}

}  // namespace

Surface DrawCreditsPicture() {
  // The scenes use literal coordinates for a page 480 rows high, so changing kPageHeight alone
  // would not rescale them.
  Canvas strip(640, 2 * kPageHeight);
  Canvas first(640, kPageHeight), second(640, kPageHeight);
  DrawMoonlitHill(first);
  DrawCampfire(second);
  strip.Paste(first, 0, 0);
  strip.Paste(second, 0, kPageHeight);
  return strip.ToSurface();
}

}  // namespace kv::datagen
