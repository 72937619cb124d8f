// The engine's hot helpers in their plain and fast forms, and whole actions:
// the frame's, a typical single-target action and a mix over many states.
// Run from a build folder (the kibbix are generated from its data).
#include <benchmark/benchmark.h>

#include "bench_fighters.h"
#include "breeds/breed_count.h"
#include "breeds/breed_lookup.h"
#include "breeds/strike_rules.h"
#include "combat/resolve_move.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/metamorphosis.h"
#include "model/rules/skill_roll.h"

namespace kv {
namespace {

// Takes the skill and n from the argument pair, and BM_SkillRollTable uses the same three pairs,
// so the two figures can be set side by side. The dice live outside the loop and roll on from one
// iteration to the next.
void BM_SkillRoll(benchmark::State& state) {
  Dice dice(1);
  const int skill = static_cast<int>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(SkillRoll(dice, skill, n));
}
BENCHMARK(BM_SkillRoll)->Args({50, 1000})->Args({100, 1000})->Args({100, 10000});

void BM_SkillRollTable(benchmark::State& state) {
  Dice dice(1);
  // Built before the timed loop, so only the roll is measured; what the table costs to make is
  // BM_SkillRollTableBuild's figure.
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
  // Adding the two results lets one DoNotOptimize keep both calls alive.
  for (auto _ : state) benchmark::DoNotOptimize(StrikeCount(k, 2) + StrikeIntensity(k, 2));
}
BENCHMARK(BM_StrikeCountLookUp);

// The same question as BM_StrikeCountLookUp, but the breed record is fetched once before the loop
// and handed to both calls. It must be the record of k's own breed, or the two figures no longer
// compare.
void BM_StrikeCountPlainRecord(benchmark::State& state) {
  const KibbixRecord k = Claws();
  const BreedDetails plain = GetBreedDetails(k.Breed);
  for (auto _ : state)
    benchmark::DoNotOptimize(StrikeCount(k, plain, 2) + StrikeIntensity(k, plain, 2));
}
BENCHMARK(BM_StrikeCountPlainRecord);

// Fills both fighters by hand, so nothing is generated here. Every move slot holds DODGE, so slot
// 1 resolves that move whichever fighter acts.
void BM_ResolvePrepare(benchmark::State& state) {
  BreederSlots slots;
  for (int b = 1; b <= 2; ++b) {
    KibbixRecord& k = slots[b].Kibbix[1];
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

// A LUPI of level 40 bites a clawed breed of level 40.
void BM_SingleTargetAction(benchmark::State& state) {
  KibbixRecord rex = Generated(7, 40, 1, "Rex");
  // Overwrites whatever move generation put in slot 1, the slot the action names below.
  rex.Moves[1].Name = "BITE";
  // The slots are const: resolving leaves them as they were, so every iteration starts from unhurt
  // fighters and only the dice move on.
  const BreederSlots slots = TwoBreeders(rex, Generated(10, 40, 2, "Spot"));
  Dice dice(1);
  ActionRequest action;
  action.slot = 1;
  for (auto _ : state) benchmark::DoNotOptimize(ResolveMove(action, slots, dice));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SingleTargetAction);

// THRASH ABOUT among eight breeders of two kibbix each.
void BM_AreaAction(benchmark::State& state) {
  BreederSlots slots;
  for (int b = 1; b <= kBreederSlotCount; ++b) {
    ViduzirRecord& breeder = slots[b];
    breeder.Name = "Breeder";
    breeder.InMatch = kTrue;
    for (int h = 1; h <= kHandCount; ++h) {
      // The seed differs for each kibbix while a breeder has two: breeder 1 gets 3 and 4, breeder
      // 2 gets 5 and 6. A third would repeat the next breeder's first.
      breeder.Kibbix[h] = Generated(10, 40, static_cast<std::uint32_t>(b * 2 + h), "Kib");
    }
  }
  // Must come after the loop, which assigns whole records and would wipe the name.
  slots[1].Kibbix[1].Moves[1].Name = "THRASH ABOUT";
  Dice dice(1);
  ActionRequest action;
  action.slot = 1;
  for (auto _ : state) benchmark::DoNotOptimize(ResolveMove(action, slots, dice));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AreaAction);

// Actions of every slot between random breeds and levels, some of them in
// states that change the phases' paths; prepared once, resolved in turn.
struct PreparedAction {
  BreederSlots slots;
  ActionRequest action;
};

// The seed is fixed, so repeated runs of one build time the same mix. An extra roll anywhere in
// the loop shifts every action after it.
std::vector<PreparedAction> PrepareMix(int count) {
  Dice dice(7);
  std::vector<PreparedAction> mix;
  for (int n = 0; n < count; ++n) {
    KibbixRecord a = Generated(dice.RollDice(kBreedCount, 1), dice.RollDice(100, 1), n, "Rex");
    KibbixRecord t = Generated(dice.RollDice(kBreedCount, 1), dice.RollDice(100, 1), n + 1, "Spot");
    static constexpr ConditionFlag kStates[] = {kProne, kAsleep, kFlying, kStunned};
    // About one target in four gets a state; the second roll, 1 to 4, less one indexes the array.
    // The rolls below are independent, so one target can carry several changes.
    if (dice.RollDice(4, 1) == 1) t.ConditionFlags[kStates[dice.RollDice(4, 1) - 1]] = kTrue;
    if (dice.RollDice(8, 1) == 1) t.ConditionCounters[kForceFielded] = 50;
    if (dice.RollDice(8, 1) == 1) t.Flags = "|DODGE|PARRY|";
    // Copies both fighters, so changes to them must be made above this line.
    PreparedAction p{TwoBreeders(a, t), {}};
    p.action.slot = dice.RollDice(kRecoverAction, 1);
    p.action.zone = dice.RollDice(114, 1);
    mix.push_back(p);
  }
  return mix;
}

void BM_ActionMix(benchmark::State& state) {
  const std::vector<PreparedAction> mix = PrepareMix(256);
  Dice dice(1);
  std::size_t next = 0;
  for (auto _ : state) {
    // A reference, so that copying two full sets of slots is not timed.
    const PreparedAction& p = mix[next];
    // After the last of the 256 actions it starts again at the first, with the dice further on, so
    // a repeated action can turn out differently.
    next = (next + 1) % mix.size();
    benchmark::DoNotOptimize(ResolveMove(p.action, p.slots, dice));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ActionMix);

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
