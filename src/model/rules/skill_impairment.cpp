/*
 * Turns the damage in a kibbix's body table into impairment percentages, and those into answers
 * about its skills, balance, sight and movement. ChainImpairment folds each chain of parts into
 * one capacity and damage pair, the callers add the pairs up, and Percentage makes the sum a whole
 * number from 0 to 100. CanFlyNow rests on SkillImpairment, and the balance, pose and crippled
 * tests rest on both. Nothing is cached, so an answer holds only until the wounds, conditions or
 * flags change.
 */
#include "model/rules/skill_impairment.h"

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "util/rounding.h"

namespace kv {

namespace {

bool IsSkill(int skill) {
  return skill >= 1 && skill <= kSkillCount;
}

// The damaged fraction 0..1 of a part. A part without capacity counts as
// whole unless it carries damage: the compounding below divides by the
// capacity, which only a kibbix never levelled can lack.
float DamagedFraction(const BodyPart& part) {
  if (part.Capacity <= 0) return part.Damage > 0 ? 1.0f : 0.0f;
  const float fraction = static_cast<float>(part.Damage) / static_cast<float>(part.Capacity);
  // The clamp keeps a negative damage, or one above the capacity, from pushing Compound outside
  // what the chain has left.
  return fraction < 0 ? 0.0f : (fraction > 1 ? 1.0f : fraction);
}

struct ChainDamage {
  float capacity = 0;
  float damage = 0;

  // Damage to a part further on impairs what the chain has left.
  void Compound(const BodyPart& part) {
    // With capacity 40 and damage 10, a half-damaged link takes half of the remaining 30, giving
    // 25. A destroyed link brings the damage up to the full capacity, whatever the other links are
    // like.
    damage = damage + (capacity - damage) * DamagedFraction(part);
  }
};

// Folds the chain from its root outwards. Only the root gives absolute numbers; later links count
// by their damaged fraction, so their own capacity carries no weight. A skipped_type of 0 leaves
// out nothing more, as 0 already marks an empty link.
ChainDamage ChainImpairment(const KibbixRecord& kibbix, const PartChain& chain, int skipped_type) {
  ChainDamage sum;
  for (const std::uint8_t type : chain) {
    // IsPartType must pass before the type indexes BodyTable.
    if (type == 0 || type == skipped_type || !IsPartType(type)) continue;
    const BodyPart& part = kibbix.BodyTable[type];
    // A part with neither capacity nor damage leaves the sum at 0, so the next link can still
    // become the root.
    if (sum.capacity + sum.damage == 0) {
      // The first part that has capacity or damage is the chain's root.
      sum.capacity = part.Capacity;
      sum.damage = part.Damage;
    } else {
      sum.Compound(part);
    }
  }
  return sum;
}

int Percentage(float damage, float capacity) {
  if (capacity <= 0) return 0;
  const float percent = damage / capacity * 100.0f;
  const auto whole = NearestWhole(percent);
  return static_cast<int>(whole < 0 ? 0 : (whole > 100 ? 100 : whole));
}

bool IsSet(Truth flag) {
  return flag != 0;
}

}  // namespace

int SkillImpairment(const KibbixRecord& kibbix, const BreedDetails& breed, int skill) {
  if (!IsSkill(skill)) return 0;
  // For the horn skill the head is left out of the chain, so its damage does not count and a later
  // link may serve as root.
  const int skipped = skill == kHornSkill ? part::kHead : 0;
  float capacity = 0;
  float damage = 0;
  for (const PartChain& chain : breed.LimbChain[skill]) {
    ChainDamage sum = ChainImpairment(kibbix, chain, skipped);
    if (sum.capacity > 0) {
      sum.Compound(kibbix.BodyTable[part::kBrain]);
      if (SkillUsesNerves(skill)) sum.Compound(kibbix.BodyTable[part::kNervousSystem]);
    }
    // Adding before dividing weights the chains by root capacity: a ruined chain of 30 beside a
    // whole one of 10 gives 30 / 40, or 75.
    capacity += sum.capacity;
    damage += sum.damage;
  }
  return Percentage(damage, capacity);
}

int SkillImpairment(const KibbixRecord& kibbix, int skill) {
  return SkillImpairment(kibbix, GetKibbixBreedDetails(kibbix), skill);
}

bool SkillUsesNerves(int skill) {
  switch (skill) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 19:
    case 29:
    case 57:
      return false;
    default:
      return true;
  }
}

bool SkillUsesPart(int breed_id, int part_type, int skill) {
  if (!IsSkill(skill) || part_type == 0) return false;
  return SkillUsesPart(BreedRecord(breed_id), part_type, skill);
}

bool SkillUsesPart(const BreedDetails& breed, int part_type, int skill) {
  // Empty links hold 0, so a part type of 0 would otherwise match them.
  if (!IsSkill(skill) || part_type == 0) return false;
  for (const PartChain& chain : breed.LimbChain[skill]) {
    for (const std::uint8_t type : chain) {
      if (type == part_type) return true;
    }
  }
  return false;
}

// The rating gives 70 percent plus 10 per point, then the impairment takes its share, with
// rounding after each step. A value of 50 at rating 5 becomes 60, and an impairment of 25 leaves
// 45. A skill out of range counts as rating 0 without impairment, so 70 percent of the value
// remains.
int SkillAdjustedValue(const KibbixRecord& kibbix, const BreedDetails& breed, int skill,
                       int value) {
  const int rating = IsSkill(skill) ? breed.SkillRating[skill] : 0;
  const auto scaled = NearestWhole(value / 100.0 * (10 * rating + 70));
  return static_cast<int>(NearestWhole(static_cast<double>(scaled) / 100.0 *
                                       (100 - SkillImpairment(kibbix, breed, skill))));
}

int SkillAdjustedValue(const KibbixRecord& kibbix, int skill, int value) {
  return SkillAdjustedValue(kibbix, GetKibbixBreedDetails(kibbix), skill, value);
}

int BalanceImpairment(const KibbixRecord& kibbix, const BreedDetails& breed) {
  // A kibbix able to fly is judged as airborne even while its flying condition is not set.
  const bool airborne = IsSet(kibbix.ConditionFlags[kFlying]) || CanFlyNow(kibbix, breed);
  float impairment =
      static_cast<float>(SkillImpairment(kibbix, breed, airborne ? kFlightSkill : kWalkingSkill));
  const bool coated = airborne ? HasFlag(kibbix.Flags, flag::kGunky.name())
                               : HasFlag(kibbix.Flags, flag::kGreasedUp.name()) ||
                                     HasFlag(kibbix.Flags, flag::kSlobbery.name()) ||
                                     HasFlag(kibbix.Flags, flag::kGunky.name());
  // A coating takes 60 percent of the balance still left, so 20 becomes 68. The parts below work
  // on the remainder in the same way, which keeps the result from passing 100.
  if (coated) impairment = static_cast<float>(impairment + (100 - impairment) * 0.6);
  for (const std::uint8_t type : airborne ? breed.SteeringChain : breed.BalanceChain) {
    if (type == 0 || !IsPartType(type)) continue;
    impairment = impairment + (100 - impairment) * DamagedFraction(kibbix.BodyTable[type]);
  }
  return NearestInt(impairment);
}

int BalanceImpairment(const KibbixRecord& kibbix) {
  return BalanceImpairment(kibbix, GetKibbixBreedDetails(kibbix));
}

int VisionImpairment(const KibbixRecord& kibbix, const BreedDetails& breed) {
  float capacity = 0;
  float damage = 0;
  for (const PartChain& chain : breed.SightChain) {
    // Unlike SkillImpairment, this adds no brain or nervous system damage on top of the chains.
    const ChainDamage sum = ChainImpairment(kibbix, chain, 0);
    capacity += sum.capacity;
    damage += sum.damage;
  }
  return Percentage(damage, capacity);
}

int VisionImpairment(const KibbixRecord& kibbix) {
  return VisionImpairment(kibbix, GetKibbixBreedDetails(kibbix));
}

int PartAttribute(const KibbixRecord& kibbix, const BreedDetails& breed, int part_type,
                  int attribute) {
  if (!IsPartType(part_type) || attribute < 1 || attribute > kPartAttributeCount) return 0;
  const int value = breed.PartAttr[part_type][attribute];
  if (attribute != 1) return value;
  const int impairment = SkillImpairment(kibbix, breed, kPoisonSkill);
  // The counter is added after the scaling, so it counts in full even when the skill is wholly
  // impaired: value 40, impairment 25 and counter 5 give 35.
  return static_cast<int>(
      NearestWhole((100 - impairment) / 100.0 * value + kibbix.ConditionCounters[kPoisonous]));
}

int PartAttribute(const KibbixRecord& kibbix, int part_type, int attribute) {
  return PartAttribute(kibbix, GetKibbixBreedDetails(kibbix), part_type, attribute);
}

bool CanFlyNow(const KibbixRecord& kibbix, const BreedDetails& breed) {
  if (IsSet(kibbix.ConditionFlags[kProne])) return false;
  if (SkillImpairment(kibbix, breed, kFlightSkill) >= 100) return false;
  return breed.Flyer;
}

bool CanFlyNow(const KibbixRecord& kibbix) {
  return CanFlyNow(kibbix, GetKibbixBreedDetails(kibbix));
}

bool UsesGroundPose(const KibbixRecord& kibbix, const BreedDetails& breed) {
  return breed.Flyer && !CanFlyNow(kibbix, breed);
}

bool UsesGroundPose(const KibbixRecord& kibbix) {
  return UsesGroundPose(kibbix, GetKibbixBreedDetails(kibbix));
}

bool IsCrippled(const KibbixRecord& kibbix, const BreedDetails& breed) {
  // CanFlyNow is false for a prone kibbix, so a prone flyer whose walking is gone counts as
  // crippled unless its flying condition is set.
  const bool cannot_walk = SkillImpairment(kibbix, breed, kWalkingSkill) == 100 &&
                           !CanFlyNow(kibbix, breed) && !IsSet(kibbix.ConditionFlags[kFlying]);
  // A skill without chains has impairment 0, so a breed with no walking chains never meets the
  // first test; the walking rating of 0 identifies breeds that depend on flight.
  const bool cannot_fly =
      SkillImpairment(kibbix, breed, kFlightSkill) == 100 && breed.SkillRating[kWalkingSkill] == 0;
  return cannot_walk || cannot_fly;
}

bool IsCrippled(const KibbixRecord& kibbix) {
  return IsCrippled(kibbix, GetKibbixBreedDetails(kibbix));
}

}  // namespace kv
