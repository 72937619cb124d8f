/*
 * Works out a kibbix's abilities as they stand now, starting from the stored values and applying
 * injuries, pills, conditions and climate step by step. Each step rounds to a whole number before
 * the next, so changing their order can change the result. The injury shares come from one helper
 * that sums over the body table and takes a test for the parts that count. The forms without a
 * breed record fetch it and call the full form.
 */
#include "model/rules/abilities.h"

#include <cstdint>

#include "breeds/barding.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "util/rounding.h"

namespace kv {

namespace {

// value x numerator / denominator rounded up, exactly: the game's
// floating-point form could land a hair above a whole product and round it
// one too high (7 / 100 x 100).
std::int64_t CeilingOfProduct(std::int64_t value, std::int64_t numerator,
                              std::int64_t denominator) {
  // Integer division drops the fraction, and the check puts one back if anything was lost: 50 x 93
  // / 100 gives 46, and 4600 is below 4650, so the result is 47. The denominator must be above 0.
  const std::int64_t product = value * numerator;
  const std::int64_t quotient = product / denominator;
  return quotient * denominator < product ? quotient + 1 : quotient;
}

constexpr double kPillBoost = 10.0 / 100 + 1;  // +10 %
constexpr double kPillCut = 1 - 10.0 / 100;    // -10 %

int InjuryPercent(const KibbixRecord& kibbix, const BreedDetails& breed,
                  bool (*counts)(int type, bool castrated)) {
  // Damage and capacity are summed before dividing, so a large part weighs more than a small one:
  // 10 of 50 and 0 of 150 make 5 percent, not 10. Parts the breed does not have are left out.
  std::int64_t damage = 0;
  std::int64_t capacity = 0;
  for (int type = 1; type <= kPartTypes; ++type) {
    if (!counts(type, kibbix.Castrated != 0) || !breed.Has[type]) continue;
    damage += kibbix.BodyTable[type].Damage;
    capacity += kibbix.BodyTable[type].Capacity;
  }
  // With no part that counts there is nothing to divide by, and the share is 0.
  if (capacity == 0) return 0;
  return static_cast<int>(
      NearestWhole(static_cast<double>(damage) / static_cast<double>(capacity) * 100));
}

bool IsFlesh(int type, bool castrated) {
  return IsFleshPart(type, castrated);
}

// The unused second parameter gives this the same signature as IsFlesh, as InjuryPercent's
// function pointer requires.
bool IsBreathing(int type, bool) {
  return IsBreathingPart(type);
}

// The 10 % lost in a climate the breed suffers in.
std::int64_t AfterClimate(std::int64_t value, const BreedDetails& breed, int climate) {
  // Below 0 is cold and above 0 is heat, so a breed sensitive to both still loses its tenth only
  // once, and climate 0 costs nothing.
  if (breed.ColdSensitive && climate < 0) value = NearestWhole(static_cast<double>(value) * 0.9);
  if (breed.HeatSensitive && climate > 0) value = NearestWhole(static_cast<double>(value) * 0.9);
  return value;
}

}  // namespace

// Agility 50 with barding of 10 percent is 45, a balance impairment of 20 leaves 36, the agility
// pill makes it 40 and confusion 27. A SpeedModifier of 90 then gives 27 x 990 / 900, rounded up
// to 30.
int EffectiveAgility(const KibbixRecord& kibbix, const BreedDetails& breed, bool raw) {
  if (kibbix.ConditionFlags[kUnconscious] != 0 || IsChrysalis(kibbix)) return 0;
  const int barding_weight = BardingSpec(kibbix.Breed, kibbix.Barding).WeightPercent;
  std::int64_t agility = CeilingOfProduct(kibbix.Agility, 100 - barding_weight, 100);
  agility =
      NearestWhole(static_cast<double>(agility) / 100.0 * (100 - BalanceImpairment(kibbix, breed)));
  if (HasFlag(kibbix.Flags, flag::kPillAgility.name()))
    agility = NearestWhole(kPillBoost * static_cast<double>(agility));
  if (HasFlag(kibbix.Flags, flag::kPillEndurance.name()))
    agility = NearestWhole(kPillCut * static_cast<double>(agility));
  if (kibbix.ConditionFlags[kConfused] != 0)
    agility = NearestWhole(2.0 / 3 * static_cast<double>(agility));
  // Here raw leaves out only the speed modifier; barding, balance, pills and confusion are already
  // in. In MaxEndurance and MaxStamina it leaves out the injuries instead.
  if (raw) return static_cast<int>(agility);
  return static_cast<int>(CeilingOfProduct(agility, kibbix.SpeedModifier + 900, 900));
}

int EffectiveAgility(const KibbixRecord& kibbix, bool raw) {
  return EffectiveAgility(kibbix, GetKibbixBreedDetails(kibbix), raw);
}

int MaxEndurance(const KibbixRecord& kibbix, const BreedDetails& breed, int climate, bool raw) {
  std::int64_t endurance = kibbix.EnduranceBase;
  // The chrysalis keeps its base value: injuries, pills and climate are all passed over.
  if (IsChrysalis(kibbix)) return static_cast<int>(endurance);
  if (!raw) {
    endurance = NearestWhole(static_cast<double>(endurance) / 100.0 *
                             (100 - FleshInjuryPercent(kibbix, breed)));
    // Damage above the total capacity makes the share exceed 100 percent and the product negative.
    if (endurance < 0) endurance = 0;
  }
  if (HasFlag(kibbix.Flags, flag::kPillEndurance.name()))
    endurance = NearestWhole(kPillBoost * static_cast<double>(endurance));
  if (HasFlag(kibbix.Flags, flag::kPillStamina.name()))
    endurance = NearestWhole(kPillCut * static_cast<double>(endurance));
  return static_cast<int>(AfterClimate(endurance, breed, climate));
}

int MaxEndurance(const KibbixRecord& kibbix, int climate, bool raw) {
  return MaxEndurance(kibbix, GetKibbixBreedDetails(kibbix), climate, raw);
}

// Follows MaxEndurance with breathing parts in place of flesh, but without an exception for the
// chrysalis. The coagulant and psyche pills each take their own tenth, so with both a stamina of
// 200 falls to 180 and then to 162.
int MaxStamina(const KibbixRecord& kibbix, const BreedDetails& breed, int climate, bool raw) {
  std::int64_t stamina = kibbix.StaminaBase;
  if (!raw) {
    stamina = NearestWhole(static_cast<double>(stamina) / 100.0 *
                           (100 - BreathingInjuryPercent(kibbix, breed)));
    if (stamina < 0) stamina = 0;
  }
  if (HasFlag(kibbix.Flags, flag::kPillStamina.name()))
    stamina = NearestWhole(kPillBoost * static_cast<double>(stamina));
  if (HasFlag(kibbix.Flags, flag::kPillCoagulant.name()))
    stamina = NearestWhole(kPillCut * static_cast<double>(stamina));
  if (HasFlag(kibbix.Flags, flag::kPillPsyche.name()))
    stamina = NearestWhole(kPillCut * static_cast<double>(stamina));
  return static_cast<int>(AfterClimate(stamina, breed, climate));
}

int MaxStamina(const KibbixRecord& kibbix, int climate, bool raw) {
  return MaxStamina(kibbix, GetKibbixBreedDetails(kibbix), climate, raw);
}

// Only the pill counts here; injuries, conditions and climate leave psyche alone, so no breed
// record is needed.
int EffectivePsyche(const KibbixRecord& kibbix) {
  if (HasFlag(kibbix.Flags, flag::kPillPsyche.name()))
    return static_cast<int>(NearestWhole(1.1 * kibbix.Psyche));
  return kibbix.Psyche;
}

int FleshInjuryPercent(const KibbixRecord& kibbix, const BreedDetails& breed) {
  return InjuryPercent(kibbix, breed, IsFlesh);
}

int FleshInjuryPercent(const KibbixRecord& kibbix) {
  return FleshInjuryPercent(kibbix, GetKibbixBreedDetails(kibbix));
}

int BreathingInjuryPercent(const KibbixRecord& kibbix, const BreedDetails& breed) {
  return InjuryPercent(kibbix, breed, IsBreathing);
}

int BreathingInjuryPercent(const KibbixRecord& kibbix) {
  return BreathingInjuryPercent(kibbix, GetKibbixBreedDetails(kibbix));
}

// Looks at every entry of the table, whether or not the breed has that part, unlike the injury
// shares above.
bool HasInjury(const KibbixRecord& kibbix) {
  for (const BodyPart& part : kibbix.BodyTable) {
    if (part.Damage > 0) return true;
  }
  return false;
}

}  // namespace kv
