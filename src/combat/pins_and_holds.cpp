/*
 * Settles whether a gripping move pins its target and reports the holds that the action ends.
 * PinContest may clear MakesGrip or set TargetFalls, and BreakHolds reads both, so the contest has
 * to be run first. BreakHolds only adds sentences: fighters are read through const references, and
 * no grip is changed here.
 */
#include <string>

#include "breeds/barding.h"
#include "combat/body_tests.h"
#include "combat/consequence_steps.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/move_numbers.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/abilities.h"

namespace kv {

namespace {

constexpr std::string_view kPinsAndHoldsStep = "pin";

int GripStrength(const KibbixRecord& a, const BreedDetails& ad, int grip_kind) {
  switch (grip_kind) {
    case kGripByStrength:
      return a.Strength;
    case kGripByPower:
      return a.Power;
    case kGripByWeight: {
      const double w = BardingSpec(a.Breed, a.Barding).WeightPercent;
      // An EnduranceBase of 600 under barding of 20 percent weight gives 100 * 1.2 = 120.
      return Round16At(a.EnduranceBase / 6.0 * (1 + w / 100), kPinsAndHoldsStep);
    }
    case kGripByImpalement: {
      // the Prowess share is held in 16 bits: a Prowess beyond it is refused
      std::int16_t prowess = 0;
      // The product serves only as a range check and is not used in the result. It fits up to
      // Prowess 5461, where it is 32766.
      AddChecked(prowess, static_cast<long long>(a.Prowess) * 6, kPinsAndHoldsStep);
      return Round16At(MovingAgility(a, ad), kPinsAndHoldsStep);
    }
    default:
      return 0;
  }
}

bool Helpless(const ActionContext& c) {
  return HasCondition(c.T, kUnconscious) || HasCondition(c.T, kAsleep) ||
         c.M.TargetEnduranceLoss >= c.T.Endurance;
}

bool AlreadyHeld(const ActionContext& c) {
  // The slot must match as well: gripping the same target with another move is a new hold and has
  // to be contested.
  return c.A.GripTarget == CombatantCode(c.request.target_breeder, c.request.target_hand) &&
         c.A.GripSlot == c.request.slot;
}

// The contest itself; false when the pin is lost.
bool Contest(ActionContext& c) {
  TurnRecord& m = c.M;
  const int strength = GripStrength(c.A, c.AD, m.GripKind);
  const int tenacity = EffectiveTalentLevel(c.A, c.AD, c.request.slot, "TENACITY");
  std::int16_t effort = 0;
  AddChecked(effort, static_cast<long long>(c.X) + tenacity, kPinsAndHoldsStep);
  // A strength of 80 with X and tenacity adding up to 60 gives a hold of 48; against a target of
  // Strength 100 the pin then survives rolls 1 to 48.
  const int hold = Round16At(strength / 100.0 * effort, kPinsAndHoldsStep);
  const int speed =
      Round16At((EffectiveTalentLevel(c.A, c.AD, c.request.slot, "TENACITY") / 100.0 + 1) *
                    EffectiveAgility(c.A, c.AD, true),
                kPinsAndHoldsStep);
  if (c.dice.RollDice(c.T.Strength, 1) > hold) {
    Say(c, kConsequencesPage, c.A.Name + " fails to pin " + c.T.Name + "!");
    return false;
  }
  const int agility = EffectiveAgility(c.T, c.TD, true);
  const bool slippery = m.GripKind != kGripByPower && (IsCoated(c.T) || c.TD.Slippery);
  // Both rolls are drawn even when the target is not slippery. Drawing them only when needed would
  // shift every later roll taken from the same dice.
  const int r2 = c.dice.RollDice(agility, 1);
  const int r3 = c.dice.RollDice(speed, 1);
  if (slippery && r2 > r3) {
    Say(c, kConsequencesPage, c.T.Name + " proves too slippery for " + c.A.Name + " to pin!");
    return false;
  }
  return true;
}

const KibbixRecord& Fighter(const ActionContext& c, int code) {
  return c.Live(BreederOfCode(code), HandOfCode(code));
}

void TornFromThirdHold(ActionContext& c) {
  const TurnRecord& m = c.M;
  const int pinner = FindPinner(c.slots, c.request.target_breeder, c.request.target_hand);
  // The attacker's own hold is left out here; this is for a third fighter who has the target
  // pinned.
  if (pinner <= 0 || pinner == CombatantCode(c.request.attacker_breeder, c.request.attacker_hand)) {
    return;
  }
  if (!IsSet(m.EndsHolds) && !IsSet(m.TargetFalls) && !IsSet(m.MakesGrip)) return;
  const KibbixRecord& holder = Fighter(c, pinner);
  // a hold kept from no move slot names no move, and so no way it is torn
  if (holder.GripSlot < 1 || holder.GripSlot > kMoveSlotCount) return;
  const MoveRecord hold = GetMoveDefinition(holder.Moves[holder.GripSlot].Name);
  // The way the hold grips decides both the wording and the page the sentence goes on.
  switch (hold.GripKind) {
    case kGripByStrength:
      Say(c, kAttemptPage, c.T.Name + " is torn from " + holder.Name + "'s grip!");
      break;
    case kGripByPower:
      Say(c, kHitsPage, c.T.Name + " is torn free from " + holder.Name + "'s power!");
      break;
    case kGripByWeight:
      Say(c, kHitsPage, holder.Name + " is pushed away from " + c.T.Name + "!");
      break;
    case kGripByImpalement:
      Say(c, kAttemptPage, c.T.Name + " is torn away from " + holder.Name + "!");
      break;
    default:
      break;
  }
}

void LetGo(ActionContext& c, int held_code) {
  const KibbixRecord& held = Fighter(c, held_code);
  // A fighter who is unconscious or asleep gets no sentence about being free.
  if (HasCondition(held, kUnconscious) || HasCondition(held, kAsleep)) return;
  Say(c, kConsequencesPage, held.Name + " is free!");
}

}  // namespace

void PinContest(ActionContext& c) {
  TurnRecord& m = c.M;
  if (!IsSet(m.MakesGrip)) return;
  // If every strike was blocked there is no contact to pin with, so the grip is dropped before the
  // contest draws its dice.
  if (c.AllBlocked) {
    m.MakesGrip = kFalse;
    return;
  }
  const bool helpless = Helpless(c);
  const bool held = AlreadyHeld(c);
  // A helpless or already held target is kept without a contest, and no new pin is announced for
  // it.
  if (!helpless && !held && !Contest(c)) {
    m.MakesGrip = kFalse;
    return;
  }
  if (!helpless && !held) Say(c, kConsequencesPage, c.T.Name + " is pinned!");
  // Applies to a helpless or already held target too, since only a lost contest returns before
  // this point.
  if (!HasCondition(c.T, kProne) && IsSet(m.FellsIfStanding)) m.TargetFalls = kTrue;
}

void BreakHolds(ActionContext& c) {
  const TurnRecord& m = c.M;
  TornFromThirdHold(c);
  // Any of these effects on the target also loosens whatever hold it had on someone else.
  const bool target_lets_go = IsSet(m.TargetFalls) || IsSet(m.TargetStunned) ||
                              IsSet(m.MakesGrip) || IsSet(m.Swallows) || IsSet(m.Ensnares);
  if (c.T.GripTarget > 0 && target_lets_go) LetGo(c, c.T.GripTarget);
  const bool attacker_lets_go =
      IsSet(m.AttackerFalls) || IsSet(m.AttackerStunned) || c.AttackerKilled;
  // a failed action has already let go of the attacker's hold, and said so
  if (c.A.GripTarget > 0 && attacker_lets_go && !IsSet(m.MoveFailed)) LetGo(c, c.A.GripTarget);
}

}  // namespace kv
