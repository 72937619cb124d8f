#pragma once

// Fighters for the benchmarks: kibbix generated from their breed and level
// (run from a build folder, whose data they are generated from), and two
// breeders fielding one each.
#include <cstdint>

#include "model/model_state.h"
#include "model/rules/fighter_generation.h"
#include "util/data_path.h"

namespace kv {

inline KibbixRecord Generated(int breed, int level, std::uint32_t seed, const char* name) {
  return GenerateFighter(DataFolder("."), breed, level, seed, name);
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
