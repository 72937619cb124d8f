#include "shell/run_preparation.h"

#include "screens/install.h"
#include "script/install.h"
#include "shell/loading_sequence.h"
#include "ui/game.h"
#include "world/match_without_screen.h"

namespace kv {

void PrepareRun(Game& game) {
  // Matches are decided without a screen until the match screen installs its own.
  game.seams.run_match = DecideMatchWithoutScreen;
  InstallScriptInterpreter(game);
  InstallScreens(game);
  LoadGameData(game);
}

}  // namespace kv
