// The engine's hot helpers in their plain and fast forms, and whole actions
// of the frame (no strikes yet).
#include <benchmark/benchmark.h>

#include "breeds/breed_lookup.h"
#include "breeds/strike_rules.h"
#include "combat/resolve_move.h"
#include "model/rules/skill_roll.h"

namespace kv {
namespace {

void BM_SkillRoll(benchmark::State& state) {
  Dice dice(1);
  const int skill = static_cast<int>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(SkillRoll(dice, skill, n));
}
BENCHMARK(BM_SkillRoll)->Args({50, 1000})->Args({100, 1000})->Args({100, 10000});

void BM_SkillRollTable(benchmark::State& state) {
  Dice dice(1);
  const SkillRollTable table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(table.Roll(dice));
}
BENCHMARK(BM_SkillRollTable)->Args({50, 1000})->Args({100, 1000})->Args({100, 10000});

void BM_SkillRollTableBuild(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        SkillRollTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  }
}
BENCHMARK(BM_SkillRollTableBuild)->Args({100, 1000});

KibbixRecord Claws() {
  KibbixRecord k;
  k.Breed = 114;  // a breed whose strikes depend on its wrecked parts
  for (BodyPart& part : k.BodyTable) part.Capacity = 10;
  return k;
}

void BM_StrikeCountLookUp(benchmark::State& state) {
  const KibbixRecord k = Claws();
  for (auto _ : state) benchmark::DoNotOptimize(StrikeCount(k, 2) + StrikeIntensity(k, 2));
}
BENCHMARK(BM_StrikeCountLookUp);

void BM_StrikeCountPlainRecord(benchmark::State& state) {
  const KibbixRecord k = Claws();
  const BreedDetails plain = GetBreedDetails(k.Breed);
  for (auto _ : state)
    benchmark::DoNotOptimize(StrikeCount(k, plain, 2) + StrikeIntensity(k, plain, 2));
}
BENCHMARK(BM_StrikeCountPlainRecord);

void BM_ResolvePrepare(benchmark::State& state) {
  BreederSlots slots;
  for (int b = 1; b <= 2; ++b) {
    KibbixRecord& k = slots[static_cast<std::size_t>(b)].Kibbix[1];
    k.Name = b == 1 ? "Rex" : "Spot";
    k.Breed = 1;
    k.Prowess = 10;
    k.Endurance = k.EnduranceBase = 60;
    k.Stamina = k.StaminaBase = 40;
    for (BodyPart& part : k.BodyTable) part.Capacity = 10;
    for (MoveSlot& slot : k.Moves) slot.Name = "DODGE";
  }
  Dice dice(1);
  ActionRequest action;
  action.slot = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ResolveMove(action, slots, dice));
}
BENCHMARK(BM_ResolvePrepare)->Arg(6)->Arg(7)->Arg(1);

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
