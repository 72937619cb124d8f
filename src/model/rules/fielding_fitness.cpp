#include "model/rules/fielding_fitness.h"

#include <vector>

#include "model/rules/kibbix_breed.h"

namespace kv {

namespace {

bool Holds(const KibbixRecord& kibbix) {
  return kibbix.Breed >= 1 && !IsChrysalis(kibbix);
}

bool Within(const KibbixRecord& kibbix, int prowess_limit) {
  return prowess_limit == 0 || kibbix.Prowess <= prowess_limit;
}

}  // namespace

bool IsOutCold(const KibbixRecord& kibbix) {
  return kibbix.Breed >= 1 && kibbix.Endurance <= kKnockedOutEndurance;
}

bool IsFitToField(const KibbixRecord& kibbix, int prowess_limit) {
  return Holds(kibbix) && !IsOutCold(kibbix) && Within(kibbix, prowess_limit);
}

std::string OutColdReason(const ViduzirRecord& breeder, const OutColdCheck& check) {
  std::vector<const KibbixRecord*> out_cold;
  for (const KibbixRecord& kibbix : breeder.Kibbix) {
    if (!Holds(kibbix)) continue;
    if (!check.both_needed && !Within(kibbix, check.prowess_limit)) continue;
    if (IsOutCold(kibbix))
      out_cold.push_back(&kibbix);
    else if (!check.both_needed)
      return {};  // a conscious kibbix can be fielded
  }
  if (out_cold.empty()) return {};
  if (out_cold.size() == 1) return out_cold[0]->Name + " is " + kCannotFightWords;
  return out_cold[0]->Name + " and " + out_cold[1]->Name + " are " + kCannotFightWords;
}

}  // namespace kv
