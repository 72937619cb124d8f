// What composing one frame of each map view costs on the generated data set.
// A frame lasts 40 ms; a view must take well under 1 ms, and the worst town
// frame (darkness with every lamp in reach, the torch and the drunken zoom)
// a small part of the frame. Run it from the build folder, or name another
// data folder in KV_BENCH_GMDAT.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/headless_backend.h"
#include "shell/loading_sequence.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "util/game_error.h"
#include "world/map_view.h"
#include "world/town_maps.h"

namespace {

std::unique_ptr<kv::Game> MakeGame(bool town) {
  auto game = std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
  const char* path = std::getenv("KV_BENCH_GMDAT");
  game->data = kv::DataFolder(path ? path : "gmdat");
  kv::LoadGameData(*game);
  kv::LoadGraphic(game->platform.Screens, game->data, "gmdat\\pxl\\scr\\Game.dat");
  game->model.CurrentSlot = 1;
  kv::ViduzirRecord& b = game->model.Careers[1];
  b.Portrait = 2;
  b.Facing = 1;
  b.MapLevel = 5;
  b.WorldX = b.WorldY = 251;
  b.TownX = 26;
  b.TownY = 22;
  b.MapName = "World";
  if (town) kv::LoadTownMap(*game, "Jasper");
  game->session.TitleBannerY = 14;
  return game;
}

void BM_WorldFrame(benchmark::State& state) {
  std::unique_ptr<kv::Game> game;
  try {
    game = MakeGame(false);
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  game->model.Careers[1].StepOffsetX = state.range(0) == 1 ? -4.5F : 0.0F;
  for (auto _ : state) {
    kv::DrawWorldView(*game);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WorldFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// state.range(0): 0 standing, 1 mid-step, 2 the worst case.
void BM_TownFrame(benchmark::State& state) {
  std::unique_ptr<kv::Game> game;
  try {
    game = MakeGame(true);
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  kv::ViduzirRecord& b = game->model.Careers[1];
  if (state.range(0) >= 1) b.StepOffsetY = 15;
  if (state.range(0) == 2) b.Flags = "|DARKNESS|TORCHLIGHT|DRUNK|";
  for (auto _ : state) {
    kv::DrawTownView(*game);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TownFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
