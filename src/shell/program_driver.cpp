#include "shell/program_driver.h"

#include <iostream>

#include "model/careers.h"
#include "platform/display_mode.h"
#include "platform/input_events.h"
#include "platform/program_end.h"
#include "shell/front_end.h"
#include "shell/loading_sequence.h"
#include "shell/script_stand_ins.h"
#include "shell/update_check.h"
#include "ui/game.h"
#include "util/game_error.h"
#include "util/number_text.h"

namespace kv {

namespace {

// Where a player can turn with a report; the game has no support address of
// its own.
constexpr const char* kSupportLine = "the place where you obtained this game";

}  // namespace

std::string UnexpectedErrorText(int failure_number) {
  const std::string br = "\r";
  return "Oh no! Kibbix Viduzir encountered an error (#" + NumberText(failure_number) +
         ")! Please report this information to the author (CTRL+C to copy this message) at:" + br +
         br + kSupportLine + br + br + "Thank you!";
}

void ReportUnexpectedError(Game& game, const GameError& error) {
  Platform& p = game.platform;
  // The detail (which file, which value) goes where a developer looks; the
  // player's box keeps the game's own words.
  std::cerr << "kibbix-viduzir: error #" << error.number() << ": " << error.what() << '\n';
  game.audio.StopMusic();
  SetDisplayMode(p, p.DesktopWidth, p.DesktopHeight);
  HideMainWindow(p);
  ShowMouseCursor(p, true);
  ShowMessageBox(p, "Unexpected Error!", UnexpectedErrorText(error.number()));
  ShutdownDirectX(p);
}

void RunProgram(Game& game, FrontEnd& front) {
  try {
    InstallScriptStandIns(game);
    LoadGameData(game);
    try {
      if (game.model.GameConfig.AutoUpdateCheck) CheckForUpdates(game, front.Updates);
      game.model.CurrentSlot = 0;
      RunFrontEnd(game, front);
    } catch (const QuitRequested&) {
      // A closed window keeps what the menu's Quit keeps. Before the careers
      // are loaded there is nothing to keep, and saving would write blanks.
      SaveCareers(game.model, game.data);
      throw;
    }
  } catch (const GameError& error) {
    ReportUnexpectedError(game, error);
    throw ProgramExit{1};
  }
}

void RunProgram(Game& game) {
  FrontEnd front;
  RunProgram(game, front);
}

}  // namespace kv
