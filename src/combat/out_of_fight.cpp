#include "combat/action_context.h"

#include "combat/engine_math.h"

namespace kv {

void ReportOutOfFight(ActionContext& context, int breeder, int hand) {
  const int partner_hand = 3 - hand;
  const KibbixRecord& partner = context.Live(breeder, partner_hand);
  const bool can_fight = partner.ConditionFlags[kUnconscious] != kTrue && partner.InMatch != 0 &&
                         partner.BodyTable[1].Damage != partner.BodyTable[1].Capacity &&
                         context.FellThisTurn[static_cast<std::size_t>(breeder)]
                                             [static_cast<std::size_t>(partner_hand)] <= 0;
  if (can_fight) return;
  AddToPage(context.M, 4, context.Breeder(breeder).Name + " is out of the fight!" + kSentenceBreak);
}

}  // namespace kv
