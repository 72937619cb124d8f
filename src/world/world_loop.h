#pragma once

#include <string>

namespace kv {

struct Game;

// How the world phase of a play session ends.
enum class WorldLoopEnd {
  kRunning,
  kQuit,           // the game menu's Quit: nothing is saved
  kQuitRequested,  // QuitRequest: saved first
};

// What one play session keeps between its frames on the world map.
struct WorldLoopState {
  std::string LastCellText;
  bool Arrived = false;
  bool StepTickPending = false;
  bool EventThisStep = false;
  WorldLoopEnd end = WorldLoopEnd::kRunning;
};

// One play session of the career in game.model.CurrentSlot: the town it
// stands in first (its saved copy), then the world map, until the game menu's
// Quit (no save) or QuitRequest (saved). The caller has stamped
// game.session.SessionClock.
void RunWorldLoop(Game& game);

// Loads the town the career stands in from its saved copy; when that copy is
// missing or cut short, from the town's own map, keeping the breeder's cell
// when it can be stood on and leaving the START cell to the town loop
// otherwise (TownX 0). When the town is on no map either, the career goes
// back to the first town (outside its gate on the world map once it holds a
// map, into it before) and the returned text, otherwise empty, tells the
// player so.
std::string ResumeSavedTown(Game& game);

// The world phase's entry: the zone's music, facing down, the arrival stage
// due on the current cell, the banner "THE WORLD".
void EnterWorldPhase(Game& game, WorldLoopState& state);

// One frame of the world phase; false once the session is to end (see
// state.end).
bool RunWorldFrame(Game& game, WorldLoopState& state);

// The play-time stage of a step tick: timed flags, the upkeep every tenth
// tick, the play-time scripts and the interest at 60000.
void RunStepTick(Game& game, WorldLoopState& state);

}  // namespace kv
