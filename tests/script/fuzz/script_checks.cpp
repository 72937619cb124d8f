#include "fuzz/script_checks.h"

#include <cstdlib>
#include <fstream>

#include "platform/virtual_keys.h"
#include "script/command_line.h"
#include "script/install.h"
#include "script/placeholders.h"
#include "shell/startup.h"
#include "util/game_error.h"

namespace kv::testing {

namespace {

namespace fs = std::filesystem;

// Every input runs on the same dice, so a finding replays as it was found.
constexpr std::uint32_t kSeed = 1;

HeadlessOptions Budget() {
  HeadlessOptions options;
  options.max_frames = 20000;
  return options;
}

std::string Text(std::span<const std::uint8_t> bytes) {
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The built data folder; KV_FUZZ_GMDAT names another (a fuzz build folder
// need not make its own).
fs::path BuiltData() {
  const char* other = std::getenv("KV_FUZZ_GMDAT");
  return other != nullptr ? fs::path(other) : fs::path(KV_DATA_DIR);
}

}  // namespace

ScriptRunEnvironment::ScriptRunEnvironment() {
  const fs::path built = BuiltData();
  fs::create_directories(Gmdat());
  for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name == "sdf" || name == "esc") continue;
    fs::create_directory_symlink(entry.path(), Gmdat() / name);
  }
  fs::create_directories(Gmdat() / "esc" / "msc");
  auto owned = std::make_unique<AnsweringBackend>(Budget());
  device = owned.get();
  game = std::make_unique<Game>(std::move(owned));
  game->data = DataFolder(Gmdat());
  StartUp(*game, kSeed);
  InstallScriptInterpreter(*game);
  device->on_present = [this] { game->platform.Input.LastKey = vk::kEnter; };
  Reset();
}

void ScriptRunEnvironment::Reset() {
  // What one input saved or left behind never reaches the next.
  for (const char* folder : {"sdf", "npc"}) {
    fs::remove_all(Gmdat() / folder);
    fs::create_directories(Gmdat() / folder);
  }
  // The whole frame budget and the same dice for every input, so that a
  // finding replays as it was found. (A new game for each input would cost
  // its world map, a tenth of a second under the sanitizers.)
  device->RestartBudgets();
  SeedRun(*game, kSeed);
  game->model.Careers = BreederSlots{};
  game->model.CurrentSlot = 1;
  ViduzirRecord& breeder = game->model.Careers[1];
  breeder.Name = "Fuzz";
  breeder.Kibbix[1].Breed = 4;
  breeder.Kibbix[1].Name = "Nib";
  breeder.WorldX = 250;
  breeder.WorldY = 250;
  breeder.TownX = 25;
  breeder.TownY = 25;
  game->world.TownGrid.Clear();
  game->world.TownGrid.At(10, 10).Npc = 1;
  game->session = SessionState{};
  game->transcript = Transcript{};
}

std::string CheckLineParser(ScriptRunEnvironment& env, std::span<const std::uint8_t> bytes) {
  std::string text = Text(bytes);
  try {
    const CommandLine split = SplitCommandLine(ExpandScriptText(*env.game, text));
    if (split.verb.find(' ') != std::string::npos) return "a verb holds a blank";
    std::string rest = split.arguments;
    std::size_t before = rest.size() + 1;
    while (!rest.empty()) {
      if (rest.size() >= before) return "PopToken did not shorten the text";
      before = rest.size();
      WholeNumber(PopToken(rest, ","));
    }
    WholeNumberAfter(text, FieldSeparator::LastSlash);
    TextBefore(text, ":");
  } catch (const GameError&) {
  }
  return {};
}

std::string CheckScriptFile(ScriptRunEnvironment& env, std::span<const std::uint8_t> bytes) {
  env.Reset();
  {
    std::ofstream file(env.Gmdat() / "esc" / "msc" / "Fuzz.dat",
                       std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  try {
    env.game->seams.run_script_command(*env.game, "SCRIPT Fuzz", 3, 4);
  } catch (const GameError&) {
  } catch (const HeadlessBudgetExceeded&) {
    return "the script did not end within the frame budget";
  }
  if (env.game->session.ScriptFileDepth != 0) return "a file stayed open";
  return {};
}

}  // namespace kv::testing
