#pragma once

#include <vector>

#include "paint_canvas.h"

namespace kv::datagen {

// Pieces of landscape and the creatures that live in it, shared by the
// screen pictures.

// Sky from top to horizon colour over rows y0..y1, with a soft haze band.
void PaintSky(Canvas& canvas, int y0, int y1, Rgbf top, Rgbf horizon);
void PaintStars(Canvas& canvas, int x0, int y0, int x1, int y1, int count, unsigned seed,
                float brightness = 1);
// Soft clouds over a band; density 0..1.
void PaintClouds(Canvas& canvas, int x0, int y0, int x1, int y1, Rgbf colour, float density,
                 float scale, unsigned seed);
// A range of hills whose ridge wanders around base_y by up to amplitude.
void PaintHills(Canvas& canvas, float base_y, float amplitude, float wavelength, const Paint& paint,
                unsigned seed, float bottom = -1);
void PaintMoon(Canvas& canvas, Point centre, float radius, Rgbf colour);
// A round-crowned tree standing at its foot.
void PaintTree(Canvas& canvas, Point foot, float size, Rgbf trunk, Rgbf leaves, unsigned seed);
void PaintPine(Canvas& canvas, Point foot, float size, Rgbf colour);
// Tufts of grass along a row.
void PaintGrass(Canvas& canvas, int x0, int x1, float y, Rgbf colour, int count, unsigned seed,
                float height = 8);
// A cottage with a pitched roof and windows; lit windows glow.
void PaintHouse(Canvas& canvas, Point foot, float width, float height, Rgbf wall, Rgbf roof,
                bool lit_windows);
// Rain streaks over a region.
void PaintRain(Canvas& canvas, int x0, int y0, int x1, int y1, int count, unsigned seed,
               float alpha);

// The look of a kibbix.
struct CreatureLook {
  Rgbf body;
  Rgbf belly;
  Rgbf dark;  // outline, eyes, mouth
  enum class Ears { None, Pointed, Round, Long } ears = Ears::Pointed;
  bool horns = false;
  bool wings = false;
  bool tail = true;
  bool spots = false;
  float stretch = 1;  // taller (>1) or squatter (<1) body
  bool facing_left = false;
  bool eyes_closed = false;
};

// A kibbix standing with its feet at the point, about size pixels tall.
void PaintCreature(Canvas& canvas, Point feet, float size, const CreatureLook& look);

// A few good-looking creatures to pick from.
CreatureLook CreatureNumber(int n);

}  // namespace kv::datagen
