// What the autoplayer's look at each frame costs as a career's transcript
// grows: one frame presented while the policy waits on a map, over a
// transcript of N lines (sounds, signs and seam notes, as a career writes
// them; a career to the last gate writes tens of thousands). A look that
// read the transcript again from its start would grow with N.

#include <benchmark/benchmark.h>

#include <array>
#include <climits>
#include <memory>
#include <string>

#include "autoplayer.h"
#include "model/model_state.h"
#include "platform/frame_pacing.h"
#include "platform/headless_backend.h"
#include "route_plan.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace {

kv::HeadlessOptions Unbounded() {
  kv::HeadlessOptions options;
  options.max_frames = LLONG_MAX;
  options.max_seconds = 1e12;
  options.max_pumps = LLONG_MAX;
  return options;
}

// The lines a waiting run's transcript grows by: a sound, a sign run
// through a seam and the sign itself.
const std::array<std::string, 3> kLineKinds = {
    "SOUND gmdat\\sfx\\msc\\speak.dat",
    "SEAM run_script_command SIGN A word on the road. @3,4",
    "SIGN A word on the road.",
};

struct WaitingPolicy {
  std::unique_ptr<kv::HeadlessBackend> owned = std::make_unique<kv::HeadlessBackend>(Unbounded());
  kv::HeadlessBackend& device = *owned;
  kv::Game game{std::move(owned)};
  kv::RoutePlan plan = kv::ParseRoutePlan("await NEVER_SET\nquit\n", "plan.txt");
  kv::Autoplayer player;

  explicit WaitingPolicy(int lines) : player(game, device, plan, Options()) {
    game.model.CurrentSlot = 1;
    kv::BreederInPlay(game.model).MapName = "Coppermead";
    game.ui.ScreenName = kv::screen::kTown;
    game.transcript.on = true;
    for (int i = 0; i < lines; ++i) game.transcript.Add(kLineKinds[i % kLineKinds.size()]);
  }
  static kv::AutoplayOptions Options() {
    kv::AutoplayOptions options;
    options.stall_frames = INT_MAX;  // it waits for ever, as the benchmark asks
    return options;
  }
};

void BM_AutoplayerFrame(benchmark::State& state) {
  WaitingPolicy policy(static_cast<int>(state.range(0)));
  for (auto _ : state) kv::PresentFrame(policy.game.platform);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AutoplayerFrame)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
