// kibbix-autoplay: plays new careers of the real program headless along a
// route plan and reports the level curve they met. See README.md here.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "autoplay_report.h"
#include "autoplay_run.h"
#include "route_plan.h"
#include "util/game_error.h"

namespace {

// Printed to standard output for --help and to standard error after a GameError. It quotes
// defaults held in Options, such as slot 1 and 100 percent, so the two must change together.
constexpr const char* kUsage =
    "usage: kibbix-autoplay [--seed N | --seeds A..B] [--plan FILE] [--data GMDAT]\n"
    "                       [--out FOLDER] [--stop-at GATE] [--must-finish PERCENT]\n"
    "                       [--must-reach GATE]\n"
    "                       [--max-frames N] [--max-seconds S] [--max-pumps N]\n"
    "                       [--max-steps N] [--stall-frames N] [--shots]\n"
    "                       [--career CAREER.DAT [--slot N] --from GATE]\n"
    "                       [--policy rules|naive]\n"
    "Plays a new career from the main menu along the route plan (by default\n"
    "data/story/route.txt), headless, by keys; the run's installation, runs.csv,\n"
    "gates.csv and curve.png go in the out folder (./autoplay). --stop-at (or\n"
    "KV_AUTOPLAY_STOP_AT) ends the run at that gate by the game menu's Quit,\n"
    "leaving the careers file the game saved (a gate the plan lacks, named by\n"
    "KV_AUTOPLAY_STOP_AT alone, plays the plan to its end). Exit code 0 when at least\n"
    "--must-finish percent of the runs (100) finished or reached their stop; a run\n"
    "that finished counts only when it passed the --must-reach gate (by default\n"
    "the plan's last), and the summary says how many runs reached it.\n"
    "--shots saves the frame on show at each gate as run-<seed>/gate_<NAME>.png.\n"
    "--career starts from a careers file made ready beforehand (a development\n"
    "start): the main menu's Career loads slot N (1) and the plan is followed\n"
    "from the step after gate GATE.\n"
    "--policy naive commands every match as a new player would: the first move\n"
    "the menu allows at the first opponent offered, RECOVER when the list refuses\n"
    "that opponent or the menu every move, never PREPARE or a withdrawal (the\n"
    "rate tests' in-process player follows the same rule); rules (the default)\n"
    "chooses as the computer commands its own fighters.\n";

// What the command line and the environment ask for, before the plan is read. ReadOptions checks
// what can be judged from the arguments alone; RunOptions checks the gate names, which need the
// plan.
struct Options {
  std::uint32_t first_seed = 1, last_seed = 1;
  std::filesystem::path plan = std::filesystem::path(KV_STORY_DIR) / "route.txt";
  std::filesystem::path data = KV_BUILT_DATA_DIR;
  // Relative, so the default out folder is made out from the working folder.
  std::filesystem::path out = "autoplay";
  std::string stop_at;
  // True only while stop_at holds the environment's gate. RunOptions then lets a gate the plan
  // lacks pass with a notice instead of an error.
  bool stop_from_environment = false;
  int must_finish = 100;
  std::string must_reach;
  bool shots = false;
  kv::AutoplayBudgets budgets;
  std::filesystem::path career;
  int slot = 1;
  std::string from;
  kv::MatchPolicyKind policy = kv::MatchPolicyKind::kRules;
};

// Reads a whole number from 0 up, or throws a GameError that names the flag.
long long Number(const std::string& flag, const std::string& text) {
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // The parse stops at the first character it cannot use, so "12x" leaves `end` on the x and is
  // refused. Empty text needs its own test: there `end` already stands on the terminator.
  if (text.empty() || *end != '\0' || value < 0)
    throw kv::GameError(kv::Failure::TypeMismatch, flag + " wants a whole number, not " + text);
  return value;
}

Options ReadOptions(const std::vector<std::string>& args) {
  Options o;
  // Read before the arguments so that --stop-at can replace it. A variable set to nothing counts
  // as not set.
  if (const char* stop = std::getenv("KV_AUTOPLAY_STOP_AT"); stop != nullptr && *stop != '\0') {
    o.stop_at = stop;
    o.stop_from_environment = true;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // The one option without a value, so it is handled before the check for one; otherwise --shots
    // as the last argument would be refused.
    if (flag == "--shots") {
      o.shots = true;
      continue;
    }
    if (i + 1 >= args.size())
      throw kv::GameError(kv::Failure::InvalidCall, flag + " wants a value");
    // Steps the index past the value, so that the loop's own increment lands on the next flag.
    const std::string& v = args[++i];
    if (flag == "--seed") {
      o.first_seed = o.last_seed = static_cast<std::uint32_t>(Number(flag, v));
    } else if (flag == "--seeds") {
      // For "3..7" the dots are found at 1, which gives "3" before them and "7" from position 3
      // on.
      const std::size_t dots = v.find("..");
      if (dots == std::string::npos) throw kv::GameError(kv::Failure::InvalidCall, "--seeds A..B");
      o.first_seed = static_cast<std::uint32_t>(Number(flag, v.substr(0, dots)));
      o.last_seed = static_cast<std::uint32_t>(Number(flag, v.substr(dots + 2)));
      // The loop in main counts up until it meets the last seed, so a range that runs downwards
      // must be stopped here.
      if (o.last_seed < o.first_seed)
        throw kv::GameError(kv::Failure::InvalidCall, "--seeds A..B with A <= B");
    } else if (flag == "--plan") {
      o.plan = v;
    } else if (flag == "--data") {
      o.data = v;
    } else if (flag == "--out") {
      o.out = v;
    } else if (flag == "--stop-at") {
      o.stop_at = v;
      // The gate is now one asked for by hand, and RunOptions refuses it if the plan lacks it,
      // even when the environment had named one before.
      o.stop_from_environment = false;
    } else if (flag == "--career") {
      o.career = v;
    } else if (flag == "--slot") {
      o.slot = static_cast<int>(Number(flag, v));
      if (o.slot < 1 || o.slot > 4) throw kv::GameError(kv::Failure::InvalidCall, "--slot 1 to 4");
    } else if (flag == "--from") {
      o.from = v;
    } else if (flag == "--policy") {
      const std::optional<kv::MatchPolicyKind> kind = kv::MatchPolicyNamed(v);
      if (!kind) throw kv::GameError(kv::Failure::InvalidCall, "--policy rules or naive");
      o.policy = *kind;
    } else if (flag == "--must-reach") {
      o.must_reach = v;
    } else if (flag == "--must-finish") {
      o.must_finish = static_cast<int>(Number(flag, v));
    } else if (flag == "--max-frames") {
      o.budgets.max_frames = Number(flag, v);
    } else if (flag == "--max-seconds") {
      o.budgets.max_seconds = static_cast<double>(Number(flag, v));
    } else if (flag == "--max-pumps") {
      o.budgets.max_pumps = Number(flag, v);
    } else if (flag == "--max-steps") {
      o.budgets.max_plan_steps = static_cast<int>(Number(flag, v));
    } else if (flag == "--stall-frames") {
      o.budgets.stall_frames = static_cast<int>(Number(flag, v));
    } else {
      throw kv::GameError(kv::Failure::InvalidCall, "no option " + flag);
    }
  }
  // The two tests differ exactly when one option is given without the other: a career needs the
  // gate its plan goes on from, and a gate needs a career to load.
  if (o.career.empty() != o.from.empty())
    throw kv::GameError(kv::Failure::InvalidCall, "--career and --from go together");
  return o;
}

// The runs' options from the command line's: the plan read, a development
// start's step found, the stop checked against the plan's gates, and the
// gate a finished run must have passed (by default the plan's last).
kv::AutoplayRunOptions RunOptions(const Options& o) {
  kv::AutoplayRunOptions run;
  run.data_folder = o.data;
  run.work_folder = o.out;
  // ReadRoutePlan takes the folder and the file name apart, so the path is split here.
  run.plan = kv::ReadRoutePlan(o.plan.parent_path(), o.plan.filename().string());
  run.stop_at = o.stop_at;
  run.must_reach = o.must_reach;
  run.budgets = o.budgets;
  run.gate_shots = o.shots;
  run.match_policy = o.policy;
  if (!o.career.empty()) {
    run.career_file = std::filesystem::absolute(o.career);
    run.resume_slot = o.slot;
    // The step also bounds the gate searches below and in PrintGatesNotReached, which both begin
    // at it.
    run.resume_step = kv::StepAfterGate(run.plan, o.from);
  }
  if (!o.stop_at.empty()) {
    bool known = false;
    for (const kv::PlanStep& s : run.plan.steps)
      known |= s.kind == kv::StepKind::kGate && s.words == o.stop_at;
    // CI names the gate it stops at before the story has it: until then
    // the run goes to the plan's end. A gate asked for by hand must exist.
    if (!known && o.stop_from_environment) {
      std::cout << "the plan has no gate " << o.stop_at
                << " (KV_AUTOPLAY_STOP_AT): played to its end\n";
      // With the stop cleared, main falls back on must_reach as the gate its summary counts.
      run.stop_at.clear();
    } else if (!known) {
      throw kv::GameError(kv::Failure::InvalidCall, "the plan has no gate " + o.stop_at);
    }
  }
  // A run that plays the plan to its end without its last gate has not
  // gone well, asked for or not.
  std::string last_gate;
  // Each gate found overwrites the one before, so the last stays. Starting at the resume step
  // keeps a development start from being held to a gate behind it; with no gate from there on, the
  // name stays empty.
  for (std::size_t i = static_cast<std::size_t>(run.resume_step); i < run.plan.steps.size(); ++i)
    if (run.plan.steps[i].kind == kv::StepKind::kGate) last_gate = run.plan.steps[i].words;
  if (run.must_reach.empty()) run.must_reach = last_gate;
  return run;
}

// The plan's gates no run reached: a rival never beaten, a rung never won.
// A development start names none of the gates before its own.
void PrintGatesNotReached(const kv::AutoplayRunOptions& run,
                          const std::vector<kv::AutoplayRunResult>& results) {
  // The gates met in the runs taken together: a gate that even one seed reached is not listed
  // below.
  const std::vector<std::string> met = kv::GateOrder(results);
  for (std::size_t i = static_cast<std::size_t>(run.resume_step); i < run.plan.steps.size(); ++i)
    if (const kv::PlanStep& s = run.plan.steps[i];
        s.kind == kv::StepKind::kGate && std::find(met.begin(), met.end(), s.words) == met.end())
      std::cout << "  gate " << s.words << ": reached in 0 of " << results.size()
                << (s.cap > 0 ? " (cap " + std::to_string(s.cap) + ")" : std::string()) << "\n";
}

}  // namespace

// Plays one run a seed, in order, then writes the reports over all of them. Exit code 0 means
// enough runs went well, 1 too few, and 2 a GameError, such as a bad option, which also prints the
// usage.
int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Help is looked for only as the first argument; further on, ReadOptions treats it as any
    // other flag.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
      std::cout << kUsage;
      return 0;
    }
    const Options o = ReadOptions(args);
    kv::AutoplayRunOptions run = RunOptions(o);
    // Taken after RunOptions, which may have cleared the stop or filled in the plan's last gate.
    const std::string counted = !run.stop_at.empty() ? run.stop_at : run.must_reach;
    std::vector<kv::AutoplayRunResult> results;
    int finished = 0;
    // The end is tested after the run, not in the loop's head: with the largest 32-bit seed as the
    // last, the increment would wrap to 0 and a <= test would never fail.
    for (std::uint32_t seed = o.first_seed;; ++seed) {
      run.seed = seed;
      results.push_back(kv::RunAutoplay(run));
      kv::PrintRunSummary(std::cout, results.back());
      // Flushed so that each run's summary shows as the run ends, even when the output goes to a
      // file or a pipe.
      std::cout.flush();
      finished += results.back().exit_code == 0;
      if (seed == o.last_seed) break;
    }
    kv::PrintGateSummary(std::cout, results, counted);
    PrintGatesNotReached(run, results);
    kv::WriteReportCsv(o.out, results);
    kv::PlotLevelCurve(o.out, results);
    std::cout << "report: " << (o.out / "runs.csv").string() << ", "
              << (o.out / "gates.csv").string() << ", " << (o.out / "curve.png").string() << "\n";
    const int total = static_cast<int>(results.size());
    // Compared in whole numbers, without rounding: with 2 of 3 runs finished, --must-finish 66
    // gives 200 >= 198 and passes, while 67 gives 200 against 201 and fails.
    return 100 * finished >= o.must_finish * total ? 0 : 1;
  } catch (const kv::GameError& error) {
    std::cerr << "kibbix-autoplay: " << error.what() << "\n" << kUsage;
    return 2;
  }
}
