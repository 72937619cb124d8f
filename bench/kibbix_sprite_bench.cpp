// What drawing a kibbix costs. Screens draw their kibbix every frame, so a
// look already in the sprite cache must cost a small part of a 30 ms frame;
// recolouring a sheet (a cache miss) happens once per look. Run it from the
// build folder, or name another data folder in KV_BENCH_GMDAT.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/headless_backend.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "ui/kibbix_sprite.h"
#include "util/game_error.h"

namespace {

std::unique_ptr<kv::Game> MakeGame() {
  auto game = std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
  const char* path = std::getenv("KV_BENCH_GMDAT");
  game->data = kv::DataFolder(path ? path : "gmdat");
  return game;
}

// state.range(0): 0 the plain sprite, 1 mirrored, 2 with all four overlays.
void BM_DrawCachedSprite(benchmark::State& state) {
  auto game = MakeGame();
  kv::KibbixSprite sprite{.breed = 2, .x = 235, .y = 150, .colour_tags = "|VARIATION:2|"};
  sprite.mirror = state.range(0) == 1;
  sprite.flames = sprite.stars = sprite.force_field = sprite.web = state.range(0) == 2;
  try {
    kv::DrawKibbixSprite(*game, sprite);  // fills the cache
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) {
    kv::DrawKibbixSprite(*game, sprite);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawCachedSprite)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A cache miss without the file read: recolouring one column of a loaded
// sheet in all five poses.
void BM_RecolourSheetColumn(benchmark::State& state) {
  auto game = MakeGame();
  kv::Surface loaded;
  try {
    kv::LoadGraphic(loaded, game->data, "gmdat\\pxl\\kib\\Default\\1.dat");
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    kv::Surface sheet = loaded;
    state.ResumeTiming();
    kv::RecolourSheetColumn(sheet, 2, "|VARIATION:3|BRIGHTNESS:-20|");
    benchmark::DoNotOptimize(sheet.Pixels().data());
  }
}
BENCHMARK(BM_RecolourSheetColumn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
