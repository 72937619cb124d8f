/*
 * Decides whether the action stuns, ensnares, topples or puts the target to sleep, and applies the
 * harm of the fall. TargetFalls in the turn record ties the steps together: the early ones only
 * set or clear it, one fall is then applied for them, and the knock-down step does nothing once it
 * is set. A fall can use up Endurance, so the knock-out test is repeated between the steps, yet it
 * reports at most once in a run.
 */
#include <string>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/body_tests.h"
#include "combat/consequence_steps.h"
#include "combat/engine_math.h"
#include "combat/falls.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "util/list_text.h"

namespace kv {

namespace {

constexpr int kStunWeight = 3;

bool Airborne(const ActionContext& c) {
  return IsTrue(c.T, kFlying) || CanFlyNow(c.T, c.TD);
}

void TargetFalls(ActionContext& c, int page) {
  ApplyFallDamage(c.M, c.T, c.TD, page, c.dice);
}

// The Endurance used up by the action knocks the target out, once.
class KnockOut {
 public:
  void Check(ActionContext& c, int page) {
    if (done_ || HasCondition(c.T, kUnconscious) || c.M.TargetEnduranceLoss < c.T.Endurance) {
      return;
    }
    done_ = true;
    Say(c, page, c.T.Name + " is knocked out!");
    // A target already brought down in this action does not hit the ground again for being knocked
    // out.
    if (!IsSet(c.M.TargetFalls)) TargetFalls(c, page);
  }

 private:
  bool done_ = false;
};

void SlipOutOfGrasp(ActionContext& c) {
  TurnRecord& m = c.M;
  if (!IsSet(m.Hefts) || m.Kind != kContactMove) return;
  // Both rolls are made even for a target that is not slippery, so the dice sequence is the same
  // either way. On a tie the grasp holds.
  const int a = c.dice.RollDice(EffectiveAgility(c.A, c.AD, true), 1);
  const int t = c.dice.RollDice(EffectiveAgility(c.T, c.TD, true), 1);
  if (!(IsCoated(c.T) || c.TD.Slippery) || a >= t) return;
  Say(c, kAttemptPage, c.T.Name + " proves too slippery for " + c.A.Name + " to grasp!");
  m.TargetEffect = "NONE";
  m.HitSounds = "grip";
  // With the force at 0, later rolls against it fail from 1 upwards. Clearing TargetFalls stops
  // the fall that KnockDowns would apply next.
  m.KnockForce = 0;
  m.TargetFalls = kFalse;
}

void StunByBlows(ActionContext& c) {
  TurnRecord& m = c.M;
  if (HasCondition(c.T, kStunned)) return;
  const int e = c.dice.RollDice(c.T.EnduranceBase, 1);
  const int r = c.dice.RollDice(100, 1);
  const bool electric = c.Skill == kElectropsionicSkill || c.Skill == kBioelectricSkill;
  // A percent chance: 2 strikes, a StunFactor of 5 and c.X at 100 give 3 * 2 * 5 = 30.
  const double chance =
      static_cast<double>(kStunWeight) * m.StrikesLanded * m.StunFactor * c.X / 100.0;
  // One of three reasons is enough: a stun already in the record, an electric skill whose roll is
  // within the Endurance lost, or the percent roll.
  if (!IsSet(m.TargetStunned) && !(electric && e <= m.TargetEnduranceLoss) && !(r <= chance)) {
    return;
  }
  m.TargetStunned = kTrue;
  // Only the flag is set; KnockDowns applies the fall after Ensnare, so a target both stunned and
  // ensnared falls once.
  m.TargetFalls = kTrue;
  Say(c, kHitsPage,
      c.T.Name + " is stunned" + (IsTrue(c.T, kFlying) ? ", and falls out of the sky" : "") + "!");
}

void Ensnare(ActionContext& c) {
  TurnRecord& m = c.M;
  if (HasCondition(c.T, kEnsnared) || m.Ensnares != kTrue) return;
  std::string text = c.T.Name + " is ensnared";
  if (Airborne(c) && !IsSet(m.TargetStunned)) {
    text += " and falls out of the sky";
    m.TargetFalls = kTrue;
  }
  Say(c, kHitsPage, text + "!");
}

bool WingsGiveWay(ActionContext& c) {
  const BreedDetails& plain = BreedRecord(c.T.Breed);  // looked up once: the loop is hot
  for (int p = 1; p <= kBodyPartTypeCount; ++p) {
    if (!SkillNeedsPart(plain, c.T.Breed, p, kFlightSkill)) continue;
    const BodyPart& part = c.T.BodyTable[p];
    // Old and new damage count together: capacity 40 with 10 before and 6 now gives way on rolls
    // of 1 to 16.
    if (c.dice.RollDice(part.Capacity, 1) <= part.Damage + DamageThisAction(c.M, p)) return true;
  }
  return false;
}

void KnockOutOfTheSky(ActionContext& c) {
  // Both tests are made before either is used, so wings that give way do not skip the force roll.
  const bool wings = WingsGiveWay(c);
  const bool struck = c.dice.RollDice(c.T.EnduranceBase, 1) <= c.M.KnockForce;
  if (struck || wings) {
    if (!BalanceRoll(c.T, c.TD, true, c.dice)) {
      Say(c, kHitsPage, c.T.Name + " is knocked out of the sky!");
      TargetFalls(c, kHitsPage);
    } else {
      Say(c, kHitsPage, c.T.Name + " is almost knocked out of the sky, but manages to stay aloft!");
    }
  } else if (IsSet(c.M.KnocksOver)) {
    Say(c, kHitsPage, "The move fails to knock " + c.T.Name + " out of the sky!");
  }
}

bool LegsCollapse(ActionContext& c) {
  const BreedDetails& plain = BreedRecord(c.T.Breed);  // looked up once: the loop is hot
  for (int p = 1; p <= kBodyPartTypeCount; ++p) {
    if (!SkillNeedsPart(plain, c.T.Breed, p, kWalkingSkill)) continue;
    const BodyPart& part = c.T.BodyTable[p];
    // Only a part that this action ruins counts: at capacity 40 and damage 30, 10 more brings the
    // target down, while a part already at 40 is passed over.
    if (part.Damage >= part.Capacity || part.Damage + DamageThisAction(c.M, p) < part.Capacity) {
      continue;
    }
    Say(c, kHitsPage, c.T.Name + " collapses to the ground!");
    TargetFalls(c, kHitsPage);
    return true;
  }
  return false;
}

void KnockOffItsFeet(ActionContext& c) {
  const TurnRecord& m = c.M;
  if (LegsCollapse(c) || IsSet(m.TargetFalls)) return;
  const bool may_fall = (m.Kind == kContactMove || m.Kind == kRangedMove) && !IsSet(m.MakesGrip) &&
                        !IsSet(m.Hefts) && !IsSet(m.NoKnockOver) && !c.TD.NeverFalls;
  if (!may_fall) return;
  // With an Endurance base of 200 and a force of 50 the blow gets through one time in four.
  if (c.dice.RollDice(c.T.EnduranceBase, 1) > m.KnockForce) {
    if (IsSet(m.KnocksOver)) Say(c, kHitsPage, "The move fails to knock " + c.T.Name + " over!");
    return;
  }
  // This opening has no end of its own: both outcomes of the balance roll below complete the
  // sentence.
  if (IsCoated(c.T)) AddToPage(c.M, kHitsPage, "Slipping on " + CoatingsSlippedOn(c.T) + ", ");
  if (!BalanceRoll(c.T, c.TD, false, c.dice)) {
    Say(c, kHitsPage, c.T.Name + " is knocked down by the blow!");
    TargetFalls(c, kHitsPage);
  } else {
    // the missing "to" is the game's own text
    Say(c, kHitsPage, c.T.Name + " is almost knocked down, but manages keep her balance!");
  }
}

void KnockDown(ActionContext& c) {
  if (IsSet(c.M.TargetFalls)) return;
  const bool lies_low = HasCondition(c.T, kProne) || HasCondition(c.T, kWithdrawn);
  // A target already low can be knocked down only when the move hefts it.
  if (lies_low && !IsSet(c.M.Hefts)) return;
  if (Airborne(c)) {
    KnockOutOfTheSky(c);
  } else {
    KnockOffItsFeet(c);
  }
}

void StunByNerves(ActionContext& c, KnockOut& knock_out) {
  TurnRecord& m = c.M;
  if (HasCondition(c.T, kStunned) || HasCondition(c.T, kUnconscious) ||
      c.T.Endurance <= m.TargetEnduranceLoss) {
    m.TargetStunned = kFalse;  // its report line stays
    return;
  }
  if (IsSet(m.TargetStunned)) return;
  const int d = DamageThisAction(m, part::kBrain) + DamageThisAction(m, part::kNervousSystem);
  // Damage of 20 to brain and nerves against an Endurance base of 200 stuns one time in ten.
  if (c.dice.RollDice(c.T.EnduranceBase, 1) > d) return;
  m.TargetStunned = kTrue;
  Say(c, kConsequencesPage, c.T.Name + " is stunned!");
  if (IsSet(m.TargetFalls)) return;
  TargetFalls(c, kConsequencesPage);
  // The fall just applied may have used up the rest of the Endurance.
  knock_out.Check(c, kConsequencesPage);
}

void FallAsleep(ActionContext& c) {
  TurnRecord& m = c.M;
  if (HasCondition(c.T, kAsleep) || HasCondition(c.T, kUnconscious) ||
      c.T.Endurance <= m.TargetEnduranceLoss || m.PutsToSleep != kTrue) {
    return;
  }
  Say(c, kFinalStatesPage, c.T.Name + " falls asleep!");
  m.TargetFalls = kTrue;
  // A sleeper that is not airborne gets the flag without any fall damage.
  if (Airborne(c)) TargetFalls(c, kFinalStatesPage);
}

}  // namespace

std::string CoatingsSlippedOn(const KibbixRecord& t) {
  std::string list;
  if (HasFlag(t.Flags, flag::kGreasedUp.name())) AddToList(list, "her body grease");
  if (HasFlag(t.Flags, flag::kSlobbery.name())) AddToList(list, "the slobber");
  if (HasFlag(t.Flags, flag::kGunky.name())) AddToList(list, "the gunk");
  JoinWithAnd(list);
  return list;
}

void KnockDowns(ActionContext& c) {
  KnockOut knock_out;
  SlipOutOfGrasp(c);
  StunByBlows(c);
  Ensnare(c);
  // Comes after SlipOutOfGrasp, which may cancel a fall, and before KnockDown, which leaves a
  // fallen target alone.
  if (IsSet(c.M.TargetFalls)) TargetFalls(c, kHitsPage);
  knock_out.Check(c, kHitsPage);
  KnockDown(c);
  knock_out.Check(c, kHitsPage);
  StunByNerves(c, knock_out);
  FallAsleep(c);
}

}  // namespace kv
