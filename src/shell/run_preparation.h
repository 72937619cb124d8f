#pragma once

namespace kv {

struct Game;

// What a run does after start-up and before its first screen: the script
// interpreter and the screens above it (which replace its stand-ins) go into
// the seams, and the loading sequence reads the data
// folder (settings, careers and their update scripts, the world map, the
// tables and pictures). The program and the tools that run scripts share it.
void PrepareRun(Game& game);

}  // namespace kv
