/*
 * Decides whether the attacker can make out her target and whether she slips on its excretions.
 * Perceive rolls against a blend of sight and the other senses, and a miss marks the action as
 * reaching nothing. Slip gives a contact attacker on the ground a balance roll before she falls,
 * and a fall fails the move. Both return kGoOn on every path, so their outcome travels only in the
 * turn record.
 */
#include <string>

#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/falls.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "util/list_text.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr std::string_view kPerceptionStep = "perception";
constexpr int kWhole = 100;
constexpr int kHidingCamouflageFactor = 3;
constexpr int kHighestSlipChance = 99;

int TargetVisibility(const ActionContext& c) {
  if (IsTrue(c.T, kInvisible)) return 0;
  const int camouflage = c.TD.Camouflage;
  // Camouflage 30 leaves a target 70 percent visible, or 10 percent while it hides.
  return kWhole - (IsTrue(c.T, kHiding) ? camouflage * kHidingCamouflageFactor : camouflage);
}

int Perception(const ActionContext& c) {
  // Blindness replaces the measured impairment with a full loss, leaving only the other senses to
  // perceive with.
  const int sight_loss = HasCondition(c.A, kBlind) ? kWhole : VisionImpairment(c.A, c.AD);
  const int sight = Round16At((kWhole - sight_loss) * TargetVisibility(c) / 100.0, kPerceptionStep);
  const int senses = kWhole - SensesImpairment(c.A, c.AD);
  const double w = c.AD.SenseWeight;
  // A SenseWeight of 40 with sight 50 and senses 90 gives 30 + 36 = 66; being prepared lifts that
  // to 72.6, rounded up to 73.
  int p = Round16At((kWhole - w) / 100.0 * sight + w / 100.0 * senses, kPerceptionStep);
  if (IsTrue(c.A, kPrepared)) p = Round16At(RoundUpTo(p * 1.1, 1), kPerceptionStep);
  return p;
}

// The hindrances that exist, whether or not they decided the roll.
std::string Hindrances(const ActionContext& c) {
  std::string w;
  // Only one impairment is named: impaired vision is mentioned just when the senses as a whole are
  // unimpaired.
  if (SensesImpairment(c.A, c.AD) > 0) {
    w = "her impaired senses, ";
  } else if (VisionImpairment(c.A, c.AD) > 0) {
    w = "her impaired vision, ";
  }
  if (IsTrue(c.T, kInvisible)) {
    w += c.T.Name + "'s invisibility, ";
  } else if (c.TD.Camouflage > 0) {
    w += c.T.Name + "'s camouflage, ";
  }
  JoinWithAnd(w);
  return w.empty() ? w : "Hindered by " + w + ", ";
}

}  // namespace

NextPhase Perceive(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind == kMindMove || IsSet(m.MoveFailed)) return NextPhase::kGoOn;
  // A perception of 66 succeeds on rolls 1 to 66, and 0 or less cannot succeed.
  if (c.dice.RollDice(100, 1) <= Perception(c)) return NextPhase::kGoOn;
  MarkNothingReached(m);
  AddToPage(m, kAttemptPage,
            Sentence(Hindrances(c) + c.A.Name + " is unable to focus on her target!"));
  return NextPhase::kGoOn;
}

NextPhase Slip(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind != kContactMove || c.A.ConditionFlags[kFlying] != 0 || CanFlyNow(c.A, c.AD) ||
      IsSet(m.MoveFailed) || c.AD.NeverFalls) {
    return NextPhase::kGoOn;
  }
  const int chance =
      Clamp(c.TD.SlipChance + c.T.ConditionCounters[kSlipperyCounter], 0, kHighestSlipChance);
  // A target without excretions gives nothing to slip on, even to an
  // attack whose roll is 0.
  const int roll = SkillRoll(c.dice, c.X, 100);
  if (chance <= 0 || chance < roll) return NextPhase::kGoOn;
  if (BalanceRoll(c.A, c.AD, false, c.dice)) {
    AddToPage(m, kAttemptPage,
              Sentence(c.A.Name + " almost slips on " + c.T.Name +
                       "'s excretions, but manages to keep her balance!"));
    return NextPhase::kGoOn;
  }
  // The flag makes the fall count as a failed action elsewhere too: BreakHolds, for one, does not
  // report the attacker's own hold as released on a failed move.
  m.MoveFailed = kTrue;
  m.TargetEffect = "NONE";
  m.HitSounds = "none";
  AddToPage(m, kAttemptPage,
            Sentence(c.A.Name + " slips and falls on " + c.T.Name + "'s excretions!"));
  ApplyOwnFallDamage(m, c.A, c.AD, kAttemptPage, c.dice);
  return NextPhase::kGoOn;
}

}  // namespace kv
