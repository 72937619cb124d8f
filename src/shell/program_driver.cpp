#include "shell/program_driver.h"

#include <iostream>

#include "model/files/careers.h"
#include "model/files/damaged_saves.h"
#include "platform/display_mode.h"
#include "platform/input_events.h"
#include "platform/program_end.h"
#include "shell/front_end.h"
#include "shell/loading_sequence.h"
#include "shell/run_preparation.h"
#include "shell/update_check.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "util/concat.h"
#include "util/game_error.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "world/autosave.h"

namespace kv {

namespace {

// Where a player can turn with a report; the game has no support address of
// its own.
constexpr const char* kSupportLine = "the place where you obtained this game";
// Longer details (a file path deep in a folder, a long value) are cut here,
// so the box stays on the screen.
constexpr std::size_t kLongestDetail = 400;

std::string DetailLine(std::string_view detail) {
  std::string flat(detail);
  for (char& c : flat) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::string line = EscapeControlBytes(flat);
  if (line.size() <= kLongestDetail) return line;
  // Never cut through a written-out byte.
  std::size_t cut = kLongestDetail;
  const std::size_t escape = line.rfind("\\x", cut);
  if (escape != std::string::npos && escape + 4 > cut) cut = escape;
  return line.substr(0, cut) + "...";
}

// Once, after loading: the damaged saved files loading kept aside, and where.
void TellOfKeptAsideFiles(Game& game) {
  if (game.model.KeptAside.empty()) return;
  ShowMessage(game, KeptAsideMessage(game.model.KeptAside));
  game.model.KeptAside.clear();
}

}  // namespace

std::string UnexpectedErrorText(int failure_number, std::string_view detail) {
  const std::string br = "\r";
  std::string text = "Oh no! Kibbix Viduzir encountered an error (#" + NumberText(failure_number) +
                     ")! Please report this information to the author (CTRL+C to copy this "
                     "message) at:" +
                     br + br + kSupportLine + br + br;
  if (!detail.empty()) text += DetailLine(detail) + br + br;
  return text + "Thank you!";
}

std::string ErrorReportLine(const GameError& error) {
  return Concat({"kibbix-viduzir: error #", std::to_string(error.number()), ": ",
                 EscapeControlBytes(error.what())});
}

void ReportUnexpectedError(Game& game, const GameError& error) {
  Platform& p = game.platform;
  // The player's box keeps the game's own words and adds the file or value
  // at fault, which a report needs; stderr has the same line.
  std::cerr << ErrorReportLine(error) << '\n';
  game.audio.StopMusic();
  SetDisplayMode(p, p.DesktopWidth, p.DesktopHeight);
  HideMainWindow(p);
  ShowMouseCursor(p, true);
  ShowMessageBox(p, "Unexpected Error!", UnexpectedErrorText(error.number(), error.what()));
  ShutdownDirectX(p);
}

void RunProgram(Game& game, FrontEnd& front) {
  try {
    PrepareRun(game);
    TellOfKeptAsideFiles(game);
    try {
      if (game.model.GameConfig.AutoUpdateCheck) CheckForUpdates(game, front.Updates);
      game.model.CurrentSlot = 0;
      RunFrontEnd(game, front);
    } catch (const QuitRequested&) {
      // Before the careers are loaded there is nothing to keep, and saving
      // would write blanks.
      SaveAtWindowClose(game);
      throw;
    }
  } catch (const GameError& error) {
    ReportUnexpectedError(game, error);
    throw ProgramExit{1};
  }
}

void RunProgram(Game& game) {
  // The clock of the day is the device's (TimeOfDay): the real one, or the
  // headless run's virtual one, so that a scripted run blinks the same way
  // every time.
  FrontEnd front;
  RunProgram(game, front);
}

}  // namespace kv
