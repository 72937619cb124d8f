#pragma once

namespace kv {

struct Game;

// Puts the script interpreter into the game's seams (the command runner and
// the placeholder expander) and, where nothing has filled them yet, the
// services of the screens above it with defaults that note their call in the
// transcript and return a neutral answer (nothing learned, no part picked,
// no winner, rank 1, no tourney won, no game played).
void InstallScriptInterpreter(Game& game);

}  // namespace kv
