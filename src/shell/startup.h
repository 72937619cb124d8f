#pragma once

namespace kv {

struct Game;

// Prepares the platform for a run, in the order the game has always done it:
// the seed, the font cells, the screen and desktop sizes, the devices, the
// game's display and the frame timer. The single-copy check and the working
// folder come before a Game exists (see main.cpp).
void StartUp(Game& game);

// The window becomes active: the pointer is hidden and the driver runs; it
// never returns (see RunProgram).
[[noreturn]] void Activate(Game& game);

// Seconds since midnight by the local clock: the seed of a run.
unsigned SecondsSinceMidnight();

}  // namespace kv
