#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "model/files/save_recovery.h"
#include "platform/display_mode.h"
#include "platform/program_end.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/single_instance.h"
#include "shell/program_driver.h"
#include "shell/run_options.h"
#include "shell/startup.h"
#include "ui/game.h"
#include "ui/unseen_menu_input.h"
#include "util/data_path.h"
#include "util/game_error.h"

namespace {

// The folder that holds the program file; the data folder gmdat lies beside
// it, wherever the program was started from.
std::filesystem::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

// The device the options ask for: the SDL window, or the headless device
// with the input script loaded.
std::unique_ptr<kv::Backend> MakeRunBackend(const kv::RunOptions& options) {
  if (options.headless) return kv::MakeHeadlessRunBackend(options);
  kv::SdlBackendOptions sdl;
  sdl.windowed = options.windowed;
  sdl.input_script_path = options.input_script.string();
  return kv::MakeSdlBackend(sdl);
}

}  // namespace

int main(int /*argc*/, char** argv) {
  using namespace kv;
  std::error_code ec;
  // Paths a developer gives (an input script, shots) are taken from here.
  const std::filesystem::path started_in = std::filesystem::current_path(ec);
  const std::filesystem::path folder = ProgramFolder(argv[0]);
  std::filesystem::current_path(folder, ec);
  if (ec) {
    std::cerr << "kibbix-viduzir: cannot enter " << folder << ": " << ec.message() << '\n';
    return 1;
  }

  // A second copy leaves the running one alone and ends without a word.
  SingleInstanceLock lock;
  if (!lock.Acquire(folder / "gmdat")) return 0;
  try {
    RecoverInterruptedSaves(DataFolder(folder / "gmdat"), lock.folder_lock());
  } catch (const GameError& error) {
    std::cerr << ErrorReportLine(error) << '\n';
    return 1;
  }

  try {
    const RunOptions run = ReadRunOptions(started_in);
    Game game(MakeRunBackend(run));
    int code = 0;
    try {
      StartUp(game, run.seed);
      TraceScreens(game, run);
      HoldScriptForMenus(game);
      Activate(game);
    } catch (const QuitRequested&) {
      // The window was closed; the program driver has saved what a quit
      // from the menu keeps.
    } catch (const HeadlessBudgetExceeded& stop) {
      code = ReportHeadlessStop(game, stop);
    }
    if (game.platform.DevicesOpen) ShutdownDirectX(game.platform);
    return code;
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const GameError& error) {
    // A failure before the driver runs (the devices would not start).
    std::cerr << ErrorReportLine(error) << '\n';
    return 1;
  }
}
