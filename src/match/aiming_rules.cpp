/*
 * Decides if an attack may be aimed and builds the sorted list of parts to aim at. It draws
 * nothing and changes no record.
 */
#include "match/aiming_rules.h"

#include <algorithm>

#include "breeds/breed_names.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/body_part_words.h"
#include "model/rules/kibbix_breed.h"
#include "records/truth.h"
#include "util/text_edit.h"

namespace kv {

bool OffersAiming(const ViduzirRecord& acting_breeder, const KibbixRecord& attacker, int slot,
                  const MoveRecord& move, const KibbixRecord& target) {
  if (EffectiveTalentLevel(attacker, slot, "TARGETTING") <= 0) return false;
  // One of these three properties is enough to rule aiming out, whatever the talent's level.
  if (move.AimIsFixed != kFalse || move.MakesGrip != kFalse || move.Hefts != kFalse) return false;
  return KnowsBreed(acting_breeder, target.Breed);
}

std::vector<AimEntry> AimEntries(const KibbixRecord& target) {
  const BreedDetails& breed = GetKibbixBreedDetails(target);
  std::vector<AimEntry> entries;
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    if (breed.OuterHP[type] <= 0) continue;
    const bool single = breed.SinglePart[type];
    entries.push_back({type, "{BOLD:FALSE}" + TitleCase(BodyPartName(type, single, false))});
  }
  // Stable, so parts of equal outer hit points keep their type order.
  std::stable_sort(entries.begin(), entries.end(), [&](const AimEntry& a, const AimEntry& b) {
    return breed.OuterHP[a.type] > breed.OuterHP[b.type];
  });
  // Cut only after sorting, so the least exposed parts drop out: of 23 entries the last 3 go.
  if (entries.size() > kAimEntriesShown) entries.resize(kAimEntriesShown);
  return entries;
}

}  // namespace kv
