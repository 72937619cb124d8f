#pragma once

// The overlay painters by family. Private to the move effects' files.

#include <string_view>

#include "platform/surface.h"

namespace kv {

struct Game;

// A pixel set in the surface's current draw mode.
void PutPixel(Surface& surface, int x, int y, Colour colour);

// A name of the 36 claw overlays ("3CLAW", "9CLAWREVLEFT"); false for others.
bool DrawClaws(Surface& gfx, std::string_view upper_name, int frame);

void DrawFlames(Game& game, int variant);
void DrawStars(Game& game, int variant);
void DrawForceField(Game& game, int variant);
void DrawRecharge(Game& game);
void DrawBolt(Game& game, Colour colour, int frame);

}  // namespace kv
