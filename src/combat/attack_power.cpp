/*
 * Turns the count of landed strikes into damage, knock force and stamina loss. TallyStrikes first
 * works out the attacker's side of c.Multiplier, then lets TargetState raise or lower it, and at
 * last StrikePowers applies it to each hit entry, so these steps cannot change places. The attempt
 * page is written along the way, and the order of the calls is also the order of its sentences.
 */
#include <string>

#include "breeds/skill_ids.h"
#include "breeds/strike_rules.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/move_numbers.h"
#include "model/rules/skill_impairment.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kAttackPowerStep = "attack power";
constexpr double kStep01 = 0.1;

// Every change to the multiplier is worked out in double precision and kept
// in single precision.
float Multiplier(const ActionContext& c) {
  const TurnRecord& m = c.M;
  // Grows with X: 50 gives 0.9 + 0.1 = 1.0 and 100 gives 1.1, before the bonuses.
  float f = static_cast<float>(static_cast<double>(0.9F) + c.X / 100.0 * 0.2);
  if (c.Skill == kClawSkill || c.Skill == kDoubleClawSkill) {
    // The first strike is the base, so a StrikeCount of 3 adds 0.2.
    Raise(f, (StrikeCount(c.A, c.Skill) - 1) * kStep01);
  }
  if (IsSet(m.TailBlow)) {
    if (c.AD.TailKind == kClawedTail) Raise(f, c.AD.TailClaws * kStep01);
    if (c.AD.TailKind == kClubTail) Raise(f, c.AD.SkillRating[kClubSkill] * kStep01);
  }
  if (IsSet(m.KickBlow)) Raise(f, c.AD.SkillRating[kHoofSkill] * kStep01);
  if (IsSet(m.HornBlow)) Raise(f, c.AD.SkillRating[kHornSkill] * kStep01);
  Raise(f, AttackerTalent(c, "FEROCITY") * 0.001);
  if (IsTrue(c.A, kPrepared)) Raise(f, kStep01);
  return f;
}

bool StrikesFromAbove(const ActionContext& c) {
  // Flying against a target whose flag is 0 is enough; failing that, the attacker must be able to
  // fly now while the target is not.
  return (IsTrue(c.A, kFlying) && c.T.ConditionFlags[kFlying] == 0) ||
         (CanFlyNow(c.A, c.AD) && !CanFlyNow(c.T, c.TD));
}

void AttackSentence(ActionContext& c) {
  TurnRecord& m = c.M;
  const bool prepared = HasCondition(c.A, kPrepared);
  const bool plain_blow =
      m.Kind == kContactMove && !IsSet(m.MakesGrip) && !IsSet(m.Friendly) && !IsSet(m.WholeBody);
  // One sentence at most is written, so a prepared attack from above puts the preparation into its
  // own wording.
  if (plain_blow && StrikesFromAbove(c)) {
    AddToPage(m, kAttemptPage,
              Sentence(std::string("A ") + (prepared ? "well-prepared" : "powerful") +
                       " attack from above!"));
  } else if (prepared) {
    AddToPage(
        m, 1,
        Sentence(IsSet(m.Friendly) ? "The move is well-prepared!" : "A well-prepared attack!"));
  }
}

// The target's state adds to or takes from the multiplier, with the
// sentence that tells it.
void TargetState(ActionContext& c) {
  TurnRecord& m = c.M;
  if (MoveWeightTotal(c.Definition) <= 0 || IsSet(m.Friendly)) return;
  const ActionRequest& q = c.request;
  std::string w;
  if (IsTrue(c.T, kProne) && m.Kind != kMindMove && !IsSet(m.Hefts) &&
      !IsSet(m.NeedsDownedTarget)) {
    Raise(c.Multiplier, kStep01);
    w = "prone, ";
  }
  // FindPinner may name the attacker itself, whose own hold on the target earns no bonus.
  const int pinner = FindPinner(c.slots, q.target_breeder, q.target_hand);
  if (pinner > 0 && pinner != CombatantCode(q.attacker_breeder, q.attacker_hand) &&
      m.Kind != kMindMove && !IsSet(m.Hefts) && !IsSet(m.MakesGrip)) {
    Raise(c.Multiplier, kStep01);
    w += "pinned, ";
  }
  const int held = c.T.GripTarget;
  if (held > 0) {
    Raise(c.Multiplier, kStep01);
    AddToList(w,
              "concentrating on attacking " + c.Live(BreederOfCode(held), HandOfCode(held)).Name);
  }
  JoinWithAnd(w);
  // The sentence is left open here. The branches below close it to suit tucked and prepared; when
  // w is empty, the prepared branch starts its own.
  if (!w.empty()) AddToPage(m, kAttemptPage, c.T.Name + " is hit while " + w);
  const bool tucked = HasCondition(c.T, kTuckedUp);
  // Lowers the multiplier even when no text tells of it, as when w is empty and the target is not
  // prepared.
  if (tucked) Raise(c.Multiplier, -kStep01);
  if (IsTrue(c.T, kPrepared)) {
    Raise(c.Multiplier, -kStep01);
    const std::string u = tucked ? "tucked up and " : "";
    const std::string lead = w.empty() ? c.T.Name + " is " : ", but is ";
    AddToPage(m, kAttemptPage, Sentence(lead + u + "prepared for the attack..."));
  } else if (!w.empty()) {
    AddToPage(m, kAttemptPage, Sentence(tucked ? ", but tucked up!" : "!"));
  }
}

// Each strike has the share (n - k + 1) / n of the one before it.
int Share(int value, int n, int k) {
  // The value passed in is the result for the strike before, so the shares compound: with n 3, 90
  // stays 90, then 90 * 2 / 3 = 60, then 60 / 3 = 20.
  return Round16At(1.0 / n * (n - k + 1) * value, kAttackPowerStep);
}

void StrikePowers(ActionContext& c) {
  TurnRecord& m = c.M;
  const int pa = StatPower(m.AttackerWeights, c.A, c.AD, c.Skill, Impairment::kApplied);
  int p = pa + StatPower(m.TargetWeights, c.T, c.TD, c.Skill, Impairment::kIgnored);
  int k = pa + StatPower(m.KnockWeights, c.A, c.AD, c.Skill, Impairment::kApplied);
  int d = Round16At(c.T.StaminaBase / 5.0 * m.StaminaDrain, kAttackPowerStep);
  const float f = c.Multiplier;
  const int n = m.HitCount;
  for (int strike = 1; strike <= n; ++strike) {
    // These three are carried on without the multiplier, which goes into the stored results alone;
    // otherwise it would compound from strike to strike.
    p = Share(p, n, strike);
    k = Share(k, n, strike);
    d = Share(d, n, strike);
    HitEntry& e = m.HitList[strike];
    e.StrikePower = static_cast<std::int16_t>(p);
    e.Damage = Round16At(static_cast<float>(p) * f, kAttackPowerStep);
    // Assigned rather than summed, so the last strike's force and stamina loss are what remains
    // after the loop.
    m.KnockForce = Round16At(static_cast<float>(k) * f, kAttackPowerStep);
    m.TargetStaminaLoss = Round16At(static_cast<float>(d) * f, kAttackPowerStep);
  }
  m.KnockForce =
      Round16At(m.KnockForce / 100.0 * (100 + AttackerTalent(c, "FORCE")), kAttackPowerStep);
}

}  // namespace

NextPhase TallyStrikes(ActionContext& c) {
  TurnRecord& m = c.M;
  m.StrikesLanded = m.HitCount;
  if (m.Strikes > 1) {
    AddToPage(m, kAttemptPage,
              Sentence(NumberText(m.StrikesLanded) + " hit" + (m.HitCount > 1 ? "s" : "") + "!"));
  }
  if (IsSet(m.AttackerFalls)) AddToPage(m, kAttemptPage, Sentence(c.A.Name + " hits the dirt!"));
  c.Multiplier = Multiplier(c);
  AttackSentence(c);
  TargetState(c);
  StrikePowers(c);
  return NextPhase::kGoOn;
}

}  // namespace kv
