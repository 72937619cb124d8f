// What one frame of a move animation costs on the generated data set: the
// backdrop, two cached sprites and an overlay; and the heaviest overlays
// alone. Figures only: a frame lasts 30 ms. Run it from the build folder, or
// name another data folder in KV_BENCH_GMDAT.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench_fighters.h"
#include "match/arena_scene.h"
#include "match/move_effects.h"
#include "platform/headless_backend.h"
#include "ui/game.h"
#include "ui/game_pictures.h"
#include "util/game_error.h"

namespace {

struct ArenaBench {
  ArenaBench()
      : game(std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>())),
        attacker(kv::Generated(1, 10, 1, "Rex")),
        target(kv::Generated(2, 10, 2, "Spot")) {
    const char* path = std::getenv("KV_BENCH_GMDAT");
    game->data = kv::DataFolder(path ? path : "gmdat");
    kv::LoadBackingPicture(*game, 1);
    target.ConditionCounters[kv::kForceFielded] = 10;
  }
  std::unique_ptr<kv::Game> game;
  kv::KibbixRecord attacker;
  kv::KibbixRecord target;
};

void BM_AnimationFrame(benchmark::State& state) {
  std::unique_ptr<ArenaBench> arena;
  try {
    arena = std::make_unique<ArenaBench>();
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  kv::Game& game = *arena->game;
  int frame = 0;
  for (auto _ : state) {
    kv::DrawArenaBackdrop(game);
    kv::DrawArenaTarget(game, arena->target, kv::kTargetX, kv::kTargetY);
    kv::DrawArenaActor(game, arena->attacker);
    kv::DrawMoveEffect(game, "3CLAW", frame % 10 + 1, 2);
    kv::DrawArenaFrame(game);
    ++frame;
    benchmark::DoNotOptimize(game.platform.GFXPage.Pixels().data());
  }
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

void BM_Overlay(benchmark::State& state, const std::string& name, int variant) {
  std::unique_ptr<ArenaBench> arena;
  try {
    arena = std::make_unique<ArenaBench>();
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  kv::Game& game = *arena->game;
  for (auto _ : state) {
    kv::DrawMoveEffect(game, name, 5, variant);
    benchmark::DoNotOptimize(game.platform.GFXPage.Pixels().data());
  }
}
BENCHMARK_CAPTURE(BM_Overlay, Flames, std::string("FLAMES"), 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Overlay, ForceField, std::string("FORCEFIELD"), 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Overlay, Thunderstorm, std::string("THUNDERBOLT"), 5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
