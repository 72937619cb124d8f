#pragma once

namespace kv {

struct Game;

// Everything the player sees after start-up. It returns when the player
// leaves with Escape; closing the window ends the run from wherever it is.
void RunFrontEnd(Game& game);

}  // namespace kv
