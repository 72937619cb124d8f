/*
 * Notes a script line when the transcript is on, then runs it if the game has an interpreter set.
 */
#include "world/script_seam.h"

namespace kv {

void CallScriptCommand(Game& game, const std::string& line, int x, int y) {
  if (game.transcript.on) {
    game.transcript.Add("SEAM run_script_command " + line + " @" + std::to_string(x) + "," +
                        std::to_string(y));
  }
  if (game.seams.run_script_command) game.seams.run_script_command(game, line, x, y);
}

}  // namespace kv
