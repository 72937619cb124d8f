// The overlays drawn pixel by pixel and rolled anew every frame: sparks of
// fire, stars, force-field rings, recharge sparks and bolts.
#include "match/move_effects_parts.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "util/numeric.h"

namespace kv {
namespace {

// Particles around the target are cut at these columns; the burst around
// the attacker never is.
constexpr int kParticleEdge = 330;
// A star cell is drawn from its left column and is 9 wide, so the last start let through, 319,
// covers 319 to 327 and stays left of kParticleEdge.
constexpr int kStarEdge = 320;
// Other variants mean the target and also move its centre: 238 + variant gives x 240 for variant
// 2.
constexpr int kAroundAttacker = 1;

int Roll(Game& game, int sides) {
  return game.cosmetic_dice.RollDice(sides, 1);
}

// One mask at x 40 serves all four colours of a shape, which stand 10 columns apart. It must be
// ANDed before the colour cell is ORed in, or the star would mix with the background.
void DrawStarCell(Game& game, Point at) {
  const int shape = Roll(game, 2) - 1;
  const int colour = Roll(game, 4) - 1;
  const Rect to{at.x, at.y, 9, 11};
  Blit(game.platform.GFXPage, to, game.pictures.MoveGFX, Point{40, 115 + 12 * shape}, rop::kSrcAnd);
  Blit(game.platform.GFXPage, to, game.pictures.MoveGFX, Point{10 * colour, 115 + 12 * shape},
       rop::kSrcPaint);
}

}  // namespace

void PutPixel(Surface& surface, int x, int y, Colour colour) {
  surface.SetPixel(x, y, ApplyDrawMode(surface.draw_mode, surface.Pixel(x, y), colour));
}

void DrawFlames(Game& game, int variant) {
  Surface& gfx = game.platform.GFXPage;
  for (int spark = 0; spark < 35; ++spark) {
    Point at;
    if (variant == kAroundAttacker) {
      // The radius is rolled in its own statement because C++ leaves the order of argument
      // evaluation open; two rolls inside one call could swap their dice.
      const int radius = Roll(game, 150);
      at = PointOnCircle(10, 218, radius, Roll(game, 90));
    } else {
      const int radius = Roll(game, 75);
      at = PointOnCircle(238 + variant, 145, radius, Roll(game, 360));
      if (at.x >= kParticleEdge) continue;
    }
    PutPixel(gfx, at.x, at.y, Rgb(255, Roll(game, 255), 0));
    // On a 2, an even chance, the spark grows to a 2 x 2 block. Each pixel rolls its own green,
    // from nearly pure red to yellow.
    if (Roll(game, 2) != 2) continue;
    PutPixel(gfx, at.x + 1, at.y, Rgb(255, Roll(game, 255), 0));
    PutPixel(gfx, at.x + 1, at.y + 1, Rgb(255, Roll(game, 255), 0));
    PutPixel(gfx, at.x, at.y + 1, Rgb(255, Roll(game, 255), 0));
  }
}

void DrawStars(Game& game, int variant) {
  for (int star = 0; star < 2; ++star) {
    Point at;
    if (variant == kAroundAttacker) {
      const int radius = Roll(game, 150);
      at = PointOnCircle(10, 210, radius, 10 + Roll(game, 70));
    } else {
      const int radius = Roll(game, 60);
      at = PointOnCircle(238 + variant, 145, radius, Roll(game, 360));
      if (at.x >= kStarEdge) continue;
    }
    DrawStarCell(game, at);
  }
}

void DrawForceField(Game& game, int variant) {
  Surface& gfx = game.platform.GFXPage;
  for (int ring = 0; ring < 2; ++ring) {
    const bool attacker = variant == kAroundAttacker;
    // One radius serves a whole ring, 101 to 150 or 51 to 70, so the ring stays round but jumps
    // between calls. One pixel per degree leaves it dotted.
    const int radius = attacker ? 100 + Roll(game, 50) : 50 + Roll(game, 20);
    const int last_bearing = attacker ? 90 : 360;
    for (int bearing = 1; bearing <= last_bearing; ++bearing) {
      const Point at = attacker ? PointOnCircle(11, 219, radius, bearing)
                                : PointOnCircle(233 + variant, 145, radius, bearing);
      if (!attacker && at.x >= kParticleEdge) continue;
      const int green = 200 + Roll(game, 55);
      PutPixel(gfx, at.x, at.y, Rgb(0, green, Roll(game, 200)));
    }
  }
}

void DrawRecharge(Game& game) {
  Surface& gfx = game.platform.GFXPage;
  const auto spark = [&](Colour colour) {
    const int x = 20 + Roll(game, 160);
    const int y = 60 + Roll(game, 150);
    DrawDisc(gfx, x, y, Roll(game, 5), colour, 1.0f, pen::kMerge);
  };
  spark(Rgb(0, 255, 0));
  if (Roll(game, 2) == 2) spark(Rgb(240, 255, 240));
}

void DrawBolt(Game& game, Colour colour, int frame) {
  Surface& gfx = game.platform.GFXPage;
  constexpr Point kStart{80, 180};
  Point at = kStart;
  // The height the bolt makes for: frame 0 gives y 100, frame 8 gives 180, the start's own height.
  const int level = 100 + 10 * frame;
  while (at.x < 240) {
    // Each step gains 6 to 10 columns, so the loop must end, after 16 to 27 segments, with x
    // between 240 and 249. Once y reaches the level it jitters around it.
    const int x2 = at.x + 5 + Roll(game, 5);
    const int y2 = at.y < level ? at.y + Roll(game, 5) : at.y - Roll(game, 5);
    DrawLine(gfx, at.x, at.y, x2, y2, colour);
    DrawLine(gfx, at.x, at.y + 1, x2, y2 + 1, colour);
    at = Point{x2, y2};
  }
  for (const Point end : {kStart, at}) {
    DrawCircle(gfx, end.x, end.y, 2, Rgb(255, 255, 192));
    FillRectangle(gfx, end.x - 1, end.y - 1, end.x + 1, end.y + 1, Rgb(255, 255, 255));
  }
}

}  // namespace kv
