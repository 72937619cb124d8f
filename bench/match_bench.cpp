// Whole matches with no screen, the computer's choice and the applying of a
// turn's result. Run from a build folder (the kibbix are generated from its
// data), in a Release build.
#include <benchmark/benchmark.h>

#include "bench_fighters.h"
#include "combat/resolve_move.h"
#include "match/computer_opponent.h"
#include "match/computer_plays_both_sides.h"
#include "match/run_match.h"
#include "match/turn_result.h"

namespace kv {
namespace {

constexpr int kZone = 1;

int Play(BreederSlots slots, Dice& dice) {
  NullMatchView view;
  ComputerPlaysBothSides player;
  EngineResolver engine;
  for (ViduzirRecord& breeder : slots) breeder.ComputerControlled = kTrue;
  return RunMatch(slots, dice, {.arena = 2, .zone = kZone, .quiet = true},
                  {.view = view, .player = player, .resolver = engine});
}

// One against one, mid-level kibbix of two breeds.
void BM_OneAgainstOneMatch(benchmark::State& state) {
  const BreederSlots slots = TwoBreeders(Generated(7, 30, 1, "Rex"), Generated(10, 30, 2, "Spot"));
  Dice dice(1);
  for (auto _ : state) benchmark::DoNotOptimize(Play(slots, dice));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneAgainstOneMatch);

// Four breeders of two kibbix each.
void BM_FourBreedersOfTwo(benchmark::State& state) {
  BreederSlots slots;
  for (int b = 1; b <= 4; ++b) {
    ViduzirRecord& breeder = slots[b];
    breeder.Name = "Breeder";
    breeder.InMatch = kTrue;
    for (int h = 1; h <= kHandCount; ++h)
      breeder.Kibbix[h] =
          Generated(b % 2 == 0 ? 7 : 10, 30, static_cast<std::uint32_t>(b * 2 + h), "Kib");
  }
  Dice dice(1);
  for (auto _ : state) benchmark::DoNotOptimize(Play(slots, dice));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FourBreedersOfTwo);

void BM_ComputerChoice(benchmark::State& state) {
  BreederSlots slots = TwoBreeders(Generated(7, 30, 1, "Rex"), Generated(10, 30, 2, "Spot"));
  Dice dice(1);
  for (auto _ : state) benchmark::DoNotOptimize(ChooseComputerAction(slots, 1, 1, kZone, dice));
}
BENCHMARK(BM_ComputerChoice);

void BM_ApplyTurnResult(benchmark::State& state) {
  KibbixRecord rex = Generated(7, 30, 1, "Rex");
  rex.Moves[1].Name = "BITE";
  const BreederSlots start = TwoBreeders(rex, Generated(10, 30, 2, "Spot"));
  Dice dice(1);
  ActionRequest action;
  action.slot = 1;
  const TurnRecord result = ResolveMove(action, start, dice);
  for (auto _ : state) {
    BreederSlots slots = start;
    MatchContext context(slots, dice, {.zone = kZone});
    context.choice = {1, {1, 1}, {2, 1}, 0};
    ApplyTurnResult(context, result);
    benchmark::DoNotOptimize(slots);
  }
}
BENCHMARK(BM_ApplyTurnResult);

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
