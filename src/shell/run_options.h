#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/headless_backend.h"

namespace kv {

struct Game;

// Exit codes of a run, beside 0 for a quit from the menu or a closed window
// and 1 for a failure (the "Unexpected Error!" report, a refused display).
inline constexpr int kExitBudgetExceeded = 2;  // KV_MAX_FRAMES / KV_MAX_SECONDS
inline constexpr int kExitIdle = 3;            // KV_IDLE_SECONDS after the script

// How a run was asked to go. The game has no command line and no settings
// beyond its settings file, so development and test runs are set up by
// environment variables (see CONTRIBUTING.md); without any of them the game
// runs as a player knows it.
struct RunOptions {
  // KV_HEADLESS=1: the headless device, its virtual clock and the recording
  // audio, instead of the window and the sound card.
  bool headless = false;
  // KV_SEED=n: the seed of the dice instead of the clock.
  std::optional<std::uint32_t> seed;
  // KV_INPUT_SCRIPT, made absolute from the folder the program was started in.
  std::filesystem::path input_script;
  // KV_WINDOWED=1: a window instead of full screen (SDL only).
  bool windowed = false;
  // KV_TRACE_SCREENS=1 (headless): each change of screen is written to stderr
  // with its frame number, to help write a script.
  bool trace_screens = false;
  // The headless device's budgets (KV_MAX_FRAMES, KV_MAX_SECONDS,
  // KV_IDLE_SECONDS) and where its shots go.
  HeadlessOptions device;
};

// Reads the variables of the environment; `started_in` is the folder the
// program was started from, which relative paths are taken from. A value
// that is not a number where one is wanted is a GameError naming the
// variable.
RunOptions ReadRunOptions(const std::filesystem::path& started_in);
// The same from a lookup of variables by name (nullptr: not set), for tests.
RunOptions ReadRunOptions(const std::filesystem::path& started_in,
                          const std::function<const char*(const char*)>& variable);

// The headless device of a KV_HEADLESS run, its input script loaded. The
// window of a normal run is the program's own (main.cpp), the one place
// that links SDL.
std::unique_ptr<Backend> MakeHeadlessRunBackend(const RunOptions& options);

// On the headless device with KV_TRACE_SCREENS, writes each change of screen
// to stderr with the frame it first shows on, whether or not the script waits
// on that frame to see a menu; otherwise does nothing.
void TraceScreens(Game& game, const RunOptions& options);

// Writes why a headless run stopped, naming the screen it was on, and
// returns the exit code for it.
int ReportHeadlessStop(const Game& game, const HeadlessBudgetExceeded& stop);

}  // namespace kv
