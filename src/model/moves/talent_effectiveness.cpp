/*
 * Turns a move slot's trained values into what the kibbix can do with them in its present state.
 * MoveEffectiveness folds injuries and conditions into one percentage, and EffectiveTalentLevel
 * scales a talent's stored level by it. The forms without a breed record fetch one and pass it on,
 * so the rules stand in one place.
 */
#include "model/moves/talent_effectiveness.h"

#include <algorithm>

#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "model/moves/talent_string.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/skill_impairment.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {
namespace {

constexpr double kHinderedFactor = 0.6;

}  // namespace

int MoveEffectiveness(const KibbixRecord& kibbix, int slot) {
  if (slot >= kFirstActionSlot) return 100;
  return MoveEffectiveness(kibbix, GetKibbixBreedDetails(kibbix), slot);
}

int MoveEffectiveness(const KibbixRecord& kibbix, const BreedDetails& breed, int slot) {
  if (slot >= kFirstActionSlot) return 100;
  if (IsChrysalis(kibbix)) return 0;
  const MoveSlot& move = kibbix.Moves[slot];
  const int skill = SkillOfMove(move.Name);
  if (breed.SkillRating[skill] == 0) return 0;

  const int impairment = SkillImpairment(kibbix, breed, skill);
  const int resolve = TalentLevel(kibbix, slot, "RESOLVE");
  // With impairment 50 and RESOLVE 100 this gives 100 - 0.5 x 90 = 55; prone then makes it 33, and
  // a Skill of 80 ends at 26.
  int effect = NearestInt(100.0 - impairment / 100.0 * (100.0 - resolve / 10.0));
  if (kibbix.ConditionFlags[kProne] != 0) effect = NearestInt(effect * kHinderedFactor);
  if (kibbix.ConditionFlags[kConfused] != 0) effect = NearestInt(effect * kHinderedFactor);
  return std::clamp(NearestInt(move.Skill / 100.0 * effect), 0, 100);
}

int EffectiveTalentLevel(const KibbixRecord& kibbix, int slot, std::string_view name) {
  if (slot >= kFirstActionSlot) return 0;
  return EffectiveTalentLevel(kibbix, GetKibbixBreedDetails(kibbix), slot, name);
}

int EffectiveTalentLevel(const KibbixRecord& kibbix, const BreedDetails& breed, int slot,
                         std::string_view name) {
  if (slot >= kFirstActionSlot) return 0;
  int level = TalentLevel(kibbix, slot, name);
  const std::string upper = UpperCase(name);
  if (upper != "RESOLVE")
    level = NearestInt(level / 100.0 * MoveEffectiveness(kibbix, breed, slot));
  // LEAP is lowered twice: level 80 at effectiveness 50 is 40, and a leaping impairment of 25
  // leaves 30.
  if (upper == "LEAP") {
    level = NearestInt((100 - SkillImpairment(kibbix, breed, kLeapingSkill)) / 100.0 * level);
  }
  return level;
}

}  // namespace kv
