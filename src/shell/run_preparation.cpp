#include "shell/run_preparation.h"

#include "script/install.h"
#include "shell/loading_sequence.h"
#include "ui/game.h"

namespace kv {

void PrepareRun(Game& game) {
  InstallScriptInterpreter(game);
  LoadGameData(game);
}

}  // namespace kv
