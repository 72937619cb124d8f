#include "model/rules/levelling.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "breeds/breed_lookup.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/rules/abilities.h"
#include "model/rules/die_roll.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/metamorphosis.h"
#include "model/rules/saturating.h"
#include "model/rules/skill_roll.h"
#include "model/rules/stat_limits.h"
#include "model/world_tables/zone_tables.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

namespace {

using PartWeights = std::array<std::uint8_t, kPartTypes + 1>;  // [type], [0] unused

PartWeights WeightsOf(const BreedDetails& breed) {
  PartWeights weights{};
  std::int64_t largest = 0;
  for (int t = 1; t <= kPartTypes; ++t) {
    largest = std::max<std::int64_t>(largest, breed.OuterHP[t] + breed.InnerHP[t]);
  }
  for (int t = 1; t <= kPartTypes; ++t) {
    const std::int64_t size = std::max<std::int64_t>(0, breed.OuterHP[t] + breed.InnerHP[t]);
    weights[t] = largest == 0 ? 0 : static_cast<std::uint8_t>(CeilingDivide(5 * size, largest));
  }
  weights[part::kNervousSystem] = 3;
  return weights;
}

// Every level gain sizes all sixty parts by these weights, so they are
// worked out once per breed from the fixed breed records.
const std::vector<PartWeights>& PlainPartWeights() {
  static const std::vector<PartWeights> table = [] {
    std::vector<PartWeights> rows(kBreedCount + 1);
    for (int id = 0; id <= kBreedCount; ++id) rows[id] = WeightsOf(BreedRecord(id));
    return rows;
  }();
  return table;
}

const PartWeights& WeightsOfBreed(int breed, PartWeights& scratch) {
  if (breed >= 0 && breed <= kBreedCount) return PlainPartWeights()[breed];
  scratch = WeightsOf(BreedRecord(breed));
  return scratch;
}

// One stat's gain: a skill roll of its rating, one point more while its
// PREENHANCED_ flag is set; the flag is spent whether or not a roll is made.
int StatGain(KibbixRecord& kibbix, int rating, std::string_view enhance_flag, int rolls,
             int quality, Dice& dice) {
  const bool enhanced = HasFlag(kibbix.Flags, enhance_flag);
  int gain = 0;
  if (rating > 0) {
    const int sides = rating + (enhanced ? 1 : 0);
    for (int i = 0; i < rolls; ++i) gain += SkillRoll(dice, quality, sides);
  }
  if (enhanced) RemoveKibbixFlag(kibbix, enhance_flag);
  return gain;
}

}  // namespace

bool LevelUp(KibbixRecord& kibbix, const LevelUpOptions& options, Dice& dice) {
  if (kibbix.Omega != 0) return false;
  BreedDetails breed = GetKibbixBreedDetails(kibbix);
  return LevelUp(kibbix, breed, options, dice);
}

bool LevelUp(KibbixRecord& kibbix, BreedDetails& breed, const LevelUpOptions& options, Dice& dice) {
  if (kibbix.Omega != 0) return false;
  const int quality = std::max(1, options.quality);

  kibbix.Prowess = RaisedWithin(kibbix.Prowess, 1, kMostProwess);
  // The loops add the flag with its bars, so the string holds it between
  // doubled bars; a plain token would block the roll just the same.
  if (HasFlag(kibbix.Flags, flag::kCheckedMetamorph.name())) {
    RemoveKibbixFlag(kibbix, flag::kCheckedMetamorph.barred());
    RemoveKibbixFlag(kibbix, flag::kCheckedMetamorph.name());
  }

  const int stage = BreedStage(kibbix.Breed);
  const bool metamorphosis_due = options.allow_metamorphosis && CanMetamorph(kibbix, dice) &&
                                 stage < 3 && MetamorphRoll(kibbix.Prowess, stage, dice);
  const bool omega_due = MetamorphRoll(kibbix.Prowess, 3, dice);
  if (metamorphosis_due) {
    Metamorphose(kibbix, {options.zone, quality}, dice);
    breed = GetKibbixBreedDetails(kibbix);
  }

  const int strength =
      StatGain(kibbix, breed.StrengthRating, "PREENHANCED_STRENGTH", 1, quality, dice);
  const int power = StatGain(kibbix, breed.PowerRating, "PREENHANCED_POWER", 1, quality, dice);
  const int psyche = StatGain(kibbix, breed.PsycheRating, "PREENHANCED_PSYCHE", 1, quality, dice);
  const int endurance =
      StatGain(kibbix, breed.EnduranceRating, "PREENHANCED_ENDURANCE", 6, quality, dice);

  kibbix.EnduranceBase = RaisedWithin(kibbix.EnduranceBase, endurance, kMostEnduranceBase);
  // Without any damage the injuries lower nothing, and the count of them is
  // the costly part of the maximum.
  const bool raw = !HasInjury(kibbix);
  kibbix.Endurance = SaturateInt16(MaxEndurance(kibbix, breed, ZoneClimate(options.zone), raw));
  kibbix.Strength = RaisedWithin(kibbix.Strength, strength, kMostStat);
  kibbix.Power = RaisedWithin(kibbix.Power, power, kMostStat);
  kibbix.Psyche = RaisedWithin(kibbix.Psyche, psyche, kMostStat);

  PartWeights scratch;
  const PartWeights& weights = WeightsOfBreed(kibbix.Breed, scratch);
  std::array<std::int16_t, 6> capacity_of_weight{};
  for (int w = 0; w < 6; ++w) {
    capacity_of_weight[w] = NearestInt16(kibbix.EnduranceBase / 5.0 * (w + 2));
  }
  for (int t = 1; t <= kPartTypes; ++t) {
    BodyPart& part = kibbix.BodyTable[t];
    if (part.Capacity != 0 && part.Damage >= part.Capacity) continue;  // destroyed stays so
    part.Capacity = capacity_of_weight[weights[t]];
  }

  if (options.pay_training) {
    kibbix.Training = SaturateInt32(std::int64_t{kibbix.Training} - kibbix.TrainingNeeded);
    kibbix.TrainingNeeded = SaturateInt32(std::int64_t{kibbix.TrainingNeeded} + kibbix.Prowess +
                                          dice.RollDice(3, 1) - 2);
  }
  if (omega_due) {
    kibbix.Omega = kTrue;
    kibbix.TrainingNeeded = 0;
    breed = GetKibbixBreedDetails(kibbix);
  }
  return true;
}

int PartWeight(int breed, int part_type) {
  if (part_type == part::kNervousSystem) return 3;
  if (part_type < 1 || part_type > kPartTypes) return 0;
  PartWeights scratch;
  return WeightsOfBreed(breed, scratch)[part_type];
}

int MoveXpNeeded(int level, int factor) {
  return SaturateInt16(CeilingDivide(3 * std::int64_t{factor} * (std::int64_t{level} + 1), 10));
}

int NextProwessCap(int value) {
  // 1.05 x value = 21 x value / 20, rounded up to a multiple of 5 exactly.
  const std::int64_t cap = 5 * CeilingDivide(21 * std::int64_t{value}, 100);
  return SaturateInt16(std::max<std::int64_t>(cap, 10));
}

int RewardAmount(int base, float factor, int renown) {
  const double amount = base / 3.0 * factor * std::max(1.0, renown / 30.0);
  const double rounded = RoundUpTo(amount, 5);
  // The field's ends, as multiples of 5.
  if (!(rounded >= -32765.0)) return -32765;
  if (rounded > 32765.0) return 32765;
  return static_cast<int>(rounded);
}

int RollEnduranceRound(int endurance_rating, Dice& dice) {
  return dice.RollDice(endurance_rating, 6);
}

}  // namespace kv
