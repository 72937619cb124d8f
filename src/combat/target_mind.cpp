/*
 * Settles what an action does to the target's consciousness, confusion, sight and sleep. Each step
 * checks the target's state before the action together with the losses and flags gathered in the
 * record, then sets flags and writes its sentence. The steps share those flags, so an earlier one
 * can silence a later one, and their order matters.
 */
#include <string>

#include "breeds/part_types.h"
#include "combat/consequence_steps.h"
#include "combat/engine_math.h"
#include "model/rules/abilities.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"

namespace kv {

namespace {

constexpr int kDisobedienceChance = 9;

// Reaching zero is enough: Endurance 30 with a loss of 30 counts as down.
bool Down(const ActionContext& c) {
  return HasCondition(c.T, kUnconscious) || c.M.TargetEnduranceLoss >= c.T.Endurance;
}

// Governs the sentence only; TargetBlinded is set even for a target who is out.
bool ReportsBlinding(const ActionContext& c) {
  return !HasCondition(c.T, kUnconscious) && c.M.TargetEnduranceLoss < c.T.Endurance;
}

// The roll is drawn whenever the confusion sentence is written.
std::string Disobedience(ActionContext& c, const std::string& words) {
  const int r = c.dice.RollDice(100, 1);
  // A roll of 9 or less makes her disobedient, unless she already is or the computer confusion
  // condition holds.
  if (r > kDisobedienceChance || HasCondition(c.T, kComputerConfused) ||
      IsSet(c.M.TargetDisobedient)) {
    return "";
  }
  c.M.TargetDisobedient = kTrue;
  return words;
}

// Only the sentence is written here; no flag of the record changes.
void ComingTo(ActionContext& c) {
  if (IsTrue(c.T, kUnconscious) && c.M.Revives == kTrue)
    Say(c, kFinalStatesPage, c.T.Name + " comes to!");
}

void ConfusionByMove(ActionContext& c) {
  if (HasCondition(c.T, kConfused) || Down(c) || c.M.Confuses != kTrue) return;
  const std::string text = c.T.Name + " is confused";
  Say(c, kFinalStatesPage, text + Disobedience(c, " and becomes disobedient") + "!");
}

void ConfusionByBrain(ActionContext& c) {
  TurnRecord& m = c.M;
  if (HasCondition(c.T, kConfused) || Down(c)) return;
  const BodyPart& brain = c.T.BodyTable[part::kBrain];
  bool shaken = false;
  // Each brain hit is tested alone on top of the old damage: with 4 before and hits of 3 and 2,
  // the tests use 7 and 6, not 9. The loop does not stop at a success, so every brain hit draws
  // its roll.
  for (int k = 1; k <= m.HitCount; ++k) {
    const HitEntry& hit = m.HitList[k];
    if (hit.PartType != part::kBrain) continue;
    // A copy, so the target's body table stays untouched.
    std::int16_t sum = brain.Damage;
    AddChecked(sum, hit.Damage, "brain damage");
    if (sum >= c.dice.RollDice(brain.Capacity, 1)) shaken = true;
  }
  if (!shaken) return;
  m.Confuses = kTrue;
  const std::string text = "The damage to " + c.T.Name + "'s " + PartNoun(c.TD, part::kBrain) +
                           " causes her to become confused";
  Say(c, kConsequencesPage, text + Disobedience(c, " and disobedient") + "!");
}

// True when she is already blind, was blinded earlier in this action, does not depend on sight or
// has lost her eyes; neither blinding step then draws any dice.
bool SightGuarded(const ActionContext& c) {
  return HasCondition(c.T, kBlind) || IsSet(c.M.TargetBlinded) || c.TD.SenseWeight >= 100 ||
         VisionImpairment(c.T, c.TD) >= 100 || c.EyeLost;
}

void BlindingBySquirt(ActionContext& c) {
  TurnRecord& m = c.M;
  if (SightGuarded(c)) return;
  bool blinds = false;
  for (int k = 1; k <= m.HitCount; ++k) {
    const HitEntry& hit = m.HitList[k];
    // Blocked hits and hits elsewhere than the eye draw no roll, except that a whole-body move may
    // blind through any unblocked hit.
    if (c.Blocked[k]) continue;
    if (hit.PartType != part::kEye && !IsSet(m.WholeBody)) continue;
    if (c.dice.RollDice(100, 1) <= m.BlindChance) blinds = true;
  }
  if (!blinds) return;
  m.TargetBlinded = kTrue;
  if (ReportsBlinding(c)) Say(c, kFinalStatesPage, c.T.Name + " is temporarily blinded!");
}

// Unlike brain damage, the eye hits are added up and tested with one roll: 4 before and hits of 3
// and 2 make 9 against the eye's capacity.
void BlindingByEyeDamage(ActionContext& c) {
  TurnRecord& m = c.M;
  if (SightGuarded(c)) return;
  std::int16_t damage = 0;
  int hits = 0;
  for (int k = 1; k <= m.HitCount; ++k) {
    const HitEntry& hit = m.HitList[k];
    if (hit.PartType != part::kEye || c.Blocked[k]) continue;
    AddChecked(damage, hit.Damage, "eye damage");
    ++hits;
  }
  // Without fresh eye damage no roll is drawn, so old damage alone cannot blind her.
  if (damage <= 0) return;
  const BodyPart& eye = c.T.BodyTable[part::kEye];
  std::int16_t sum = eye.Damage;
  AddChecked(sum, damage, "eye damage");
  if (sum < c.dice.RollDice(eye.Capacity, 1)) return;
  m.TargetBlinded = kTrue;
  if (!ReportsBlinding(c)) return;
  Say(c, kFinalStatesPage,
      c.T.Name + " is temporarily blinded by the blow" + (hits > 1 ? "s" : "") + " to her " +
          PartNoun(c.TD, part::kEye) + "!");
}

void Waking(ActionContext& c) {
  // A sleeper knocked out by this action does not wake.
  if (!HasCondition(c.T, kAsleep) || HasCondition(c.T, kUnconscious) ||
      c.M.TargetEnduranceLoss >= c.T.Endurance) {
    return;
  }
  const KibbixRecord& live = c.Live(c.request.target_breeder, c.request.target_hand);
  const int most = MaxStamina(live, ZoneClimate(c.request.zone), false);
  if (c.dice.RollDice(most, 1) <= c.T.Stamina) return;
  c.M.TargetWakes = kTrue;
  Say(c, kFinalStatesPage, c.T.Name + " wakes up!");
}

}  // namespace

void TargetMind(ActionContext& c) {
  ComingTo(c);
  // Must precede ConfusionByBrain, which sets Confuses itself; the other way round, one confusion
  // would be reported twice.
  ConfusionByMove(c);
  ConfusionByBrain(c);
  BlindingBySquirt(c);
  BlindingByEyeDamage(c);
  Waking(c);
}

}  // namespace kv
