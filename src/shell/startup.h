#pragma once

#include <cstdint>
#include <optional>

namespace kv {

struct Game;

// Seeds every source of chance of a run from the one number: the same
// number, the same run.
void SeedRun(Game& game, std::uint32_t seed);

// Prepares the platform for a run, in the order the game has always done it:
// the seed (the clock's unless one is given), the font cells, the screen and
// desktop sizes, the devices, the game's display and the frame timer. The
// single-copy check and the working folder come before a Game exists (see
// main.cpp).
void StartUp(Game& game, std::optional<std::uint32_t> seed = std::nullopt);

// The window becomes active: the pointer is hidden and the driver runs; it
// never returns (see RunProgram).
[[noreturn]] void Activate(Game& game);

// Seconds since midnight by the local clock: the seed of a run.
unsigned SecondsSinceMidnight();

}  // namespace kv
