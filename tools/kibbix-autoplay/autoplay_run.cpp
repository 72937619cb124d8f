#include "autoplay_run.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>

#include "model/model_state.h"
#include "platform/headless_backend.h"
#include "platform/picture_file.h"
#include "platform/program_end.h"
#include "shell/startup.h"
#include "ui/game.h"
#include "util/game_error.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// An installation as the tries make one: every data folder but the saved
// files' linked, and gmdat\sdf empty.
fs::path Install(const fs::path& data, const fs::path& root) {
  fs::remove_all(root);
  const fs::path gmdat = root / "gmdat";
  fs::create_directories(gmdat / "sdf" / "Map");
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name == "sdf") continue;
    fs::create_directory_symlink(fs::absolute(entry.path()), gmdat / name);
  }
  return gmdat;
}

// A development start's careers file, with what the game saved beside it:
// its settings and the saved copies of the towns.
void InstallCareer(const fs::path& career_file, const fs::path& gmdat) {
  if (!fs::is_regular_file(career_file))
    throw GameError(Failure::FileNotFound, "no careers file " + career_file.string());
  const fs::path sdf = gmdat / "sdf";
  fs::copy_file(career_file, sdf / "Career.dat", fs::copy_options::overwrite_existing);
  const fs::path beside = career_file.parent_path();
  if (fs::is_regular_file(beside / "Config.dat"))
    fs::copy_file(beside / "Config.dat", sdf / "Config.dat", fs::copy_options::overwrite_existing);
  if (fs::is_directory(beside / "Map"))
    fs::copy(beside / "Map", sdf / "Map",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

const char* BudgetName(HeadlessBudget budget) {
  switch (budget) {
    case HeadlessBudget::kFrames:
      return "frames";
    case HeadlessBudget::kSeconds:
      return "virtual seconds";
    case HeadlessBudget::kEventPasses:
      return "event passes";
    case HeadlessBudget::kIdle:
      return "idle seconds";
  }
  return "?";
}

// Whether the run passed the gate; an empty name asks for none.
bool PassedGate(const Autoplayer& player, const std::string& gate) {
  if (gate.empty()) return true;
  const std::vector<GateReached>& gates = player.Gates();
  return std::any_of(gates.begin(), gates.end(),
                     [&gate](const GateReached& g) { return g.name == gate; });
}

// A development start's careers file must lie outside the run's folder,
// which is emptied first.
void CheckCareerOutside(const fs::path& career_file, const fs::path& root) {
  const fs::path career = fs::weakly_canonical(career_file);
  const fs::path own = fs::weakly_canonical(root);
  if (std::mismatch(own.begin(), own.end(), career.begin(), career.end()).first == own.end())
    throw GameError(Failure::InvalidCall,
                    "the careers file " + career.string() + " lies in the run's own folder");
}

AutoplayOptions PolicyOptions(const AutoplayRunOptions& options, const fs::path& root) {
  AutoplayOptions policy;
  policy.seed = options.seed;
  policy.stop_at = options.stop_at;
  policy.max_plan_steps = options.budgets.max_plan_steps;
  policy.stall_frames = options.budgets.stall_frames;
  policy.match_policy = options.match_policy;
  if (!options.career_file.empty()) {
    policy.resume_slot = options.resume_slot;
    policy.resume_step = options.resume_step;
  }
  if (options.gate_shots) policy.shot_folder = root;
  return policy;
}

// How a program that ended by its own exit ended the run.
void JudgeExit(const ProgramExit& exit, const Autoplayer& player, const HeadlessBackend& device,
               const std::string& must_reach, AutoplayRunResult& r) {
  r.exit_code = exit.code;
  if (exit.code != 0) {
    r.outcome = "error";
    r.why = "the program ended with code " + std::to_string(exit.code);
    for (const MessageBoxRequest& m : device.Messages()) r.why += ": " + m.title + " " + m.text;
  } else if (player.ReachedStop()) {
    r.outcome = "stopped";
  } else if (player.Finished() && !PassedGate(player, must_reach)) {
    r.outcome = "short";
    r.why = "the plan ended without passing gate " + must_reach;
    r.exit_code = 1;
  } else if (player.Finished()) {
    r.outcome = "finished";
  } else {
    r.outcome = "halted";
    r.why = "the program quit before the plan's end";
    r.exit_code = 1;
  }
}

// The program played from its start-up to its end, and how the run ended.
void Play(Game& game, const HeadlessBackend& device, const Autoplayer& player,
          const AutoplayRunOptions& options, AutoplayRunResult& r) {
  const auto ended = [&r](const std::string& outcome, const std::string& why) {
    r.outcome = outcome;
    r.why = why;
    r.exit_code = 1;
  };
  try {
    StartUp(game, options.seed);
    Activate(game);
  } catch (const ProgramExit& exit) {
    JudgeExit(exit, player, device, options.must_reach, r);
  } catch (const AutoplayHalt& halt) {
    ended("halted", halt.why);
  } catch (const HeadlessBudgetExceeded& stop) {
    ended("budget",
          std::string("the budget of ") + BudgetName(stop.budget) + " is spent: " + stop.what);
  } catch (const QuitRequested&) {
    ended("halted", "the window was closed");
  } catch (const GameError& error) {
    ended("error", std::string("error #") + std::to_string(error.number()) + ": " + error.what());
  }
}

// What the run reached: the player's tallies, the device's clock and the
// breeder's record.
void TakeTallies(const Game& game, const HeadlessBackend& device, const Autoplayer& player,
                 AutoplayRunResult& r) {
  r.chapter = player.Chapter();
  r.step = player.StepText();
  r.steps_done = player.StepIndex();
  r.screen = game.ui.ScreenName.empty() ? "unknown" : game.ui.ScreenName;
  r.frames = device.FramesPresented();
  r.virtual_seconds = device.VirtualSeconds();
  r.gates = player.Gates();
  r.activity = player.Activities();
  r.catches = player.Catches();
  r.deaths = player.Deaths();
  r.death_lines = player.DeathLines();
  if (player.Slot() <= 0) return;
  const ViduzirRecord& b = BreederInSlot(game.model, player.Slot());
  for (int hand = 1; hand <= kHandCount; ++hand)
    r.prowess[hand - 1] = b.Kibbix[hand].Breed != 0 ? b.Kibbix[hand].Prowess : 0;
  r.coins = b.Coins;
  r.renown = b.Renown;
  r.victories = b.Victories;
  r.defeats = b.Defeats;
  r.play_time = b.PlayTime;
}

}  // namespace

AutoplayRunResult RunAutoplay(const AutoplayRunOptions& options) {
  const auto wall_start = std::chrono::steady_clock::now();
  const fs::path root = options.work_folder / ("run-" + std::to_string(options.seed));
  if (!options.career_file.empty()) CheckCareerOutside(options.career_file, root);
  const fs::path gmdat = Install(options.data_folder, root);
  if (!options.career_file.empty()) InstallCareer(options.career_file, gmdat);

  HeadlessOptions device_options;
  device_options.max_frames = options.budgets.max_frames;
  device_options.max_seconds = options.budgets.max_seconds;
  device_options.max_pumps = options.budgets.max_pumps;
  device_options.shot_folder = root;
  auto owned = std::make_unique<HeadlessBackend>(device_options);
  HeadlessBackend& device = *owned;
  Game game(std::move(owned));
  game.data = DataFolder(gmdat);
  game.transcript.on = true;

  AutoplayRunResult r;
  r.seed = options.seed;
  r.policy_seed = PolicySeed(options.seed);
  r.steps_total = static_cast<int>(options.plan.steps.size());
  r.folder = root;
  r.careers_file = gmdat / "sdf" / "Career.dat";
  Autoplayer player(game, device, options.plan, PolicyOptions(options, root));
  Play(game, device, player, options, r);
  TakeTallies(game, device, player, r);
  // Where the run stood as it ended, whatever its exit code: a run that
  // ended well can still fail what a test or a person asks of it.
  if (!device.LastFrame().empty()) SavePng(device.LastFrame(), (root / "last_frame.png").string());
  // What the player was shown and answered, for a person reading why a run ended.
  std::ofstream transcript(root / "transcript.txt");
  for (const std::string& line : game.transcript.lines) transcript << line << '\n';
  r.wall_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  return r;
}

}  // namespace kv
