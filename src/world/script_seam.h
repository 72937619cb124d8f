#pragma once

#include <string>

#include "ui/game.h"

namespace kv {

// Runs one script command line through the game's script interpreter with
// (x, y) as the trigger cell. While no interpreter is wired in, the line is
// kept in game.world.UnrunScriptCommands instead, so the world's calls can
// be seen and the game still runs.
void CallScriptCommand(Game& game, const std::string& line, int x, int y);

}  // namespace kv
