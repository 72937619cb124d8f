// How long the loading sequence takes without its designed waits: the
// headless device's frame waits move a virtual clock, so what is measured
// is the work (the population check, the careers, the world map, the rarity
// table, the text tables, the sheets) and the drawing of its 82 frames.
// Target: under 150 ms with the generated data set. Run it from the build
// folder, or name another data folder in KV_BENCH_GMDAT.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/headless_backend.h"
#include "script/install.h"
#include "shell/loading_sequence.h"
#include "shell/startup.h"
#include "ui/game.h"
#include "util/game_error.h"

namespace {

std::string DataFolderPath() {
  const char* path = std::getenv("KV_BENCH_GMDAT");
  return path ? path : "gmdat";
}

void BM_LoadGameData(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
    game->data = kv::DataFolder(DataFolderPath());
    kv::StartUp(*game);
    kv::InstallScriptInterpreter(*game);
    state.ResumeTiming();
    try {
      kv::LoadGameData(*game);
    } catch (const kv::GameError& error) {
      state.SkipWithError(error.what());
      break;
    }
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
