#include "shell/run_preparation.h"

#include "games/install_games.h"
#include "script/install.h"
#include "shell/loading_sequence.h"
#include "ui/game.h"
#include "world/match_without_screen.h"

namespace kv {

void PrepareRun(Game& game) {
  // Matches are decided without a screen until the match screen installs its own.
  game.seams.run_match = DecideMatchWithoutScreen;
  InstallScriptInterpreter(game);
  InstallGames(game);
  LoadGameData(game);
}

}  // namespace kv
