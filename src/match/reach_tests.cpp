/*
 * Answers three yes-or-no questions about an attacker, a move slot and a target: reach, lifting
 * and swallowing. The tests change neither fighter and do not call one another, so a caller
 * combines them as the move requires.
 */
#include "match/reach_tests.h"

#include <cstdint>

#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "match/match_context.h"
#include "model/moves/talent_effectiveness.h"
#include "model/moves/talent_string.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/leaping.h"
#include "model/rules/skill_impairment.h"
#include "records/truth.h"

namespace kv {

bool ReachTest(const KibbixRecord& attacker, int slot, const MoveRecord& move,
               const KibbixRecord& target) {
  if (Flag(target, kBurrowed) && move.Kind != kMindMove && move.NeedsBurrowedTarget == kFalse)
    return false;
  if (Flag(target, kFlying) && move.Kind == kContactMove && !Flag(attacker, kFlying) &&
      move.LongReach == kFalse && !CanLeap(attacker, slot))
    return false;
  return true;
}

bool LeverageTest(const KibbixRecord& attacker, const KibbixRecord& target, int slot) {
  const BreedDetails& breed = GetKibbixBreedDetails(attacker);
  const int skill = SkillOfMove(attacker.Moves[slot].Name);
  const int rating = breed.SkillRating[skill];
  const int leverage = EffectiveTalentLevel(attacker, breed, slot, "LEVERAGE");
  // Twice the Strength is formed in 16 bits first, as the records hold it.
  const auto twice = static_cast<std::int16_t>(2 * attacker.Strength);
  // With Strength 50, rating 3 and LEVERAGE 50 this is 20 x 3.5 = 70, so an EnduranceBase of 420
  // can just be lifted and 421 cannot.
  const double capacity = (twice / 5.0) * (rating + leverage / 100.0);
  return target.EnduranceBase / 6.0 <= capacity;
}

bool CanSwallow(const KibbixRecord& attacker, const KibbixRecord& target, int slot) {
  const int distension = EffectiveTalentLevel(attacker, slot, "DISTENSION");
  const auto thrice = static_cast<std::int16_t>(3 * target.EnduranceBase);
  // DISTENSION 500 gives a factor of 1.5: an attacker with 200 just swallows a target with 100, as
  // 300 meets 300.
  return (distension / 1000.0 + 1.0) * attacker.EnduranceBase >= thrice;
}

}  // namespace kv
