/*
 * Joins two tests for a leaping move, the talent first, so a slot without LEAP never has its
 * kibbix's impairment worked out.
 */
#include "model/rules/leaping.h"

#include "breeds/skill_ids.h"
#include "model/moves/talent_string.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/skill_impairment.h"

namespace kv {

namespace {

constexpr int kWhollyImpaired = 100;

}  // namespace

bool CanStillLeap(const KibbixRecord& kibbix, const BreedDetails& breed) {
  return SkillImpairment(kibbix, breed, kLeapingSkill) < kWhollyImpaired;
}

bool CanLeap(const KibbixRecord& kibbix, const BreedDetails& breed, int slot) {
  return TalentLevel(kibbix, slot, "LEAP") > 0 && CanStillLeap(kibbix, breed);
}

// Looks up the breed record only once the talent is found; a caller already holding the record
// uses the other overload.
bool CanLeap(const KibbixRecord& kibbix, int slot) {
  return TalentLevel(kibbix, slot, "LEAP") > 0 &&
         CanStillLeap(kibbix, GetKibbixBreedDetails(kibbix));
}

}  // namespace kv
