#include "match/move_effects.h"

#include <string>

#include "match/arena_scene.h"
#include "match/move_effects_parts.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "util/text_edit.h"

namespace kv {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

// Cells of the move-effect sheet (MoveGFX).
constexpr int kRunCellWidth = 48;  // blood and spit
constexpr int kRunCellHeight = 22;
constexpr int kRunCellStep = 23;
constexpr int kBloodX = 0;
constexpr int kRunMaskX = 49;
constexpr int kSpitX = 98;
constexpr int kLastRunCell = 4;
constexpr int kStarWidth = 9;
constexpr int kStarHeight = 11;
constexpr int kStarTop = 115;
constexpr int kStarMaskX = 40;
constexpr int kFireballX = 50;
constexpr int kFireballMaskY = 125;
constexpr int kShotWidth = 11;  // fireballs and spines
constexpr int kShotHeight = 9;
constexpr int kSpineY = 139;
constexpr int kWebX = 147;

// A masked cell: the mask ANDed, then the picture ORed over it.
void DrawMaskedCell(Game& game, Point at, Rect cell, Point mask) {
  Surface& gfx = game.platform.GFXPage;
  const Surface& sheet = game.pictures.MoveGFX;
  const Rect to{at.x, at.y, cell.width, cell.height};
  Blit(gfx, to, sheet, mask, rop::kSrcAnd);
  Blit(gfx, to, sheet, Point{cell.x, cell.y}, rop::kSrcPaint);
}

// Blood and spit run down the target one pixel a frame, a new cell every
// second frame.
void DrawRunning(Game& game, int sheet_x, int frame) {
  const int cell = (frame + 1) / 2 - 1;
  // Past the sheet's cells there is nothing to draw (a row outside the sheet
  // reads as black and its mask would blot the target out).
  if (cell < 0 || cell > kLastRunCell) return;
  DrawMaskedCell(game, Point{211, 140 + frame},
                 Rect{sheet_x, kRunCellStep * cell, kRunCellWidth, kRunCellHeight},
                 Point{kRunMaskX, kRunCellStep * cell});
}

// Where a shot is on its way from the attacker's corner to the target.
Point ShotPoint(int frame) {
  return Point{20 * frame + 80, 180 - 5 * frame};
}

void DrawShotRings(Game& game, Point at, int frame) {
  Surface& gfx = game.platform.GFXPage;
  if (frame == 1 || frame == 8) DrawCircle(gfx, at.x + 4, at.y + 5, 6, kWhite);
  if (frame == 8) DrawCircle(gfx, at.x + 4, at.y + 5, 7, kWhite);
}

void DrawPulse(Game& game, int frame, int variant) {
  const Point at = ShotPoint(frame);
  const int shape = frame % 2;
  DrawMaskedCell(game, at, Rect{10 * (variant - 1), kStarTop + 12 * shape, kStarWidth, kStarHeight},
                 Point{kStarMaskX, kStarTop + 12 * shape});
  DrawShotRings(game, at, frame);
}

void DrawFireball(Game& game, int frame) {
  const Point at = ShotPoint(frame);
  const int x = kFireballX + 12 * (frame % 2);
  DrawMaskedCell(game, at, Rect{x, kStarTop, kShotWidth, kShotHeight}, Point{x, kFireballMaskY});
  DrawShotRings(game, at, frame);
}

// Colour 0 would draw the mask cell itself; the breeds that shoot spines
// carry 1 to 11, and a 0 is drawn as the first colour.
void DrawSpine(Game& game, int frame, int variant) {
  const int colour = variant == 0 ? 1 : variant;
  DrawMaskedCell(game, ShotPoint(frame), Rect{12 * colour, kSpineY, kShotWidth, kShotHeight},
                 Point{0, kSpineY});
}

void DrawWeb(Game& game, int frame) {
  if (frame % 2 == 0) return;  // the web flickers
  Blit(game.platform.GFXPage, Rect{kTargetX, kTargetY, 169, 169}, game.pictures.MoveGFX,
       Point{kWebX, 0}, rop::kSrcPaint);
}

void FillArena(Game& game, Colour colour) {
  FillRectangle(game.platform.GFXPage, kArenaView.x, kArenaView.y,
                static_cast<int>(kArenaView.right()), static_cast<int>(kArenaView.bottom()),
                colour);
}

}  // namespace

void DrawMoveEffect(Game& game, std::string_view name, int frame, int variant) {
  const std::string upper = UpperCase(name);
  if (upper == "FLASH") {
    FillArena(game, kWhite);
  } else if (upper == "SCREENFLASH") {
    FillArena(game, Rgb(frame, frame, frame));
  } else if (upper == "RECHARGE") {
    DrawRecharge(game);
  } else if (upper == "BLOOD") {
    DrawRunning(game, kBloodX, frame);
  } else if (upper == "SPIT") {
    if (variant == 1) DrawRunning(game, kSpitX, frame);
  } else if (upper == "THUNDERBOLT") {
    DrawBolt(game, Rgb(192, 192, 255), frame);
  } else if (upper == "ZAP") {
    DrawBolt(game, kWhite, frame);
  } else if (upper == "FLAMES") {
    DrawFlames(game, variant);
  } else if (upper == "STARS") {
    DrawStars(game, variant);
  } else if (upper == "FORCEFIELD") {
    DrawForceField(game, variant);
  } else if (upper == "PULSE") {
    DrawPulse(game, frame, variant);
  } else if (upper == "FIREBALL") {
    DrawFireball(game, frame);
  } else if (upper == "SPINE") {
    DrawSpine(game, frame, variant);
  } else if (upper == "WEB") {
    DrawWeb(game, frame);
  } else {
    DrawClaws(game.platform.GFXPage, upper, frame);
  }
}

}  // namespace kv
