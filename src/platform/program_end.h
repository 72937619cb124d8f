#pragma once

namespace kv {

// The ways a run ends other than through a failure. Neither derives from
// std::exception on purpose: a catch-all for failures must not swallow them,
// they always unwind to the program driver.

// The player closed the window (or the system asked the program to quit). It
// is raised from the event pump, so it arrives wherever events are processed;
// the driver ends the run cleanly when it reaches it.
struct QuitRequested {};

// The program ends here and now with this exit code, the way the game ends
// after a refused display mode or the main menu's Quit. Nothing is saved by
// the unwinding itself.
struct ProgramExit {
  int code = 0;
};

}  // namespace kv
