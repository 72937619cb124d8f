#pragma once

#include "combat/action_context.h"

namespace kv {

// Where an action goes after a single-target phase.
enum class NextPhase {
  kGoOn,            // the next phase in order
  kContactEffects,  // straight to the contact effects on the attacker
  kAfterAction,     // straight to the closing phases
};

// The phases of one action, in the order ResolveMove runs them.
void SetUpAction(ActionContext& context);          // 1
void WriteIntro(ActionContext& context);           // 2
void SetSuccessThreshold(ActionContext& context);  // 3
// 4: true when the move is not resolved against its target alone (area,
// recovery and self moves), which then go on with the closing phases.
bool BranchOnMoveKind(ActionContext& context);

// The phases of the blow and its consequences, and the area moves:
//   the blow:          Perceive (5) to ForceFieldAndWeapons (11) and
//                      DefendAndPenetrate (12, first half);
//   consequences:      DamageToTarget (the rest of 12), HoldsAndMind (13),
//                      ContactEffects (14), BreakHolds (16);
//   area moves:        ResolveAreaHits, called from the move branch: for
//                      each victim its defences and damage, the contact
//                      effects, knock-downs, falls and deaths, then its
//                      mind, venom and fire.
NextPhase Perceive(ActionContext& context);
NextPhase Slip(ActionContext& context);
NextPhase DodgeAndParry(ActionContext& context);
NextPhase Strike(ActionContext& context);
NextPhase Swallow(ActionContext& context);
NextPhase TallyStrikes(ActionContext& context);
NextPhase ForceFieldAndWeapons(ActionContext& context);
// 12, first half: T's armour and natural defences, penetration and follow-on
// hits, and the discharge of the attacker's charge.
NextPhase DefendAndPenetrate(ActionContext& context);
void ResolveAreaHits(ActionContext& context);

// What the blows did to the target after its defences (the rest of 12; a
// killed target goes on with the contact effects), holds and the target's
// mind (13), the contact effects on the attacker (14) and the holds broken
// at the close (16).
NextPhase DamageToTarget(ActionContext& context);
NextPhase HoldsAndMind(ActionContext& context);
void ContactEffects(ActionContext& context);
void BreakHolds(ActionContext& context);

void SettleFailureAndWounds(ActionContext& context);  // 15, first half
void AttackerUpkeep(ActionContext& context);          // 15, second half
void FinishReport(ActionContext& context);            // 17

}  // namespace kv
