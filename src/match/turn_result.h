#pragma once

#include "combat/turn_record.h"
#include "match/match_context.h"
#include "model/model_state.h"
#include "records/kibbix_record.h"

namespace kv {

// Writes the turn record of the context's choice into the breeder records:
// the target side (single target, or every fighter of an area action), then
// the actor, its move and talent progress included. Also what the engine
// leaves to the match for an area action: each fighter's bleeding, its
// disobedience and its barding wear. Bleeding, Poison and Burning stop at
// 0 and at 32767.
void ApplyTurnResult(MatchContext& context, const TurnRecord& result);

// Whether a flying actor comes down after the action: a contact action that
// strikes an area, or one that reaches a target on the ground; a recovery;
// burrowing, tucking up or withdrawing.
bool ActionLandsFlyer(const TurnRecord& result, const KibbixRecord& target);

// The move and talent progress of a successful move slot action: training
// points on the slot, a percent of skill or a talent level when enough,
// the breeder's completion flag at 100.
void ApplyProgress(BreederSlots& slots, int breeder, int hand, int action, int aimed_part,
                   const TurnRecord& result, Dice& dice);

// e / 100 x (100 - i) / 100 x 20 x r, rounded up: the slot's effectiveness,
// the impairment of its move's skill and the breed's rating in it.
int EffectiveSkillRating(const KibbixRecord& kibbix, int slot);

// The star shield, flame shield and force field go; the other counters stay.
void ClearCombatCounters(KibbixRecord& kibbix);

}  // namespace kv
