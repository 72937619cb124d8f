/*
 * Reports a breeder as out of the fight when the partner of a fallen fighter cannot go on either.
 * FighterFell records the fall before reporting, so if both fall in one turn the second report
 * already finds the first fall.
 */
#include "combat/action_context.h"

#include "breeds/part_types.h"
#include "combat/engine_math.h"

namespace kv {

void ReportOutOfFight(ActionContext& context, int breeder, int hand) {
  // Hands are numbered 1 and 2, so 3 - hand is the other one; no other value of hand is valid.
  const int partner_hand = 3 - hand;
  const KibbixRecord& partner = context.Live(breeder, partner_hand);
  const bool can_fight =
      partner.ConditionFlags[kUnconscious] != kTrue && partner.InMatch != 0 &&
      partner.BodyTable[part::kBody].Damage != partner.BodyTable[part::kBody].Capacity &&
      context.FellThisTurn[breeder][partner_hand] <= 0;
  if (can_fight) return;
  AddToPage(context.M, kFinalStatesPage,
            context.Breeder(breeder).Name + " is out of the fight!" + kSentenceBreak);
}

void FighterFell(ActionContext& context, int breeder, int hand, std::int16_t how) {
  context.FellThisTurn[breeder][hand] = how;
  ReportOutOfFight(context, breeder, hand);
}

}  // namespace kv
