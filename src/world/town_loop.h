#pragma once

namespace kv {

struct Game;

// Plays the town in game.world until the breeder leaves it or the career
// ends (game.session.LeaveTownRequest or QuitRequest).
void RunTownLoop(Game& game);

}  // namespace kv
