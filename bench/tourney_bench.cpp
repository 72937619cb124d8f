// The tourney and Ruderav Edur on the generated data set: generating a
// field of 17 entrants without the loading waits (under 50 ms), and
// composing one bracket frame and one pen frame with a train of 60 (each
// well under 1 ms of their 40 and 30 ms frames). Run it from the build
// folder, or name another data folder in KV_BENCH_GMDAT.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "games/dash_screen.h"
#include "games/tourney_bracket.h"
#include "games/tourney_state.h"
#include "platform/headless_backend.h"
#include "shell/loading_sequence.h"
#include "ui/draw_kit.h"
#include "ui/game.h"
#include "util/game_error.h"

namespace {

std::unique_ptr<kv::Game> MakeGame() {
  auto game = std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
  const char* path = std::getenv("KV_BENCH_GMDAT");
  game->data = kv::DataFolder(path ? path : "gmdat");
  kv::LoadGameData(*game);
  kv::LoadGraphic(game->platform.Screens, game->data, "gmdat\\pxl\\scr\\Game.dat");
  game->model.CurrentSlot = 1;
  game->model.Careers[1].Name = "Ada";
  game->model.Careers[1].Zone = 1;
  return game;
}

void BM_TourneyField(benchmark::State& state) {
  std::unique_ptr<kv::Game> game;
  try {
    game = MakeGame();
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    kv::TourneyState tourney;
    kv::GenerateTourneyField(*game, tourney, {.level = level, .progress = nullptr});
    benchmark::DoNotOptimize(tourney);
  }
}
BENCHMARK(BM_TourneyField)->Arg(60)->Arg(216)->Unit(benchmark::kMillisecond);

void BM_BracketFrame(benchmark::State& state) {
  std::unique_ptr<kv::Game> game;
  try {
    game = MakeGame();
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  kv::TourneyState tourney;
  kv::GenerateTourneyField(*game, tourney, {.level = 60, .progress = nullptr});
  kv::DrawTourneySeats(tourney, game->dice);
  tourney.CurrentRound = 2;
  tourney.CurrentMatch = 2;
  tourney.Round2Seats[1] = {0, 1, 5};
  kv::BracketView view;
  for (auto _ : state) {
    kv::DrawTourneyBracket(*game, tourney, view);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BracketFrame)->Unit(benchmark::kMicrosecond);

void BM_PenFrame(benchmark::State& state) {
  std::unique_ptr<kv::Game> game;
  try {
    game = MakeGame();
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  kv::DashState dash;
  kv::BuildDashPen(dash, game->dice);
  kv::StartDashTrain(dash);
  kv::PlaceDashVavudod(dash, game->dice);
  // A train of 60 laid out along the rows.
  for (int b = 1; b <= kv::kCompletedTrain; ++b)
    dash.Segment(b) = {.Active = true, .X = 2 + (b - 1) % 12, .Y = 2 + (b - 1) / 12};
  dash.DashScore = kv::kCompletedTrain;
  for (auto _ : state) {
    kv::DrawDashPen(*game, dash);
    kv::DrawDashScore(*game, dash, "Scurry");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
