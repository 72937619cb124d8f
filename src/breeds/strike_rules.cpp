/*
 * Works out how many claw strikes an attack makes and its intensity multiplier, from the kibbix's
 * breed and from which of its body parts are destroyed. The two-argument forms look up the plain
 * breed record and pass it to the three-argument forms, which hold the rules. Breeds without a
 * rule here take the record's value whatever state their body is in.
 */
#include "breeds/strike_rules.h"

#include <initializer_list>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "records/kibbix_record.h"

namespace kv {
namespace {

bool AnyDestroyed(const KibbixRecord& kibbix, std::initializer_list<int> types) {
  for (int type : types) {
    if (IsDestroyed(kibbix.BodyTable[type])) return true;
  }
  return false;
}

}  // namespace

int StrikeCount(const KibbixRecord& kibbix, int skill) {
  return StrikeCount(kibbix, BreedRecord(kibbix.Breed), skill);
}

int StrikeCount(const KibbixRecord& kibbix, const BreedDetails& plain, int skill) {
  using namespace part;
  const bool double_claw = skill == kDoubleClawSkill;
  // Double-claw attacks are settled before the body is looked at, except for breed 129, which
  // ignores the skill. Losing a part can work either way: breed 114 drops from 4 strikes to 3,
  // breed 239 rises from 3 to 4.
  switch (kibbix.Breed) {
    case 63:
      if (double_claw) return 1;
      return AnyDestroyed(kibbix, {kArm}) ? 2 : 1;
    case 114:
      if (double_claw) return 3;
      return AnyDestroyed(kibbix, {kFinger, kHand, kArm}) ? 3 : 4;
    case 129:
      return AnyDestroyed(kibbix, {kClaw}) ? 2 : 1;
    case 144:
      if (double_claw) return 1;
      return AnyDestroyed(kibbix, {kLeg, kFoot}) ? 1 : 3;
    case 239:
      if (double_claw) return 3;
      return AnyDestroyed(kibbix, {kFinger, kHand, kArm}) ? 4 : 3;
    default:
      return plain.ClawStrikes;
  }
}

float StrikeIntensity(const KibbixRecord& kibbix, int skill) {
  return StrikeIntensity(kibbix, BreedRecord(kibbix.Breed), skill);
}

float StrikeIntensity(const KibbixRecord& kibbix, const BreedDetails& plain, int skill) {
  using namespace part;
  if (kibbix.Breed == 134 && skill == kPincerSkill) {
    return AnyDestroyed(kibbix, {kArm, kHand, kChela}) ? 1.0F : 2.0F;
  }
  // TORCANDER's record carries a double-pincer factor that its attacks
  // never use: its double pincer strikes plainly.
  if (kibbix.Breed == 134 && skill == kDoublePincerSkill) return 1.0F;
  if (kibbix.Breed == 135 && skill == kPincerSkill) {
    // The arm group outranks the mandible: a destroyed hand gives 1.0 whatever the mandible's
    // state, a destroyed mandible alone 2.0, neither 3.0.
    if (AnyDestroyed(kibbix, {kArm, kHand, kChela})) return 1.0F;
    return AnyDestroyed(kibbix, {kMandible}) ? 2.0F : 3.0F;
  }
  if (kibbix.Breed == 135 && skill == kDoublePincerSkill) {
    return AnyDestroyed(kibbix, {kMandible}) ? 1.0F : 1.5F;
  }
  return plain.StrikeFactor[skill];
}

}  // namespace kv
