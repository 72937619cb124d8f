/*
 * Small rules for one body touching another, which keep no state and write to no record. Those
 * that take dice draw a fixed number of rolls whatever the outcome, so a caller's later draws do
 * not shift.
 */
#include "combat/contact_rules.h"

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "model/rules/skill_impairment.h"

namespace kv {

namespace {

constexpr int kCoverChanceDie = 1000;
// Inclusive: 900 to 1000 is 101 faces out of 1000.
constexpr int kCoverChanceFrom = 900;

}  // namespace

int RecoilingPart(int skill) {
  switch (skill) {
    case kTeethSkill:
      return part::kTooth;
    case kBeakSkill:
      return part::kBeak;
    case kClawSkill:
    case kDoubleClawSkill:
    case kScytheClawsSkill:
    case kScytheClawSkill:
      return part::kClaw;
    default:
      return 0;
  }
}

std::int16_t ChargeDamage(int charge, bool barded, bool slippery, std::string_view step) {
  const double b = barded ? 0.1 : 0;
  const double w = slippery ? 0.1 : 0;
  return Round16At(charge * (1 + b * w), step);
}

int CoatFactor(const KibbixRecord& k, const BreedDetails& kd, Dice& dice) {
  const auto factor = [&](int attribute, int times) {
    return dice.RollDice(kPercentDie, 1) <= BodyAttributePercent(k, kd, attribute) ? times : 1;
  };
  // Separate variables fix the order of the draws, which a single product would leave open. The
  // factors multiply, from 1 up to 2 * 2 * 4 = 16.
  const int fur = factor(attribute::kFur, 2);
  const int feathers = factor(attribute::kFeathers, 2);
  const int fur_twice = factor(attribute::kFurTwice, 4);
  return fur * feathers * fur_twice;
}

bool ReachesCoveredPart(int part, Dice& dice) {
  const int roll = dice.RollDice(kCoverChanceDie, 1);
  return part >= 1 && !IsRigidPart(part) && part != part::kShell && roll >= kCoverChanceFrom;
}

std::string FlamesEnding(int plain, int fur, int feathers, const std::string& both) {
  // A plain catch outranks the coat, and "both" needs fur and feathers both nonzero.
  if (plain > 0) return "'s flames, and catches fire!";
  if (feathers == 0) return "'s flames, setting her fur alight!";
  if (fur == 0) return "'s flames, setting her feathers alight!";
  return both;
}

int PoisonContactFactor(int skill) {
  return skill == kTeethSkill || skill == kTongueSkill ? 3 : 1;
}

double PoisonDose(const KibbixRecord& k, const BreedDetails& kd, double share) {
  // Rating 2, Prowess 50, impairment 20 and a full share give 0.8 * 2 * 50 / 5 = 16.
  return share * (100 - SkillImpairment(k, kd, kPoisonSkill)) / 100.0 *
         kd.SkillRating[kPoisonSkill] * k.Prowess / 5.0;
}

}  // namespace kv
