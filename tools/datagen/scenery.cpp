/*
 * Paints skies, weather, plants, houses and cartoon creatures onto a canvas the caller owns, as
 * layers of filled and stroked shapes. Nothing is kept between calls: scattered details come from
 * Hash01 and FractalNoise fed with seeds, so repeating the arguments repeats the layout. Later
 * shapes cover earlier ones, so the order of calls, and of steps inside a function, decides what
 * stands in front. CreatureNumber supplies a ready CreatureLook, whose fields a caller may adjust
 * before PaintCreature turns it into a figure.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "paint_noise.h"

namespace kv::datagen {

// Coverage is 1 over the whole band, so the sky replaces what was there and has to be painted
// before the rest of a scene. y1 must be greater than y0, since the row fraction divides by their
// difference.
void PaintSky(Canvas& canvas, int y0, int y1, Rgbf top, Rgbf horizon) {
  canvas.Shade(
      0, y0, canvas.width() - 1, y1, [](float, float) { return 1.0f; },
      [=](float, float y) {
        const float t = std::clamp((y - y0) / static_cast<float>(y1 - y0), 0.0f, 1.0f);
        // Blends 60% smoothstep with a 40% straight ramp. A quarter of the way down, 0.156 * 0.6 +
        // 0.25 * 0.4 gives about 0.19, while the middle stays at 0.5. The straight share keeps the
        // colour moving near both ends, where smoothstep alone is flat.
        return Mix(top, horizon, t * t * (3 - 2 * t) * 0.6f + t * 0.4f);
      });
}

void PaintStars(Canvas& canvas, int x0, int y0, int x1, int y1, int count, unsigned seed,
                float brightness) {
  for (int i = 0; i < count; ++i) {
    // The second argument of Hash01 picks a separate value for the same star: 1 and 2 place it, 3
    // and 4 size it, 5 sets its strength. Reusing a number would tie two traits together.
    const float x = x0 + Hash01(i, 1, seed) * (x1 - x0);
    const float y = y0 + Hash01(i, 2, seed) * (y1 - y0);
    // Multiplying two hashes favours small stars: with both at 0.5 the size is 0.9, and it nears
    // 2.1 when both approach 1.
    const float size = 0.5f + Hash01(i, 3, seed) * Hash01(i, 4, seed) * 1.6f;
    const float alpha = (0.35f + 0.65f * Hash01(i, 5, seed)) * brightness;
    canvas.FillCircle({x, y}, size, Solid(Rgbf8(255, 250, 230)), alpha);
    // A halo needs the product of the two size hashes to exceed 0.625, so it stays rare.
    if (size > 1.5f) canvas.Glow({x, y}, size * 5, Rgbf8(120, 120, 160), 0.25f * alpha);
  }
}

void PaintClouds(Canvas& canvas, int x0, int y0, int x1, int y1, Rgbf colour, float density,
                 float scale, unsigned seed) {
  canvas.Shade(
      x0, y0, x1, y1,
      [=](float x, float y) {
        // Dividing y by less than x makes the noise change faster downwards than across, which
        // draws the clouds out sideways.
        const float n = FractalNoise(x / scale, y / (scale * 0.45f), 5, seed);
        // Fade out at the top and bottom of the band.
        const float v = std::min((y - y0) / (0.3f * (y1 - y0)), (y1 - y) / (0.3f * (y1 - y0)));
        // In a band 100 rows high the fade takes the outer 30 at either side: 15 rows in gives
        // 0.5. The clamp holds the middle at full strength.
        const float edge = std::clamp(v, 0.0f, 1.0f);
        // Noise below 1 - density leaves clear sky. At density 0.6, noise of 0.4 gives 0, 0.5
        // gives 0.3 and about 0.73 reaches the ceiling, which 0.85 keeps slightly see-through.
        return std::clamp((n - (1 - density)) * 3.0f, 0.0f, 1.0f) * edge * 0.85f;
      },
      [=](float x, float y) {
        // The shifted x and different seed keep the light and dark patches from following the
        // outline of the clouds.
        const float n = FractalNoise(x / scale + 7, y / scale, 3, seed + 9);
        return Mix(colour, Scale(colour, 0.82f), n);
      });
}

void PaintHills(Canvas& canvas, float base_y, float amplitude, float wavelength, const Paint& paint,
                unsigned seed, float bottom) {
  std::vector<Point> outline;
  const float width = static_cast<float>(canvas.width());
  // The ridge starts 10 pixels left of the canvas and its last point falls more than 4 pixels
  // beyond the right edge, so the closing sides of the polygon stay out of the picture.
  for (float x = -10; x <= width + 10; x += 6) {
    const float n = FractalNoise(x / wavelength, 0.5f, 3, seed);
    // y grows downwards, so high noise lifts the ridge: 0.5 lies on base_y, and 1 is a full
    // amplitude above it.
    outline.push_back({x, base_y + (0.5f - n) * 2 * amplitude});
  }
  // A negative bottom means "down past the canvas"; zero or more is taken as a real row, which
  // lets a range stop partway down.
  const float floor = bottom >= 0 ? bottom : static_cast<float>(canvas.height()) + 10;
  outline.push_back({width + 10, floor});
  outline.push_back({-10, floor});
  canvas.FillPolygon(outline, paint);
}

void PaintMoon(Canvas& canvas, Point centre, float radius, Rgbf colour) {
  // The halo goes first so that the disc covers its bright centre.
  canvas.Glow(centre, radius * 5, Scale(colour, 0.35f), 0.6f);
  canvas.FillCircle(centre, radius, [=](float x, float y) {
    // The markings are sampled at canvas coordinates with a fixed seed, so moving the moon changes
    // its pattern. Noise up to 0.45 leaves the plain colour; the full darkening comes at about
    // 0.78.
    const float n = FractalNoise(x / 9, y / 9, 3, 77);
    return Mix(colour, Scale(colour, 0.8f), std::clamp((n - 0.45f) * 3, 0.0f, 1.0f));
  });
}

void PaintTree(Canvas& canvas, Point foot, float size, Rgbf trunk, Rgbf leaves, unsigned seed) {
  canvas.FillPolygon({{foot.x - size * 0.07f, foot.y},
                      {foot.x + size * 0.07f, foot.y},
                      {foot.x + size * 0.04f, foot.y - size * 0.55f},
                      {foot.x - size * 0.04f, foot.y - size * 0.55f}},
                     Solid(trunk));
  // Seven overlapping circles gather around a point 0.68 of the size above the foot. The trunk
  // ends at 0.55, so the crown, painted after it, hides the cut end.
  for (int i = 0; i < 7; ++i) {
    const float angle = Hash01(i, 0, seed) * 6.283f;
    const float spread = 0.18f * size * Hash01(i, 1, seed);
    const Point c{foot.x + std::cos(angle) * spread * 1.3f,
                  foot.y - size * 0.68f + std::sin(angle) * spread};
    const float r = size * (0.2f + 0.1f * Hash01(i, 2, seed));
    canvas.FillCircle(c, r, [=](float, float y) {
      // Runs from 1 at the top of a circle to 0 at its bottom. Shading them one by one makes the
      // crown look like clumps rather than one flat disc.
      const float light = std::clamp((c.y - y) / r * 0.5f + 0.5f, 0.0f, 1.0f);
      return Mix(Scale(leaves, 0.75f), Mix(leaves, Rgbf8(255, 255, 200), 0.12f), light);
    });
  }
}

void PaintPine(Canvas& canvas, Point foot, float size, Rgbf colour) {
  canvas.FillRect(foot.x - size * 0.04f, foot.y - size * 0.2f, foot.x + size * 0.04f, foot.y,
                  Solid(Scale(colour, 0.6f)));
  // Works from the bottom tier up, narrower and lighter as it goes. Tier 0 spans 0.12 to 0.57 of
  // the size and tier 1 spans 0.34 to 0.82, so the upper one overlaps the lower one's tip. The
  // topmost tip reaches 1.07 of the size.
  for (int tier = 0; tier < 3; ++tier) {
    const float top = foot.y - size * (0.45f + 0.25f * tier);
    const float bottom = foot.y - size * (0.12f + 0.22f * tier);
    const float half = size * (0.32f - 0.07f * tier);
    canvas.FillPolygon(
        {{foot.x, top - size * 0.12f}, {foot.x + half, bottom}, {foot.x - half, bottom}},
        Solid(Scale(colour, 0.85f + 0.08f * tier)));
  }
}

void PaintGrass(Canvas& canvas, int x0, int x1, float y, Rgbf colour, int count, unsigned seed,
                float height) {
  for (int i = 0; i < count; ++i) {
    // Hash numbers 7 to 10 differ from those of the stars and the rain, so sharing a seed between
    // them does not line their details up.
    const float x = x0 + Hash01(i, 7, seed) * (x1 - x0);
    const float h = height * (0.6f + 0.8f * Hash01(i, 8, seed));
    const float lean = (Hash01(i, 9, seed) - 0.5f) * h * 0.8f;
    // The middle point has 60% of the height but 40% of the lean, so the blade bends more towards
    // its tip.
    canvas.Stroke({{x, y}, {x + lean * 0.4f, y - h * 0.6f}, {x + lean, y - h}}, 0.7f,
                  Solid(Mix(colour, Rgbf8(255, 255, 220), 0.15f * Hash01(i, 10, seed))));
  }
}

void PaintHouse(Canvas& canvas, Point foot, float width, float height, Rgbf wall, Rgbf roof,
                bool lit_windows) {
  const float left = foot.x - width / 2, right = foot.x + width / 2;
  const float eaves = foot.y - height * 0.6f;
  canvas.FillRect(left, eaves, right, foot.y, Solid(wall));
  // The extra pixel laps the roof over the wall, so that no seam shows between them.
  canvas.FillPolygon({{left - width * 0.08f, eaves + 1},
                      {foot.x, foot.y - height},
                      {right + width * 0.08f, eaves + 1}},
                     Solid(roof));
  // Its foot at 0.7 of the height lies within the roof, whose slope is still at about 0.79 under
  // the chimney's outer side, so no gap opens below.
  canvas.FillRect(foot.x + width * 0.18f, foot.y - height * 1.0f, foot.x + width * 0.3f,
                  foot.y - height * 0.7f, Solid(Scale(roof, 0.8f)));  // chimney
  const Rgbf window = lit_windows ? Rgbf8(255, 214, 120) : Scale(wall, 0.5f);
  const float w = width * 0.16f, h = height * 0.16f;
  for (int i = 0; i < 2; ++i) {
    const float cx = foot.x + (i == 0 ? -1 : 1) * width * 0.25f;
    const float cy = foot.y - height * 0.38f;
    // The glow comes before the pane, or it would wash over the window colour.
    if (lit_windows) canvas.Glow({cx, cy}, w * 3.5f, Rgbf8(255, 170, 60), 0.35f);
    canvas.FillRect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, Solid(window));
  }
  canvas.FillRect(foot.x - w * 0.45f, foot.y - height * 0.28f, foot.x + w * 0.45f, foot.y,
                  Solid(Scale(roof, 0.7f)));
}

void PaintRain(Canvas& canvas, int x0, int y0, int x1, int y1, int count, unsigned seed,
               float alpha) {
  for (int i = 0; i < count; ++i) {
    const float x = x0 + Hash01(i, 11, seed) * (x1 - x0);
    const float y = y0 + Hash01(i, 12, seed) * (y1 - y0);
    const float length = 6 + 8 * Hash01(i, 13, seed);
    // Drops lean left as they fall. The region bounds where they start, not where they end: a
    // streak can run 14 pixels below y1 and 3.5 left of x0.
    canvas.StrokeLine({x, y}, {x - length * 0.25f, y + length}, 0.45f, Solid(Rgbf8(190, 205, 230)),
                      alpha * (0.4f + 0.6f * Hash01(i, 14, seed)));
  }
}

// Collects the outlined parts as closures, runs them twice, then paints belly, spots and face
// directly on top. Sizes are fractions of size, and facing_left mirrors the tail, belly, spots and
// face through dir; wings, ears, horns and feet are symmetrical.
void PaintCreature(Canvas& canvas, Point feet, float size, const CreatureLook& look) {
  const float s = size;
  const float dir = look.facing_left ? -1.0f : 1.0f;
  // With stretch 1 the body spans 0.04 to 0.8 of the size above the feet; ears and horns fill the
  // rest of the height.
  const Point body{feet.x, feet.y - 0.42f * s * look.stretch};
  const float body_rx = 0.36f * s, body_ry = 0.38f * s * look.stretch;
  const float outline = std::max(1.0f, s * 0.025f);
  const Rgbf dark = look.dark;
  const Rgbf shade = Scale(look.body, 0.78f);
  const Paint body_paint = [=](float x, float y) {
    // t is 0 near the top and on the side the creature faces, and 1 near the bottom, which gives a
    // slanting light that turns with it.
    const float t = std::clamp(
        ((x - body.x) * -0.4f * dir + (y - body.y)) / (body_ry * 1.6f) + 0.5f, 0.0f, 1.0f);
    return Mix(Mix(look.body, Rgbf8(255, 255, 255), 0.15f), shade, t);
  };

  // Each part is drawn twice: first every part grown by the outline in the
  // dark colour, then every part in its own colours, so outlines never cross
  // the inside of the figure.
  std::vector<std::function<void(float, bool)>> parts;
  const float top = body.y - body_ry;
  if (look.tail) {
    parts.push_back([=, &canvas](float grow, bool ink) {
      const std::vector<Point> tail =
          SmoothCurve({{body.x - dir * body_rx * 0.8f, body.y + body_ry * 0.4f},
                       {body.x - dir * body_rx * 1.35f, body.y + body_ry * 0.1f},
                       {body.x - dir * body_rx * 1.45f, body.y - body_ry * 0.5f}});
      canvas.Stroke(tail, s * 0.045f + grow, ink ? Solid(dark) : Solid(shade));
      canvas.FillCircle(tail.back(), s * 0.07f + grow, ink ? Solid(dark) : Solid(look.belly));
    });
  }
  if (look.wings) {
    for (int side : {-1, 1})
      parts.push_back([=, &canvas](float grow, bool ink) {
        const float x = body.x + side * body_rx * 0.55f;
        const float y = body.y - body_ry * 0.35f;
        std::vector<Point> wing = {{x, y},
                                   {x + side * s * 0.5f, y - s * 0.35f},
                                   {x + side * s * 0.45f, y - s * 0.05f},
                                   {x + side * s * 0.5f, y + s * 0.12f},
                                   {x + side * s * 0.25f, y + s * 0.05f},
                                   {x, y + s * 0.15f}};
        if (grow > 0) {
          // A polygon has no radius to grow, so its outline is a stroke along the edge. The path
          // is open, hence the separate line from the last point back to the first.
          canvas.Stroke({wing.begin(), wing.end()}, grow, Solid(dark));
          canvas.StrokeLine(wing.back(), wing.front(), grow, Solid(dark));
        }
        canvas.FillPolygon(wing, ink ? Solid(dark) : Solid(Mix(look.belly, look.body, 0.5f)));
      });
  }
  if (look.ears != CreatureLook::Ears::None) {
    for (int side : {-1, 1})
      parts.push_back([=, &canvas](float grow, bool ink) {
        const float x = body.x + side * body_rx * 0.5f;
        const Paint outer = ink ? Solid(dark) : Solid(look.body);
        const Paint inner = Solid(Mix(look.belly, Rgbf8(240, 150, 160), 0.5f));
        switch (look.ears) {
          case CreatureLook::Ears::Pointed: {
            const std::vector<Point> ear = {{x - side * s * 0.12f, top + s * 0.1f},
                                            {x + side * s * 0.1f, top - s * 0.18f},
                                            {x + side * s * 0.12f, top + s * 0.12f}};
            if (grow > 0) canvas.Stroke({ear[0], ear[1], ear[2], ear[0]}, grow, Solid(dark));
            canvas.FillPolygon(ear, outer);
            // The inner ear is left out of the ink pass, because it lies inside the outer shape
            // and needs no outline.
            if (!ink)
              canvas.FillPolygon({{x - side * s * 0.05f, top + s * 0.08f},
                                  {x + side * s * 0.07f, top - s * 0.1f},
                                  {x + side * s * 0.07f, top + s * 0.08f}},
                                 inner);
            break;
          }
          case CreatureLook::Ears::Round:
            canvas.FillCircle({x + side * s * 0.05f, top + s * 0.02f}, s * 0.1f + grow, outer);
            if (!ink) canvas.FillCircle({x + side * s * 0.05f, top + s * 0.03f}, s * 0.055f, inner);
            break;
          case CreatureLook::Ears::Long:
            canvas.FillEllipse({x + side * s * 0.06f, top - s * 0.08f}, s * 0.06f + grow,
                               s * 0.2f + grow, outer);
            if (!ink)
              canvas.FillEllipse({x + side * s * 0.06f, top - s * 0.06f}, s * 0.03f, s * 0.14f,
                                 inner);
            break;
          case CreatureLook::Ears::None:
            break;
        }
      });
  }
  if (look.horns) {
    for (int side : {-1, 1})
      parts.push_back([=, &canvas](float grow, bool ink) {
        const float x = body.x + side * body_rx * 0.2f;
        const std::vector<Point> horn = SmoothCurve({{x, top + s * 0.06f},
                                                     {x + side * s * 0.06f, top - s * 0.1f},
                                                     {x + side * s * 0.15f, top - s * 0.16f}});
        canvas.Stroke(horn, s * 0.035f + grow, ink ? Solid(dark) : Solid(Rgbf8(240, 228, 196)));
      });
  }
  parts.push_back([=, &canvas](float grow, bool ink) {
    canvas.FillEllipse(body, body_rx + grow, body_ry + grow, ink ? Solid(dark) : body_paint);
  });
  for (int side : {-1, 1})
    parts.push_back([=, &canvas](float grow, bool ink) {
      canvas.FillEllipse({body.x + side * body_rx * 0.45f, feet.y - s * 0.05f}, s * 0.11f + grow,
                         s * 0.055f + grow, ink ? Solid(dark) : Solid(shade));
    });

  for (auto& part : parts) part(outline, true);
  for (auto& part : parts) part(0, false);

  // Belly, spots and face go on top.
  canvas.FillEllipse({body.x + dir * body_rx * 0.12f, body.y + body_ry * 0.3f}, body_rx * 0.55f,
                     body_ry * 0.5f, Solid(look.belly), 0.9f);
  // Four spots zigzag over the side away from the face: even ones sit slightly above the body's
  // middle, odd ones slightly below it and a little larger.
  if (look.spots)
    for (int i = 0; i < 4; ++i)
      canvas.FillCircle({body.x - dir * body_rx * (0.2f + 0.15f * i),
                         body.y - body_ry * (0.1f - 0.18f * (i % 2))},
                        s * (0.035f + 0.01f * (i % 2)), Solid(shade), 0.8f);
  const float eye_y = body.y - body_ry * 0.35f;
  for (int side : {-1, 1}) {
    // Both eyes shift towards the facing side, giving a three-quarter view: facing right, they lie
    // at -0.17 and 0.47 of the body's half width.
    const Point eye{body.x + dir * body_rx * 0.15f + side * body_rx * 0.32f, eye_y};
    if (look.eyes_closed) {
      // A closed eye is one arc sagging in the middle; the loop then skips the white and pupil.
      canvas.Stroke(
          SmoothCurve(
              {{eye.x - s * 0.06f, eye.y}, {eye.x, eye.y + s * 0.03f}, {eye.x + s * 0.06f, eye.y}}),
          std::max(0.8f, s * 0.012f), Solid(dark));
      continue;
    }
    canvas.FillEllipse(eye, s * 0.085f + outline * 0.6f, s * 0.1f + outline * 0.6f, Solid(dark));
    canvas.FillEllipse(eye, s * 0.085f, s * 0.1f, Solid(Rgbf8(255, 255, 255)));
    const Point pupil{eye.x + dir * s * 0.025f, eye.y + s * 0.012f};
    canvas.FillEllipse(pupil, s * 0.05f, s * 0.062f, Solid(dark));
    // The highlight stays at the upper left whichever way the creature faces.
    canvas.FillCircle({pupil.x - s * 0.018f, pupil.y - s * 0.025f}, s * 0.018f,
                      Solid(Rgbf8(255, 255, 255)));
  }
  const Point mouth{body.x + dir * body_rx * 0.15f, eye_y + body_ry * 0.32f};
  canvas.Stroke(SmoothCurve({{mouth.x - s * 0.06f, mouth.y},
                             {mouth.x, mouth.y + s * 0.035f},
                             {mouth.x + s * 0.06f, mouth.y}}),
                std::max(0.7f, s * 0.012f), Solid(dark));
  for (int side : {-1, 1})
    canvas.FillEllipse(
        {body.x + dir * body_rx * 0.15f + side * body_rx * 0.55f, eye_y + body_ry * 0.22f},
        s * 0.045f, s * 0.025f, Solid(Rgbf8(255, 140, 150)), 0.45f);
}

CreatureLook CreatureNumber(int n) {
  CreatureLook look;
  // The double remainder brings negative numbers into range too: -1 gives -1, then 5, and 7 gives
  // 1.
  switch (((n % 6) + 6) % 6) {
    case 0:
      // Assigning the braced list resets the remaining fields to their defaults, so the feature
      // settings must follow it. A tail is on by default, which is why one look switches it off.
      look = {Rgbf8(236, 140, 60), Rgbf8(255, 226, 170), Rgbf8(60, 30, 20)};
      look.ears = CreatureLook::Ears::Pointed;
      break;
    case 1:
      look = {Rgbf8(96, 170, 220), Rgbf8(220, 240, 250), Rgbf8(20, 40, 70)};
      look.ears = CreatureLook::Ears::Round;
      look.spots = true;
      break;
    case 2:
      look = {Rgbf8(120, 190, 90), Rgbf8(230, 245, 180), Rgbf8(30, 60, 20)};
      look.ears = CreatureLook::Ears::None;
      look.horns = true;
      look.stretch = 0.85f;
      break;
    case 3:
      look = {Rgbf8(170, 110, 200), Rgbf8(240, 215, 250), Rgbf8(50, 20, 60)};
      look.ears = CreatureLook::Ears::Long;
      look.tail = false;
      look.stretch = 1.1f;
      break;
    case 4:
      look = {Rgbf8(210, 70, 70), Rgbf8(255, 210, 180), Rgbf8(70, 15, 15)};
      look.ears = CreatureLook::Ears::Pointed;
      look.wings = true;
      look.horns = true;
      break;
    case 5:
      look = {Rgbf8(240, 205, 80), Rgbf8(255, 245, 210), Rgbf8(80, 55, 10)};
      look.ears = CreatureLook::Ears::Round;
      look.stretch = 0.9f;
      look.spots = true;
      break;
  }
  return look;
}

}  // namespace kv::datagen
