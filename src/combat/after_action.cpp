/*
 * Settles what the action does to the attacker herself: the aftermath of a failed move, death by
 * self-destruction or wounds, and then the flames if she is still alive. The steps share the turn
 * record, adding damage and report text to it. Failure is handled first, so that the wound check
 * sees the record as a critical failure or a fall leaves it.
 */
#include <string>

#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/critical_failure.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/falls.h"
#include "combat/move_numbers.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/body_part_words.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kAfterActionStep = "attacker's wounds";
constexpr int kCriticalBase = 101;
constexpr int kFireResistanceSteps = 30;

void AttackerDies(ActionContext& c) {
  const int b = c.request.attacker_breeder;
  const int h = c.request.attacker_hand;
  AddToPage(c.M, kFinalStatesPage, Sentence(c.A.Name + " is dead!"));
  c.FellThisTurn[b][h] = kFellDead;
  ReportOutOfFight(c, b, h);
  // This flag keeps SettleFailureAndWounds from going on to the flames.
  c.AttackerKilled = true;
}

// Counts a part only if it was below capacity before the action. With capacity 20, damage of 15
// plus 5 now counts, while a part already at 20 does not, nor does one with capacity 0.
bool NewlyWrecked(const ActionContext& c, int type) {
  const BodyPart& part = c.A.BodyTable[type];
  return part.Damage + c.M.AttackerPartDamage[type] >= part.Capacity && part.Damage < part.Capacity;
}

void FailedAction(ActionContext& c) {
  TurnRecord& m = c.M;
  ResetTurnFields(m);
  if (IsSet(m.AttackerFalls)) AddToPage(m, kHitsPage, Sentence(c.A.Name + " hits the dirt!"));
  if (c.A.GripTarget > 0) {
    const KibbixRecord& held = c.Live(BreederOfCode(c.A.GripTarget), HandOfCode(c.A.GripTarget));
    if (!HasCondition(held, kUnconscious) && !HasCondition(held, kAsleep)) {
      AddToPage(m, kConsequencesPage, Sentence(held.Name + " is free!"));
    }
  }
  if (m.NothingHit != kTrue) return;
  const int roll = c.dice.RollDice(10000, 1);
  const int dignity = EffectiveTalentLevel(c.A, c.AD, c.request.slot, "DIGNITY");
  // DIGNITY narrows the critical range and a leap doubles it: at DIGNITY 40 a roll of 61 or less
  // out of 10000 is critical, or 122 or less after a leap.
  if (roll > (kCriticalBase - dignity) * (IsSet(m.Leaped) ? 2 : 1)) return;
  // Kept so that only a fall caused by the critical failure itself deals fall damage here.
  const bool was_down = IsSet(m.AttackerFalls);
  const FighterView attacker{c.A, c.AD, c.request.attacker_breeder, c.request.attacker_hand};
  ResolveCriticalFailure(m, attacker, c.Skill, c.MoveName, c.dice);
  if (m.AttackerFalls == kTrue && !was_down) ApplyOwnFallDamage(m, c.A, c.AD, kHitsPage, c.dice);
}

void DeathOfTheAttacker(ActionContext& c) {
  TurnRecord& m = c.M;
  c.AttackerKilled = false;
  if (m.SelfDestructs == kTrue) {
    m.AttackerLeaves = kTrue;
    AttackerDies(c);
    return;
  }
  // Parts are checked in number order and the first vital one wrecked ends the method, so wrecked
  // parts with higher numbers go unreported.
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    if (!NewlyWrecked(c, type)) continue;
    const bool single = c.AD.SinglePart[type];
    // The sentence is left open here; the text added next closes it, with or without a death.
    AddToPage(m, kConsequencesPage,
              c.A.Name + "'s " + PartName(c.AD, type) + (single ? " is " : " are ") +
                  std::string(WoundWord(type)));
    if (!IsVitalPart(type)) {
      AddToPage(m, kConsequencesPage, Sentence("!"));
      continue;
    }
    AddToPage(m, kConsequencesPage, Sentence(", killing her!"));
    m.AttackerFalls = kTrue;
    AttackerDies(c);
    return;
  }
}

void Burning(ActionContext& c) {
  TurnRecord& m = c.M;
  // Burning of 5 with a loss of 2 leaves 3 flames. Each picks its own part, and the same part can
  // burn more than once.
  const int flames = c.A.Burning - m.AttackerBurningLoss;
  if (flames <= 0) return;
  std::string parts;
  int total = 0;
  bool armour = false;
  bool resistance = false;
  for (int i = 0; i < flames; ++i) {
    const int type = PickHitPart(c.dice, c.A, c.AD, kNoAim);
    if (type == 0) continue;  // no part can burn
    const int cover = PartAttribute(c.A, c.AD, type, attribute::kBardingArmour);
    const int resist = PartAttribute(c.A, c.AD, type, attribute::kFireResistance);
    armour = armour || cover > 0;
    resistance = resistance || resist > 0;
    // Barding makes a flame worse and resistance takes off a percentage: a bare part without
    // resistance takes 1, barding of 45 makes that 3 (45 / 30 rounded up, plus 1), and resistance
    // of 100 brings it to 0.
    const int damage = Round16At(
        (Ceiling(cover / static_cast<double>(kFireResistanceSteps)) + 1) / 100 * (100 - resist),
        kAfterActionStep);
    AddChecked(m.AttackerPartDamage[type], damage, kAfterActionStep);
    AddChecked(m.AttackerEnduranceLoss, damage, kAfterActionStep);
    total += damage;
    AddToList(parts, PartName(c.AD, type));
  }
  JoinWithAnd(parts);
  std::string opening;
  if (armour) opening = "Cooking in her armour, ";
  if (armour && resistance) opening += "but protected by her fire-resistance, ";
  if (!armour && resistance) opening = "Protected by her fire-resistance, ";
  AddToPage(m, kConsequencesPage,
            Sentence(opening + c.A.Name + " suffers " + NumberText(total) + " damage to the " +
                     parts + " from the flames!"));

  // The burns are now in AttackerPartDamage, so a part can give way to blows and flames together:
  // capacity 20 is reached by earlier damage of 12, 5 from this action and 3 from burning.
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    if (!NewlyWrecked(c, type)) continue;
    const bool single = c.AD.SinglePart[type];
    AddToPage(m, kConsequencesPage,
              c.A.Name + "'s " + PartName(c.AD, type) + (single ? " is" : " are") +
                  " destroyed by the fire");
    if (!IsVitalPart(type)) {
      AddToPage(m, kConsequencesPage, Sentence("!"));
      continue;
    }
    AddToPage(m, kConsequencesPage, Sentence(", killing her!"));
    m.CrowdCheers = kTrue;
    m.AttackerFalls = kTrue;
    AttackerDies(c);
    return;
  }
}

}  // namespace

void SettleFailureAndWounds(ActionContext& c) {
  if (IsSet(c.M.MoveFailed)) FailedAction(c);
  DeathOfTheAttacker(c);
  if (!c.AttackerKilled) Burning(c);
}

}  // namespace kv
