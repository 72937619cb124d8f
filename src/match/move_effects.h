#pragma once

#include <string_view>

namespace kv {

struct Game;

// Paints one frame of a named move overlay into the arena view of the back
// buffer: blood and spit, claw slashes, bolts, fire, stars, force fields,
// sparks, projectiles, the web and the flashes. The name is compared
// upper-cased; one outside the list ("DODGE") draws nothing. `frame` is the
// overlay's frame (a level for the bolts and the grey flash); `variant` is 1
// for particles around the attacker and 2 around the target, or the colour
// of a spit, pulse or spine. The random parts roll the cosmetic dice anew on
// every call, so particles flicker.
void DrawMoveEffect(Game& game, std::string_view name, int frame, int variant);

}  // namespace kv
