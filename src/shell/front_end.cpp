#include "shell/front_end.h"

#include "shell/logo_splash.h"
#include "shell/startup.h"
#include "shell/title_screen.h"
#include "shell/world_loop_stand_in.h"

namespace kv {

FrontEnd::FrontEnd()
    : SecondsOfDay([] { return static_cast<double>(SecondsSinceMidnight()); }),
      Updates(BuiltInUpdateServer()),
      World{.prepare_starting_town = PrepareStartingTownStandIn,
            .run_world_loop = RunWorldLoopStandIn} {}

void RunFrontEnd(Game& game, FrontEnd& front) {
  ShowLogoSplash(game);
  ShowTitleScreen(game, front);
}

}  // namespace kv
