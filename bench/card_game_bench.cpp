// Games of the card game between five computer players under the defaults,
// with nothing shown: how many a second one core plays.

#include <benchmark/benchmark.h>

#include "games/card_simulation.h"

namespace {

void BM_FiveSeatComputerGames(benchmark::State& state) {
  kv::CardSimSettings sim;
  sim.filled = {true, true, true, true, true};
  sim.games = 100;
  sim.check_invariants = false;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    sim.seed = seed;
    seed += 100;
    benchmark::DoNotOptimize(kv::RunCardSimulation(sim));
  }
  state.SetItemsProcessed(state.iterations() * sim.games);
}
BENCHMARK(BM_FiveSeatComputerGames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
