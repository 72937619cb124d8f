#pragma once

namespace kv {

struct Game;

// Puts the mini-games' screens behind their seams (the card game and its
// house rules menu, the tourney, Ruderav Edur), over the interpreter's
// stand-ins.
void InstallGames(Game& game);

}  // namespace kv
