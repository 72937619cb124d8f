#pragma once

#include <functional>
#include <string>

namespace kv {

struct Game;

// The stand-ins a new Game starts with, so a seam is never empty.
// Keeps the line in game.world.UnrunScriptCommands and runs nothing.
void KeepScriptCommandUnrun(Game& game, const std::string& line, int x, int y);
// Replaces "&NEWLINE&" by a carriage return and leaves other placeholders.
std::string ExpandNewLinesOnly(Game& game, const std::string& text);

// Every call the game makes from a lower layer up into a higher one. Each is
// always set, so callers call it directly (game.seams.run_script_command(...));
// the layer that owns the routine installs it at start-up, and a test installs
// a recording one where it wants to see the calls. A call down (the shell
// entering the world loop) needs no seam.
struct GameSeams {
  // Runs one script line as if stepped on at cell (x, y). Installed by the script interpreter;
  // until it lands the shell's InstallScriptStandIns (SIGN shows its panel, SCRIPT checks the
  // file exists, other verbs do nothing); before that KeepScriptCommandUnrun.
  std::function<void(Game&, const std::string& line, int x, int y)> run_script_command =
      KeepScriptCommandUnrun;
  // The "&NAME&" placeholders of a text shown to the player, replaced. Installed by the script
  // layer; until it lands the shell's InstallScriptStandIns (the breeder in play's name and
  // pronouns); before that ExpandNewLinesOnly.
  std::function<std::string(Game&, const std::string& text)> expand_text_tokens =
      ExpandNewLinesOnly;
};

}  // namespace kv
