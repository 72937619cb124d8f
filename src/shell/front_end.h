#pragma once

#include <cstdint>
#include <functional>

#include "platform/surface.h"
#include "shell/update_check.h"

namespace kv {

struct Game;
struct FrontEnd;

// What the front end keeps for the whole run beside the Game context.
struct FrontEnd {
  FrontEnd();

  // The update server of this build (none unless the build names one).
  UpdateServer Updates;
};

// Everything the player sees after loading: the logo, then the title screen,
// which runs for the rest of the run. It ends only through the main menu's
// Quit (ProgramExit) or the window closing (QuitRequested).
[[noreturn]] void RunFrontEnd(Game& game, FrontEnd& front);

}  // namespace kv
