#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "platform/display_mode.h"
#include "platform/program_end.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/single_instance.h"
#include "shell/startup.h"
#include "ui/game.h"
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

}  // namespace

int main(int /*argc*/, char** argv) {
  using namespace kv;
  const std::filesystem::path folder = ProgramFolder(argv[0]);
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (ec) {
    std::cerr << "kibbix-viduzir: cannot enter " << folder << ": " << ec.message() << '\n';
    return 1;
  }

  // A second copy leaves the running one alone and ends without a word.
  SingleInstanceLock lock;
  if (!lock.Acquire(folder / "gmdat")) return 0;

  try {
    Game game(MakeSdlBackend(SdlBackendOptions::FromEnvironment()));
    try {
      StartUp(game);
      Activate(game);
    } catch (const QuitRequested&) {
      // The window was closed: nothing is lost that a quit from the menu
      // would have kept.
    }
    if (game.platform.DevicesOpen) ShutdownDirectX(game.platform);
    return 0;
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const GameError& error) {
    // A failure before the driver runs (the devices would not start).
    std::cerr << "kibbix-viduzir: error #" << error.number() << ": " << error.what() << '\n';
    return 1;
  }
}
