#pragma once

// Fighters for the benchmarks: kibbix generated from their breed and level
// (run from a build folder, whose data they are generated from), and two
// breeders fielding one each.
#include <cstdint>

#include "model/model_state.h"
#include "model/rules/kibbix_generation.h"
#include "model/rules/metamorphosis.h"
#include "util/data_path.h"
#include "util/dice.h"

namespace kv {

inline KibbixRecord Generated(int breed, int level, std::uint32_t seed, const char* name) {
  Dice dice(seed);
  GenerateKibbixOptions options;
  options.breed = breed;
  options.extra_levels = level;
  options.natural_moves = true;
  KibbixRecord k = GenerateKibbix(DataFolder("."), options, dice);
  for (int stage = 1; stage < 3 && k.Breed < breed; ++stage) Metamorphose(k, {}, dice);
  k.Name = name;
  k.InMatch = kTrue;
  return k;
}

inline BreederSlots TwoBreeders(const KibbixRecord& a, const KibbixRecord& t) {
  BreederSlots slots;
  for (ViduzirRecord& breeder : slots) breeder.Name = "(EMPTY)";
  slots[1].Name = "Ann";
  slots[2].Name = "Bob";
  slots[1].InMatch = slots[2].InMatch = kTrue;
  slots[1].Kibbix[1] = a;
  slots[2].Kibbix[1] = t;
  return slots;
}

}  // namespace kv
