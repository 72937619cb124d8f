#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "autoplayer.h"
#include "route_plan.h"

namespace kv {

// The budgets a run is held to; past one, the run ends and says which. They
// leave room for a run that goes well, with every retry the route allows,
// to reach the ending: the step budget counts a retried step again each
// time (each night worked in a taproom is three), and some careers that
// asked the champion again had spent 1,500 steps by her fourth match of
// the ten the route allows.
struct AutoplayBudgets {
  std::int64_t max_frames = 1000000;
  double max_seconds = 12 * 3600;  // virtual
  std::int64_t max_pumps = 200000000;
  int max_plan_steps = 3000;
  int stall_frames = 4000;
};

struct AutoplayRunOptions {
  std::uint32_t seed = 1;
  std::filesystem::path data_folder;  // the built gmdat
  std::filesystem::path work_folder;  // the run's installation goes in run-<seed>
  RoutePlan plan;
  std::string stop_at;
  // A gate a run that plays the plan to its end must have passed (the
  // ending), else it ends "short".
  std::string must_reach;
  AutoplayBudgets budgets;
  bool gate_shots = false;  // the frame at each gate saved in run-<seed>
  // A development start: this careers file (with the Config.dat and the
  // Map folder beside it, when there) goes into the run's installation,
  // the main menu's Career loads the slot, and the plan is followed from
  // the step index given (StepAfterGate).
  std::filesystem::path career_file;
  int resume_slot = 1;
  int resume_step = 0;
  MatchPolicyKind match_policy = MatchPolicyKind::kRules;
};

struct AutoplayRunResult {
  std::uint32_t seed = 0;
  std::uint32_t policy_seed = 0;
  // "finished" (the plan done, quit by the main menu), "stopped" (at the
  // --stop-at gate), or why the run ended early: "halted", "budget", "error";
  // "short": the plan done without passing the gate it must reach.
  std::string outcome;
  std::string why;
  int exit_code = 0;  // the tool's: 0 when finished or stopped
  std::string chapter, step, screen;
  int steps_done = 0, steps_total = 0;
  std::int64_t frames = 0;
  double virtual_seconds = 0, wall_seconds = 0;
  int prowess[2] = {0, 0};
  int coins = 0, renown = 0, victories = 0, defeats = 0, deaths = 0, catches = 0;
  std::vector<int> death_lines;  // the route line of each death
  std::int32_t play_time = 0;
  std::vector<GateReached> gates;
  ActivityTally activity;  // the whole run's
  // The run's installation; its last frame (last_frame.png) and transcript
  // (transcript.txt) are left there.
  std::filesystem::path folder;
  std::filesystem::path careers_file;
};

// Plays one seeded run of the real program on the headless device, in an
// installation of its own under the work folder (the built data linked,
// an empty gmdat\sdf), from the main menu to the main menu's Quit.
AutoplayRunResult RunAutoplay(const AutoplayRunOptions& options);

}  // namespace kv
