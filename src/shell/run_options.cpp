/*
 * Turns environment variables into a RunOptions and serves the headless runs set up that way.
 * Variables are read through a lookup function, so the same parsing works on the real environment
 * and on a made-up one. The device options filled in here go to the headless device when it is
 * made; the screen trace then hangs on that device, and the stop report names the variable to look
 * at for the budget that ran out.
 */
#include "shell/run_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

#include "ui/game.h"
#include "util/game_error.h"

namespace kv {

namespace {

// Budgets of a headless run when the environment names none: far beyond a
// scripted session, near enough that a run which lost its way ends soon.
constexpr std::int64_t kDefaultMaxFrames = 250000;
constexpr double kDefaultMaxSeconds = 2 * 3600;
constexpr double kDefaultIdleSeconds = 180;
// Event passes a frame may take on average (a frame's wait sleeps in short
// steps, a minimised window polls) before a loop counts as stuck.
constexpr std::int64_t kPumpsPerFrame = 50;

using Lookup = std::function<const char*(const char*)>;

// Only the exact text "1" switches a flag on; "true", "01" and an empty value leave it off.
bool Flag(const Lookup& variable, const char* name) {
  const char* value = variable(name);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

// A whole number from 0 to `most`, or nothing when the variable is unset.
std::optional<std::uint64_t> Whole(const Lookup& variable, const char* name, std::uint64_t most) {
  const char* value = variable(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE must be
  // wiped first.
  errno = 0;
  const unsigned long long n = std::strtoull(value, &end, 10);
  // strtoull accepts a minus sign and wraps the value round, and it stops quietly at the first
  // character that is no digit, so both are checked here: "12x" leaves end at the x.
  if (*value == '-' || *end != '\0' || errno == ERANGE || n > most) {
    throw GameError(Failure::TypeMismatch, std::string(name) + " is not a whole number from 0 to " +
                                               std::to_string(most) + ": \"" + value + "\"");
  }
  return n;
}

}  // namespace

RunOptions ReadRunOptions(const std::filesystem::path& started_in) {
  return ReadRunOptions(started_in, [](const char* name) { return std::getenv(name); });
}

RunOptions ReadRunOptions(const std::filesystem::path& started_in, const Lookup& variable) {
  RunOptions o;
  o.headless = Flag(variable, "KV_HEADLESS");
  o.windowed = Flag(variable, "KV_WINDOWED");
  o.trace_screens = Flag(variable, "KV_TRACE_SCREENS");
  if (const auto seed = Whole(variable, "KV_SEED", std::numeric_limits<std::uint32_t>::max()))
    o.seed = static_cast<std::uint32_t>(*seed);
  if (const char* script = variable("KV_INPUT_SCRIPT"); script != nullptr && *script != '\0')
    o.input_script = started_in / script;  // an absolute name stays as it is

  // This cap also keeps max_frames * kPumpsPerFrame well within 64 bits.
  constexpr std::uint64_t kMost = std::numeric_limits<std::int32_t>::max();
  HeadlessOptions& d = o.device;
  d.max_frames = static_cast<std::int64_t>(
      Whole(variable, "KV_MAX_FRAMES", kMost).value_or(kDefaultMaxFrames));
  d.max_seconds =
      static_cast<double>(Whole(variable, "KV_MAX_SECONDS", kMost).value_or(kDefaultMaxSeconds));
  d.max_idle_seconds =
      static_cast<double>(Whole(variable, "KV_IDLE_SECONDS", kMost).value_or(kDefaultIdleSeconds));
  // Only ever raises the device's own limit. The default 250000 frames ask for at least 12500000
  // passes.
  d.max_pumps = std::max<std::int64_t>(d.max_pumps, d.max_frames * kPumpsPerFrame);
  d.shot_folder = started_in;
  d.echo_messages = true;
  return o;
}

std::unique_ptr<Backend> MakeHeadlessRunBackend(const RunOptions& options) {
  auto device = std::make_unique<HeadlessBackend>(options.device);
  if (!options.input_script.empty()) device->Script().LoadFile(options.input_script.string());
  return device;
}

void TraceScreens(Game& game, const RunOptions& options) {
  // The cast gives null for any other device, so tracing a windowed run does nothing.
  auto* device = dynamic_cast<HeadlessBackend*>(game.platform.Device.get());
  if (!options.trace_screens || device == nullptr) return;
  // The watcher keeps the last name it wrote, so a screen held for many frames is written once. It
  // holds the game by reference, so the game must outlive it.
  device->SetFrameWatcher([&game, shown = std::string()](const HeadlessBackend& d) mutable {
    if (game.ui.ScreenName == shown) return;
    shown = game.ui.ScreenName;
    std::cerr << "kibbix-viduzir: frame " << d.FramesPresented() << " (" << d.VirtualSeconds()
              << " s): " << shown << '\n';
  });
}

int ReportHeadlessStop(const Game& game, const HeadlessBudgetExceeded& stop) {
  const bool idle = stop.budget == HeadlessBudget::kIdle;
  // Whatever is neither idle nor seconds is put down to KV_MAX_FRAMES, from which the pump limit
  // is derived too.
  const char* variable = idle                                      ? "KV_IDLE_SECONDS"
                         : stop.budget == HeadlessBudget::kSeconds ? "KV_MAX_SECONDS"
                                                                   : "KV_MAX_FRAMES";
  const std::string& screen = game.ui.ScreenName;
  std::cerr << "kibbix-viduzir: headless run stopped on screen \""
            << (screen.empty() ? "unknown" : screen) << "\": " << stop.what << " (see " << variable
            << ")\n";
  return idle ? kExitIdle : kExitBudgetExceeded;
}

}  // namespace kv
