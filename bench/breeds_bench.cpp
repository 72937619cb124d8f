// How long one breed record lookup takes. Many rules ask for a kibbix's
// breed record again and again, some inside loops, so a lookup must stay
// well under a microsecond.

#include <benchmark/benchmark.h>

#include <vector>

#include "breeds/breed_lookup.h"

namespace {

std::vector<kv::BreedVariant> AllVariants() {
  std::vector<kv::BreedVariant> variants;
  for (int flags = 0; flags < 32; ++flags) {
    for (int barding = 0; barding <= 2; ++barding) {
      kv::BreedVariant variant;
      variant.omega = (flags & 1) != 0;
      variant.tucked_up = (flags & 2) != 0;
      variant.withdrawn = (flags & 4) != 0;
      variant.prone = (flags & 8) != 0;
      variant.castrated = (flags & 16) != 0;
      variant.barding = barding;
      variants.push_back(variant);
    }
  }
  return variants;
}

// Every id 0 to 262 with every variant, one lookup per iteration.
void BM_GetBreedDetailsAllIdsAndVariants(benchmark::State& state) {
  const std::vector<kv::BreedVariant> variants = AllVariants();
  kv::GetBreedDetails(1);  // the data is read on the first lookup
  int id = 0;
  std::size_t variant = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::GetBreedDetails(id, variants[variant]));
    if (++id > 262) {
      id = 0;
      variant = (variant + 1) % variants.size();
    }
  }
}
BENCHMARK(BM_GetBreedDetailsAllIdsAndVariants);

// The plain record of one breed with data, the commonest question.
void BM_GetBreedDetailsPlain(benchmark::State& state) {
  kv::GetBreedDetails(1);
  for (auto _ : state) benchmark::DoNotOptimize(kv::GetBreedDetails(51));
}
BENCHMARK(BM_GetBreedDetailsPlain);

}  // namespace

BENCHMARK_MAIN();
