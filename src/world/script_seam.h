#pragma once

#include <string>

#include "ui/game.h"

namespace kv {

// Runs one script command line through the game's script interpreter with
// (x, y) as the trigger cell, noting the call in the transcript
// ("SEAM run_script_command <line> @x,y"). A game without an interpreter
// runs nothing.
void CallScriptCommand(Game& game, const std::string& line, int x, int y);

}  // namespace kv
