#pragma once

#include <string>

namespace kv {

struct Game;

// The damage a carried kibbix took in the town's upkeep, shown for a second
// in a box by the hand's side.
struct DamageNotice {
  std::string text;
  double time = 0;  // seconds since midnight when it was set
};

// What one run of the town loop keeps between its frames.
struct TownLoopState {
  int TownStepCount = 0;       // completed steps, 1, 2, 3, 1 ...
  bool step_done = true;       // the entry frame counts as a step onto the start cell
  DamageNotice notices[2][2];  // [hand - 1][kind - 1], kind 1 bleeding, 2 poison
};

// The breeder of the career in play walks the town in game.world until
// QuitRequest (left set) or LeaveTownRequest (cleared) ends the loop.
void RunTownLoop(Game& game);

// The loop's entry: scroll 0, the town's music, the banner, the breeder
// placed (the START cell, or the first walkable cell when there is none or
// the position lies outside the town), a blocked cell's text run.
void EnterTownLoop(Game& game, TownLoopState& state);

// One frame; false once the loop is to end.
bool RunTownFrame(Game& game, TownLoopState& state);

}  // namespace kv
