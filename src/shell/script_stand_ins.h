#pragma once

#include <string>

namespace kv {

struct Game;

// Until the script interpreter runs the game's scripts, the front end needs
// two of its services, and these stand in for them.

// One script command line. "SIGN <text>" shows the text in the sign panel
// along the bottom of the screen and waits for Enter, Space or a click.
// "SCRIPT <path>" finds the script file gmdat\esc\<path>.dat (a missing one
// is a GameError naming it) and runs nothing. Other verbs do nothing.
void RunScriptCommandStandIn(Game& game, const std::string& line, int x, int y);

// The placeholders the front end shows: "&PLAYERNAME&", "&HEORSHE&",
// "&HERORHIS&" (for the breeder of CurrentSlot) and "&NEWLINE&". Each pass
// replaces the first occurrence of each; passes repeat until one replaces
// nothing, so unknown placeholders stay.
std::string ExpandTextTokensStandIn(Game& game, const std::string& text);

// Installs these in the game's seams that still hold a new Game's stand-ins
// (a seam the script layer or a test has filled keeps its routine).
void InstallScriptStandIns(Game& game);

}  // namespace kv
