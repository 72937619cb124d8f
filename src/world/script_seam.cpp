#include "world/script_seam.h"

namespace kv {

void CallScriptCommand(Game& game, const std::string& line, int x, int y) {
  if (game.seams.run_script_command) {
    game.seams.run_script_command(game, line, x, y);
    return;
  }
  game.world.UnrunScriptCommands.push_back({line, x, y});
}

}  // namespace kv
