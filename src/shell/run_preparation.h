#pragma once

namespace kv {

struct Game;

// What a run does after start-up and before its first screen: the script
// interpreter, the match and the screens above them (which replace their
// stand-ins) go into the seams, and the loading sequence reads the data
// folder (settings, careers and their update scripts, the world map, the
// tables and pictures). The program and the tools that run scripts share it.
void PrepareRun(Game& game);

}  // namespace kv
