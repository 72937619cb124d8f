/*
 * Drives one action from request to finished record. The inputs are checked, a context is built
 * around the slots, dice and request, and the phases then pass that context along, each reading
 * what earlier ones left in it. A move kind may handle itself in BranchOnMoveKind; otherwise the
 * single-target table runs. The closing phases run in either case.
 */
#include "combat/resolve_move.h"

#include <array>
#include <string>

#include "combat/engine_phases.h"
#include "util/game_error.h"

namespace kv {

namespace {

constexpr int kHighestCode = 16;

// Both bounds are allowed values; the message names the input, its value and the range.
void CheckRange(int value, int lowest, int highest, const std::string& what) {
  if (value < lowest || value > highest) {
    throw GameError(Failure::OutOfRange, what + " " + std::to_string(value) + " outside " +
                                             std::to_string(lowest) + " to " +
                                             std::to_string(highest));
  }
}

void CheckInputs(const ActionRequest& q, const BreederSlots& slots) {
  CheckRange(q.attacker_breeder, 1, kBreederSlotCount, "attacker breeder slot");
  CheckRange(q.target_breeder, 1, kBreederSlotCount, "target breeder slot");
  CheckRange(q.attacker_hand, 1, kHandCount, "attacker hand");
  CheckRange(q.target_hand, 1, kHandCount, "target hand");
  CheckRange(q.aimed_at, 0, kBodyPartTypeCount, "aimed part");
  // Every fighter in every slot is checked, not just the two in the action, since a hold may
  // involve others.
  for (const ViduzirRecord& breeder : slots) {
    for (const KibbixRecord& kibbix : breeder.Kibbix) {
      CheckRange(kibbix.GripTarget, 0, kHighestCode, "GripTarget of " + kibbix.Name);
    }
  }
}

using SingleTargetPhase = NextPhase (*)(ActionContext&);

// Phases 5 to 13 of a single-target action, in order; the contact effects
// (14) follow unless a phase sends the action straight to its close.
constexpr std::array<SingleTargetPhase, 10> kSingleTargetPhases = {
    Perceive,              // 5
    Slip,                  // 6
    DodgeAndParry,         // 7
    Strike,                // 8
    Swallow,               // 9: goes on with the contact effects
    TallyStrikes,          // 10
    ForceFieldAndWeapons,  // 11
    DefendAndPenetrate,    // 12: armour, penetration and the discharge
    DamageToTarget,        // 12: the damage report on; a killed target goes on to 14
    HoldsAndMind,          // 13
};

// Reaching the end of the table and kContactEffects both lead to ContactEffects; kAfterAction
// skips it. A Strike that hits nothing, for instance, ends here, and ResolveMove still settles
// wounds, upkeep and holds.
void RunSingleTargetPhases(ActionContext& context) {
  for (const SingleTargetPhase phase : kSingleTargetPhases) {
    const NextPhase next = phase(context);
    if (next == NextPhase::kAfterAction) return;
    if (next == NextPhase::kContactEffects) break;
  }
  ContactEffects(context);
}

}  // namespace

TurnRecord ResolveMove(const ActionRequest& action, const BreederSlots& slots, Dice& dice,
                       const std::function<void(const ActionContext&)>& observe) {
  // Comes before the context is built, so no phase meets a slot or hand number out of range.
  CheckInputs(action, slots);
  ActionContext context(slots, dice, action);
  SetUpAction(context);                                            // 1
  WriteIntro(context);                                             // 2
  SetSuccessThreshold(context);                                    // 3
  // True from BranchOnMoveKind means the single-target phases must not run.
  if (!BranchOnMoveKind(context)) RunSingleTargetPhases(context);  // 4, then 5..14
  SettleFailureAndWounds(context);                                 // 15
  AttackerUpkeep(context);                                         // 15
  BreakHolds(context);                                             // 16
  FinishReport(context);                                           // 17
  // Called after the report is finished, so the observer sees the same record that is returned.
  if (observe) observe(context);
  return context.M;
}

TurnRecord ResolveMove(const ActionRequest& action, const BreederSlots& slots, Dice& dice) {
  // The null pointer makes an empty std::function, which tests false and is not called.
  return ResolveMove(action, slots, dice, nullptr);
}

}  // namespace kv
