/*
 * Computes the number a slot move's roll may not exceed, then settles an untargeted move by its
 * kind. BranchOnMoveKind compares its roll with the threshold that SetSuccessThreshold left in the
 * context, so the threshold must be set first. It returns true for an untargeted action even when
 * no branch applied.
 */
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/recovery_action.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr std::string_view kMoveBranchStep = "success threshold";
constexpr int kPreparedBonus = 5;
constexpr int kHighestThreshold = 99;

}  // namespace

void SetSuccessThreshold(ActionContext& c) {
  if (!c.IsSlotMove()) return;
  // 0.69 as 69 / 100 in double precision: X = 50 gives 64.5, which rounds to 64.
  const int threshold = Round32At(69.0 / 100.0 * c.X + 30, kMoveBranchStep);
  const int bonus = HasCondition(c.A, kPrepared) ? kPreparedBonus : 0;
  // With X = 50 the prepared bonus gives 64 + 5 = 69; the cap of 99 lets a roll of 100 fail
  // however high X is.
  c.Threshold = Round32At(Clamp(threshold + bonus, 0, kHighestThreshold), kMoveBranchStep);
}

bool BranchOnMoveKind(ActionContext& c) {
  TurnRecord& m = c.M;
  if (!IsSet(m.Untargeted)) return false;
  if (m.AreaEffect == kTrue) {
    if (!IsSet(m.MoveFailed)) ResolveAreaHits(c);
  } else if (m.Kind == kRecoveryMove) {
    const FighterView attacker{c.A, c.AD, c.request.attacker_breeder, c.request.attacker_hand};
    ResolveRecovery(m, attacker, c.request.zone, c.slots, c.dice);
  } else if (c.IsSlotMove() && !IsSet(m.CannotFail)) {
    if (c.dice.RollDice(100, 1) > c.Threshold) {
      AddToPage(m, kAttemptPage, std::string("The move fails!") + kSentenceBreak);
      m.MoveFailed = kTrue;
    }
  }
  return true;
}

}  // namespace kv
