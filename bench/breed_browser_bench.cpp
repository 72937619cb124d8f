// Building the breed browser's rows with every breed identified, in each
// order, lineages grouped or not. The list is rebuilt on a key press inside
// a 0.03 s frame, so one build must stay well under that.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "screens/breed_browser.h"
#include "util/number_text.h"

namespace kv {
namespace {

constexpr int kBreeds = 261;

// Every breed, identified in a shuffled order as a long career would.
std::string AllKnownShuffled() {
  std::vector<int> ids(kBreeds);
  for (int i = 0; i < kBreeds; ++i) ids[static_cast<std::size_t>(i)] = i + 1;
  std::mt19937 random(7);
  std::shuffle(ids.begin(), ids.end(), random);
  std::string known = "|";
  for (const int id : ids) known += NumberText(id) + "|";
  return known;
}

// Arguments: sort by name, descending, grouped (each 0 or 1).
void BM_BuildBrowserRowsAllBreeds(benchmark::State& state) {
  const std::string known = AllKnownShuffled();
  const BrowserOrder order{.by_name = state.range(0) != 0,
                           .descending = state.range(1) != 0,
                           .grouped = state.range(2) != 0};
  for (auto _ : state) benchmark::DoNotOptimize(BuildBrowserRows(known, order));
}
BENCHMARK(BM_BuildBrowserRowsAllBreeds)
    ->ArgNames({"by_name", "descending", "grouped"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
