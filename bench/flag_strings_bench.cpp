// What the flag operations cost on a breeder's flags late in a career, where
// the scripts test them most: about sixty tokens, some with values.
// Targets: a test of a present or absent flag, and a value, under 0.5 us; a
// flag added and taken away again under 2 us.

#include <benchmark/benchmark.h>

#include <string>

#include "model/rules/flag_strings.h"

namespace {

std::string LateFlags() {
  std::string flags = "|ALCOHOL_TOLERANCE:2|";
  for (int i = 0; i < 50; ++i) flags += "TASK_FLAG_" + std::to_string(i) + "|";
  flags += "GOT_MAP_1|HORSENAME:DOBBIN|RECENTLY_SOLD_KIB:12,40,7|SOLD_431_2||BANK_BALANCE:900|";
  flags += "HAD_FIRST_AID:12|STAR_VIDUZIR_SEEN|";
  return flags;
}

void BM_HasFlagPresent(benchmark::State& state) {
  const std::string flags = LateFlags();
  for (auto _ : state) benchmark::DoNotOptimize(kv::HasFlag(flags, "Got_Map_1"));
}
BENCHMARK(BM_HasFlagPresent);

void BM_HasFlagAbsent(benchmark::State& state) {
  const std::string flags = LateFlags();
  for (auto _ : state) benchmark::DoNotOptimize(kv::HasFlag(flags, "NEVER_SET"));
}
BENCHMARK(BM_HasFlagAbsent);

void BM_FlagValue(benchmark::State& state) {
  const std::string flags = LateFlags();
  for (auto _ : state) benchmark::DoNotOptimize(kv::FlagValue(flags, "BANK_BALANCE"));
}
BENCHMARK(BM_FlagValue);

void BM_AddAndRemoveFlag(benchmark::State& state) {
  std::string flags = LateFlags();
  for (auto _ : state) {
    kv::AddFlag(flags, "Drunk");
    kv::RemoveFlag(flags, "Drunk");
    benchmark::DoNotOptimize(flags.data());
  }
}
BENCHMARK(BM_AddAndRemoveFlag);

}  // namespace

BENCHMARK_MAIN();
