#pragma once

#include <cstdint>
#include <functional>

#include "platform/surface.h"
#include "shell/update_check.h"

namespace kv {

struct Game;
struct FrontEnd;

// Where the front end hands a career over to the world. The world layer
// plugs its routines in here; until then the stand-ins of
// world_loop_stand_in.h fill them.
struct WorldEntry {
  // Makes the starting town of the new career in slot CurrentSlot its saved
  // town copy (the world's LoadTownMap and SaveTownMap).
  std::function<void(Game&, FrontEnd&)> prepare_starting_town;
  // Plays the career of slot CurrentSlot until play ends; returns with the
  // music faded out.
  std::function<void(Game&, FrontEnd&)> run_world_loop;
};

// What the front end keeps for the whole run beside the Game context.
struct FrontEnd {
  FrontEnd();

  // The counter reading when the career in play went into play; its play
  // time is counted from here.
  std::int64_t SessionClock = 0;
  // Seconds since midnight by the local clock; the blinking prompts follow
  // its whole seconds. Tests put their own clock here.
  std::function<double()> SecondsOfDay;
  // The update server of this build (none unless the build names one).
  UpdateServer Updates;
  WorldEntry World;
};

// Everything the player sees after loading: the logo, then the title screen,
// which runs for the rest of the run. It ends only through the main menu's
// Quit (ProgramExit) or the window closing (QuitRequested).
[[noreturn]] void RunFrontEnd(Game& game, FrontEnd& front);

}  // namespace kv
