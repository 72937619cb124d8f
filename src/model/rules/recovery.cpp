#include "model/rules/recovery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/rules/abilities.h"
#include "model/rules/body_part_words.h"
#include "model/rules/die_roll.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/hands.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/saturating.h"
#include "model/world_tables/zone_tables.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kEnduranceRegainPerHour = 900;
constexpr int kKennelRegainPerRest = 150;

// A run of Endurance loss below 0: the given part takes the excess. Returns
// whether the part is now destroyed.
bool OverflowInto(KibbixRecord& kibbix, std::int64_t endurance, int part_type) {
  if (endurance >= 0) {
    kibbix.Endurance = SaturateInt16(endurance);
    return false;
  }
  BodyPart& part = kibbix.BodyTable[part_type];
  part.Damage = SaturateInt16(std::min<std::int64_t>(part.Damage - endurance, part.Capacity));
  kibbix.Endurance = 0;
  return part.Damage >= part.Capacity;
}

// The wound bleeds until it stops; true when the brain gave out.
bool BleedOut(KibbixRecord& kibbix, Dice& dice) {
  while (kibbix.Breed > 0 && kibbix.Bleeding > 0) {
    const std::int64_t endurance = std::int64_t{kibbix.Endurance} - kibbix.Bleeding;
    const int clotting =
        dice.RollDice(3, 1) + (HasFlag(kibbix.Flags, flag::kPillCoagulant.name()) ? 1 : 0);
    kibbix.Bleeding = static_cast<std::int16_t>(std::max(0, kibbix.Bleeding - clotting));
    if (OverflowInto(kibbix, endurance, part::kBrain)) return true;
  }
  return false;
}

// The poison works until it is spent; true when the vital organ gave out.
bool SufferPoison(KibbixRecord& kibbix, Dice& dice) {
  while (kibbix.Breed > 0 && kibbix.Poison > 0) {
    const std::int64_t endurance = std::int64_t{kibbix.Endurance} - kibbix.Poison;
    const int strength = HasFlag(kibbix.Flags, flag::kPillAntidote.name()) ? 2 : 1;
    // ceiling(Poison / 100 x 30 x strength), worked out exactly.
    const auto sides =
        static_cast<int>(CeilingDivide(std::int64_t{kibbix.Poison} * 30 * strength, 100));
    kibbix.Poison = static_cast<std::int16_t>(std::max(0, kibbix.Poison - RollDie(dice, sides)));
    if (OverflowInto(kibbix, endurance, part::kVitalOrgan)) return true;
  }
  return false;
}

std::int16_t RegainedTo(std::int16_t value, std::int64_t regain, int maximum) {
  return SaturateInt16(std::max<std::int64_t>(0, std::min<std::int64_t>(value + regain, maximum)));
}

// A fully rested kibbix heals for the hours slept, then Endurance and
// Stamina come back.
void RestCarried(KibbixRecord& kibbix, const ViduzirRecord& breeder, int hours,
                 PlayerNotices& notices, Dice& dice) {
  const BreedDetails& breed = GetKibbixBreedDetails(kibbix);
  const int climate = ZoneClimate(breeder.Zone);
  if (kibbix.Endurance == MaxEndurance(kibbix, breed, climate, false) &&
      kibbix.Stamina == MaxStamina(kibbix, breed, climate, false)) {
    const bool known = KnowsBreed(breeder, kibbix.Breed);
    const int percentage = known ? breeder.FirstAid : 0;
    for (std::int64_t pass = 0; pass < std::int64_t{hours} * 6; ++pass) {
      bool any = false;
      for (int t = 1; t <= kPartTypes; ++t) {
        if (!PartHealingCheck(kibbix, breed, t, percentage, dice)) continue;
        any = true;
        if (kibbix.BodyTable[t].Damage != 0) continue;
        notices.push_back(SoundNotice(kSpeakSound));
        notices.push_back(SignNotice("The damage to " + kibbix.Name + "'s " +
                                         std::string(BodyPartName(t, breed.SinglePart[t], false)) +
                                         " is completely healed.",
                                     breeder.WorldX, breeder.WorldY));
        ClearFirstAid(kibbix, t);
      }
      if (!any) break;  // nothing left to heal: the other passes would roll nothing
    }
  }
  const std::int64_t regain = std::int64_t{kEnduranceRegainPerHour} * hours;
  kibbix.Endurance =
      RegainedTo(kibbix.Endurance, regain, MaxEndurance(kibbix, breed, climate, false));
  kibbix.Stamina = RegainedTo(kibbix.Stamina, regain, MaxStamina(kibbix, breed, climate, false));
}

}  // namespace

bool PartHealingCheck(KibbixRecord& kibbix, const BreedDetails& breed, int part_type,
                      int percentage, Dice& dice) {
  if (part_type < 1 || part_type > kPartTypes) return false;
  BodyPart& part = kibbix.BodyTable[part_type];
  if (part.Damage <= 0) return false;
  if (!IsRegrowingPart(part_type) && part.Damage >= part.Capacity) return false;
  const int chance = HadFirstAid(kibbix, part_type) ? 6 : 3;
  if (dice.RollDice(100, 1) > chance) return true;
  // Capacity x factor first: the factor is a single-precision number, so the
  // product is exact and a whole amount is never pushed a hair above itself.
  const double amount =
      part.Capacity * static_cast<double>(PartHealingFactor(breed, part_type, percentage)) / 100.0;
  const int healed = RollDie(dice, static_cast<int>(std::ceil(amount)));
  part.Damage = static_cast<std::int16_t>(std::max(0, part.Damage - healed));
  return true;
}

PlayerNotices RecoverOverTime(ViduzirRecord& breeder, int hours, Dice& dice) {
  hours = std::max(0, hours);
  PlayerNotices notices;
  bool second_moved_up = false;

  // The kibbix of the hand dies; a kibbix in hand 2 takes the place of one
  // that died in hand 1.
  const auto dies = [&](int hand, const char* words) {
    KibbixRecord& kibbix = breeder.Kibbix[hand];
    kibbix.Breed = 0;
    notices.push_back(SoundNotice(kNowaySound));
    notices.push_back(SignNotice(kibbix.Name + words, breeder.WorldX, breeder.WorldY));
    if (hand == 1) second_moved_up = CloseUpHands(breeder.Kibbix);
  };

  for (int hand = 1; hand <= kHandCount; ++hand) {
    if (hand == 2 && second_moved_up) break;  // its kibbix was seen to in hand 1
    KibbixRecord& kibbix = breeder.Kibbix[hand];
    if (BleedOut(kibbix, dice)) dies(hand, " bleeds to death!");
    if (SufferPoison(kibbix, dice)) dies(hand, " dies from the poison!");
    if (kibbix.Breed <= 0) continue;
    if (kibbix.Bleeding == 0 && kibbix.Poison == 0)
      RestCarried(kibbix, breeder, hours, notices, dice);
    for (std::string_view token : flag::kCoatingsAndPills) RemoveKibbixFlag(kibbix, token);
  }
  return notices;
}

void RestKennelledKibbix(KibbixRecord& kibbix, int times, Dice& dice) {
  const BreedDetails& breed = GetKibbixBreedDetails(kibbix);
  int most_endurance = MaxEndurance(kibbix, breed, 0, false);
  int most_stamina = MaxStamina(kibbix, breed, 0, false);
  // Set once: only a kibbix fully rested before its first rest heals, and
  // only once per call.
  bool changed = false;
  for (int rest = 0; rest < times; ++rest) {
    const std::int16_t endurance_before = kibbix.Endurance;
    const std::int16_t stamina_before = kibbix.Stamina;
    if (kibbix.Endurance != most_endurance) {
      kibbix.Endurance = RegainedTo(kibbix.Endurance, kKennelRegainPerRest, most_endurance);
      changed = true;
    }
    if (kibbix.Stamina != most_stamina) {
      kibbix.Stamina = RegainedTo(kibbix.Stamina, kKennelRegainPerRest, most_stamina);
      changed = true;
    }
    if (!changed) {
      for (int t = 1; t <= kPartTypes; ++t) {
        if (!PartHealingCheck(kibbix, breed, t, 0, dice)) continue;
        if (kibbix.BodyTable[t].Damage == 0) {
          ClearFirstAid(kibbix, t);
        }
        most_endurance = MaxEndurance(kibbix, breed, 0, false);
        most_stamina = MaxStamina(kibbix, breed, 0, false);
        changed = true;
      }
    }
    if (!changed) break;
    // Full again after the one pass: the rests left would change nothing.
    if (kibbix.Endurance == most_endurance && kibbix.Stamina == most_stamina) break;
    // A maximum out of the fields' reach (above the 16-bit range, or below
    // 0) is never met: once a rest after the first moves neither value, the
    // rests left would not either, and a GameTime near 2^31 has billions.
    if (rest > 0 && kibbix.Endurance == endurance_before && kibbix.Stamina == stamina_before) {
      break;
    }
  }
}

void RestKennel(KennelContents& kennel, int owner, int times, Dice& dice) {
  if (times <= 0) return;
  for (KennelEntry& entry : kennel.entries) {
    if (entry.owner == owner) RestKennelledKibbix(entry.kibbix, times, dice);
  }
}

}  // namespace kv
