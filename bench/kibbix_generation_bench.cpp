// How long the wild kibbix of an encounter takes to make. One is grown
// through every level it has, so the far rings of the world, where levels
// run up to 180, cost the most; an encounter must still come well under
// 50 microseconds per kibbix.

#include <benchmark/benchmark.h>

#include "model/rules/kibbix_generation.h"
#include "model/world_tables/zone_tables.h"
#include "util/dice.h"

namespace {

// A world cell in the given ring (1 at the centre, 10 at the edge).
int CellOfRing(int ring) {
  return (10 - ring) * 25 + 1;
}

// One wild kibbix for every zone with wildlife, the breeder standing in
// the ring of state.range(0) with a middling fishing skill.
void BM_WildKibbixEveryZone(benchmark::State& state) {
  const int ring = static_cast<int>(state.range(0));
  kv::Dice dice(2024);
  kv::WildKibbixOptions options;
  options.fishing = 50;
  options.world_x = CellOfRing(ring);
  options.world_y = CellOfRing(ring);
  kv::GenerateWildKibbix(options, dice);  // the tables are built on first use
  std::int64_t made = 0;
  for (auto _ : state) {
    for (int zone = 1; zone <= kv::kZoneCount; ++zone) {
      if (kv::IsNoWildlifeZone(zone)) continue;
      options.zone = zone;
      benchmark::DoNotOptimize(kv::GenerateWildKibbix(options, dice));
      ++made;
    }
  }
  state.SetItemsProcessed(made);
  state.counters["us_per_kibbix"] = benchmark::Counter(
      static_cast<double>(made), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_WildKibbixEveryZone)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
