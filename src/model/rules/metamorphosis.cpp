/*
 * Turns a kibbix into the next form of its lineage, at once or through a chrysalis counted down
 * call by call. AdvanceMetamorphosis drives the slow way: CanMetamorph and MetamorphRoll gate it,
 * StartChrysalis puts the count into the Flags string, and later calls lower it until Metamorphose
 * runs. Metamorphose raises Breed first, then fits stats, moves and talents to the new breed, and
 * ends with LevelUp rounds. LevelUp can itself call Metamorphose, so those rounds pass
 * allow_metamorphosis as false, which stops the recursion.
 */
#include "model/rules/metamorphosis.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "breeds/breed_details.h"
#include "breeds/breed_names.h"
#include "breeds/part_types.h"
#include "model/moves/move_eligibility.h"
#include "model/moves/move_lists.h"
#include "model/moves/talent_rules.h"
#include "model/moves/talent_string.h"
#include "model/rules/die_roll.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/levelling.h"
#include "model/rules/saturating.h"
#include "model/rules/stat_limits.h"
#include "util/bar_list.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

bool IsInnateMove(const BreedDetails& breed, std::string_view name) {
  for (const std::string& innate : breed.InnateMoves) {
    if (!innate.empty() && innate == name) return true;
  }
  return false;
}

// The name alone marks a slot as free: SlotToReplace and the talent pass test for kNoMove and
// ignore the Skill of 100.
void ForgetMove(MoveSlot& slot) {
  slot.Name = kNoMove;
  slot.Skill = 100;
  slot.Training = 0;
  slot.Locked = kFalse;
  slot.Talents.clear();
}

// The talent names of a talent string, in their stored order.
std::vector<std::string> TalentNames(std::string_view talents) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= talents.size()) {
    const std::size_t bar = talents.find('|', start);
    const std::string_view entry =
        talents.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    // "|LEAP:2|" yields just LEAP: the empty pieces outside the bars are skipped, and an entry
    // without a colon is taken whole.
    if (!entry.empty()) names.emplace_back(entry.substr(0, entry.find(':')));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return names;
}

// Takes the chrysalis flag out whatever its value looks like, so that a
// damaged value can never keep a kibbix a chrysalis for good; found in any
// letter case, as IsChrysalis finds it.
void CutChrysalisFlag(std::string& flags) {
  const std::string upper = UpperCase(flags);
  const std::optional<std::string_view> token = FirstFlagOpeningWith(upper, "CHRYSALIS:");
  if (!token) return;
  // The token is a view into upper, so its distance from upper's start serves as the position in
  // flags; this relies on upper-casing keeping the length.
  EraseBarListEntry(flags, static_cast<std::size_t>(token->data() - upper.data()), token->size());
}

}  // namespace

void Metamorphose(KibbixRecord& kibbix, const MetamorphoseOptions& options, Dice& dice) {
  if (kibbix.Breed < 1 || kibbix.Breed >= kBreedCount || BreedStage(kibbix.Breed) >= 3) return;
  const int quality = std::max(1, options.quality);

  const BreedDetails& old_breed = GetKibbixBreedDetails(kibbix);
  // The next stage is one id up, so the stage test above keeps a third-stage kibbix from stepping
  // out of its lineage.
  kibbix.Breed = static_cast<std::int16_t>(kibbix.Breed + 1);
  const BreedDetails& new_breed = GetKibbixBreedDetails(kibbix);

  // Thirty points per rating step, give or take 3: a rating going from 3 to 5 adds 57..63, while a
  // falling rating makes the amount negative.
  kibbix.Agility = RaisedWithin(
      kibbix.Agility,
      (new_breed.AgilityRating - old_breed.AgilityRating) * 30 - 4 + dice.RollDice(7, 1),
      kMostAgility);
  kibbix.StaminaBase = RaisedWithin(
      kibbix.StaminaBase,
      (new_breed.StaminaRating - old_breed.StaminaRating) * 30 - 4 + dice.RollDice(7, 1),
      kMostStaminaBase);
  kibbix.Stamina = kibbix.StaminaBase;
  if (new_breed.PowerRating == 0) kibbix.Power = 0;

  // Locked marks a move innate to the current breed. A move innate only to the old form is
  // unlocked, and stays only if the new form may learn it.
  for (MoveSlot& slot : kibbix.Moves) {
    const bool innate = IsInnateMove(new_breed, slot.Name);
    if (slot.Locked != 0) {
      if (innate) continue;
      slot.Locked = kFalse;
      if (!MayLearnMoves(new_breed, slot.Name)) ForgetMove(slot);
    } else if (innate) {
      slot.Locked = kTrue;
    } else if (!MayLearnMoves(new_breed, slot.Name)) {
      ForgetMove(slot);
    }
  }

  for (const std::string& innate : new_breed.InnateMoves) {
    if (innate.empty() || SlotHoldingMove(kibbix, innate) != 0) continue;
    // Runs after the loop above has freed and locked slots. Each innate move placed is locked at
    // once, so the next one cannot push it out; with every slot locked the move is left out.
    const int h = SlotToReplace(kibbix);
    if (h == 0) continue;
    MoveSlot& slot = kibbix.Moves[h];
    slot.Name = innate;
    slot.Skill = static_cast<std::int16_t>(30 + dice.RollDice(30, 1));
    slot.Training = 0;
    slot.Locked = kTrue;
    slot.Talents.clear();
  }

  for (MoveSlot& slot : kibbix.Moves) {
    if (slot.Name == kNoMove || slot.Talents.size() <= 1) continue;
    // Works on a copy of the names because the loop edits slot.Talents; each test therefore sees
    // the string without the talents already removed.
    for (const std::string& talent : TalentNames(slot.Talents)) {
      if (!TalentAllowed(slot.Name, talent, slot.Talents, kibbix, new_breed)) {
        RemoveTalentIn(slot.Talents, talent);
      }
    }
  }

  // Three rounds of stat gains for the new form, the level taken back after
  // each. A round that gains nothing (the form became Omega in an earlier
  // round) takes nothing back, so the kibbix keeps its level.
  for (int round = 0; round < 3; ++round) {
    if (LevelUp(kibbix, {options.zone, false, false, quality}, dice)) {
      kibbix.Prowess = SaturateInt16(kibbix.Prowess - 1);
    }
  }
}

bool CanMetamorph(const KibbixRecord& kibbix, Dice& dice) {
  if (kibbix.Breed < 1 || BreedStage(kibbix.Breed) >= 3) return false;
  if (kibbix.Castrated != 0) return false;
  const BodyPart& gland = kibbix.BodyTable[part::kMetamorphicGland];
  // A damaged gland fails by chance: with Damage 3 and Capacity 10 a roll of 4 or more passes.
  if (!(gland.Damage < RollDie(dice, gland.Capacity))) return false;
  if (kibbix.Flags.size() <= 1) return true;  // no flags at all
  return !HasFlag(UpperCase(kibbix.Flags), flag::kCheckedMetamorph.name());
}

// At stage 1 the roll must reach 76 - level: impossible below level 46, one chance in 30 there,
// certain from level 75. Each further stage shifts this by 60 levels; LevelUp passes stage 3 for
// the Omega roll.
bool MetamorphRoll(int level, int stage, Dice& dice) {
  return dice.RollDice(30, 1) >= 60 * stage - level + 16;
}

void StartChrysalis(KibbixRecord& kibbix, Dice& dice) {
  kibbix.Poison = 0;
  kibbix.Bleeding = 0;
  for (BodyPart& part : kibbix.BodyTable) part.Damage = 0;
  kibbix.Endurance = kibbix.EnduranceBase;
  kibbix.Stamina = kibbix.StaminaBase;
  kibbix.Barding = 0;
  for (std::string_view token : flag::kCoatingsAndPills) RemoveKibbixFlag(kibbix, token);
  // The count after the comma starts at 30..60; a count of 30 metamorphoses on the 30th later call
  // of AdvanceMetamorphosis.
  AddKibbixFlag(kibbix, "Chrysalis:1," + NumberText(29 + dice.RollDice(31, 1)));
}

int SlotToReplace(const KibbixRecord& kibbix) {
  for (int i = 1; i <= kMoveSlotCount; ++i) {
    if (kibbix.Moves[i].Name == kNoMove) return i;
  }
  int weakest = 0;
  for (int i = 1; i <= kMoveSlotCount; ++i) {
    const MoveSlot& slot = kibbix.Moves[i];
    if (slot.Locked != 0) continue;
    // Among equally weak unlocked moves the later slot is taken; 0 remains when all are locked.
    if (weakest == 0 || slot.Skill <= kibbix.Moves[weakest].Skill) {
      weakest = i;
    }
  }
  return weakest;
}

MetamorphosisStep AdvanceMetamorphosis(KibbixRecord& kibbix, const MetamorphoseOptions& options,
                                       Dice& dice) {
  if (kibbix.Breed <= 0) return MetamorphosisStep::None;
  if (!IsChrysalis(kibbix)) {
    if (!CanMetamorph(kibbix, dice)) return MetamorphosisStep::None;
    if (MetamorphRoll(kibbix.Prowess, BreedStage(kibbix.Breed), dice)) {
      StartChrysalis(kibbix, dice);
      return MetamorphosisStep::ChrysalisBegan;
    }
    // Allows one failed roll per level: CanMetamorph refuses while this flag stands, and the next
    // LevelUp removes it.
    AddKibbixFlag(kibbix, flag::kCheckedMetamorph.barred());
    return MetamorphosisStep::Checked;
  }

  const std::string value = KibbixFlagValue(kibbix, "Chrysalis");
  const std::size_t comma = value.find(',');
  const std::string first = value.substr(0, comma);
  // Without a comma there is no count: reading the whole text as the usual
  // field rule would take the first number for the steps, so such a damaged
  // value ends the chrysalis instead of keeping it for up to that many steps.
  const int steps_left =
      comma == std::string::npos ? 0 : NearestInt16(NumberAfter(value, FieldSeparator::FirstComma));
  // The old token goes before the lowered count is added, so the flags never hold two counts.
  CutChrysalisFlag(kibbix.Flags);
  if (steps_left - 1 < 1) {
    Metamorphose(kibbix, options, dice);
    return MetamorphosisStep::Metamorphosed;
  }
  AddKibbixFlag(kibbix, "Chrysalis:" + first + "," + NumberText(steps_left - 1));
  return MetamorphosisStep::CountedDown;
}

}  // namespace kv
