/*
 * Calls the four installers before loading, so whatever LoadGameData reaches through the seams is
 * already in place.
 */
#include "shell/run_preparation.h"

#include "games/install_games.h"
#include "match/install.h"
#include "screens/install.h"
#include "script/install.h"
#include "shell/loading_sequence.h"
#include "ui/game.h"

namespace kv {

void PrepareRun(Game& game) {
  InstallScriptInterpreter(game);
  InstallMatch(game);
  InstallScreens(game);
  InstallGames(game);
  LoadGameData(game);
}

}  // namespace kv
