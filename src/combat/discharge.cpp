/*
 * Releases the attacker's electric charge into the target of a contact move, unless all of it was
 * blocked. The shock and any nerve damage become HitList entries, which the damage report later
 * sums, and a last roll decides the stun.
 */
#include <string>

#include "breeds/part_types.h"
#include "combat/blow_steps.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "combat/falls.h"
#include "util/number_text.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr std::string_view kDischargeStep = "electric discharge";

int DischargeDamage(const ActionContext& c) {
  return ChargeDamage(c.A.ConditionCounters[kElectricallyCharged], c.T.Barding > 0, c.TD.Slippery,
                      kDischargeStep);
}

}  // namespace

void ElectricDischarge(ActionContext& c) {
  TurnRecord& m = c.M;
  if (c.A.ConditionCounters[kElectricallyCharged] <= 0 || m.Kind != kContactMove || c.AllBlocked)
    return;
  m.AttackerChargeSpent = kTrue;
  int shock = DischargeDamage(c);
  HitEntry whole;
  whole.Damage = static_cast<std::int16_t>(shock);
  AddHit(m, whole);
  if (c.dice.RollDice(c.T.EnduranceBase, 1) <= shock) {
    // Rounded up to a whole point: a shock of 11 adds 7.
    const int nerves = Round16At(RoundUpTo(shock * kCoveredShare, 1), kDischargeStep);
    HitEntry entry;
    entry.PartType = part::kNervousSystem;
    entry.Damage = static_cast<std::int16_t>(nerves);
    AddHit(m, entry);
    // The raised sum is used for the stun roll too, so after nerve damage the limit here is 18
    // instead of 11.
    shock = Round16At(shock + nerves, kDischargeStep);
  }
  m.EffectSounds += "|thunder";
  AddToPage(m, kHitsPage,
            Sentence(c.A.Name + " shocks " + c.T.Name + " for " + NumberText(shock) + " damage!"));
  // The roll comes first in the test, so it is drawn even for a target already stunned.
  if (c.dice.RollDice(c.T.EnduranceBase, 1) > shock || IsSet(m.TargetStunned)) return;
  m.TargetStunned = kTrue;
  // A stun of a move that did not fail is told by the later stun step.
  if (m.MoveFailed != kTrue) return;
  AddToPage(m, kConsequencesPage, Sentence(c.T.Name + " is stunned!"));
  // Skipped for a target already falling, so this step adds no second fall.
  if (!IsSet(m.TargetFalls)) ApplyFallDamage(m, c.T, c.TD, kConsequencesPage, c.dice);
}

}  // namespace kv
