/*
 * Turns the damage gathered for the target into wounds, reports and falls. The order carries
 * meaning: DestroyedParts records whether she was killed, and OutOfTheFight relies on that to
 * avoid a second fall. Bleeding and poison are withdrawn at the end if armour took every hit.
 */
#include <string>

#include "breeds/part_types.h"
#include "combat/consequence_steps.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/body_part_words.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kTargetWoundsStep = "target's wounds";
constexpr int kHumiliationDie = 10000;

// Replaces AbsorbedDamage with the share that recoils and joins ArmourList in place, so a second
// call would shrink the damage again. Moves without contact or without a recoiling part leave both
// alone.
void ArmourRecoil(ActionContext& c) {
  const int p = RecoilingPart(c.Skill);
  if (c.M.Kind != kContactMove || p == 0 || c.AbsorbedCount <= 0) return;
  c.AbsorbedDamage = Round16At(Ceiling(c.AbsorbedDamage * kRecoilShare), kTargetWoundsStep);
  JoinWithAnd(c.ArmourList);
  Say(c, kHitsPage,
      c.A.Name + " injures her " + PartNoun(c.AD, p) + " on " + c.T.Name + "'s " + c.ArmourList +
          " for " + NumberText(c.AbsorbedDamage) + " damage!");
  AddChecked(c.M.AttackerPartDamage[p], c.AbsorbedDamage, kTargetWoundsStep);
}

void BardingReport(ActionContext& c) {
  if (c.M.TargetBardingDamage <= 0) return;
  Say(c, kFinalStatesPage,
      c.T.Name + "'s armour is hit for " + NumberText(c.M.TargetBardingDamage) + " damage!");
}

void Fell(ActionContext& c, std::int16_t how) {
  FighterFell(c, c.request.target_breeder, c.request.target_hand, how);
}

void DestroyedParts(ActionContext& c) {
  TurnRecord& m = c.M;
  c.TargetKilled = false;
  for (int p = 1; p <= kBodyPartTypeCount; ++p) {
    const BodyPart& part = c.T.BodyTable[p];
    // Only parts destroyed by this action pass: with capacity 10 and old damage 6, new damage of 4
    // destroys the part and 3 does not. One at capacity before is not reported again.
    if (part.Damage >= part.Capacity || part.Damage + DamageThisAction(m, p) < part.Capacity) {
      continue;
    }
    m.CrowdCheers = kTrue;
    const bool single = c.TD.SinglePart[p];
    // Left without a sentence break because one of the endings below completes it.
    AddToPage(m, kConsequencesPage,
              c.T.Name + "'s " + PartNoun(c.TD, p) + (single ? " is " : " are ") +
                  std::string(WoundWord(p)));
    if (IsVitalPart(p)) {
      Say(c, kConsequencesPage, ", killing her!");
      Say(c, kFinalStatesPage, c.T.Name + " is dead!");
      m.TargetFalls = kTrue;
      Fell(c, kFellDead);
      c.TargetKilled = true;
      // Death ends the search, so parts with higher numbers go unreported.
      return;
    }
    if (p == part::kEye) {
      Say(c, kConsequencesPage, ", blinding her!");
      // Lets the later blinding steps see that the sight is already gone.
      c.EyeLost = true;
    } else {
      Say(c, kConsequencesPage, "!");
    }
  }
}

void Humiliation(ActionContext& c) {
  TurnRecord& m = c.M;
  const int talent = EffectiveTalentLevel(c.A, c.AD, c.request.slot, "HUMILIATION");
  // A talent of 200 succeeds on rolls up to 200 of 10000, or 2 in 100. Humiliation already in the
  // record is reported even when this roll fails.
  if (c.dice.RollDice(kHumiliationDie, 1) <= talent)
    AddChecked(m.Humiliation, 1, kTargetWoundsStep);
  if (m.Humiliation <= 0) return;
  m.CrowdCheers = kTrue;
  Say(c, kConsequencesPage, c.Breeder(c.request.target_breeder).Name + " is humiliated!");
}

void OutOfTheFight(ActionContext& c) {
  // A target already unconscious or just killed has no further fall to report.
  if (HasCondition(c.T, kUnconscious) || c.TargetKilled ||
      c.T.Endurance - c.M.TargetEnduranceLoss > 0) {
    return;
  }
  Say(c, kFinalStatesPage, c.T.Name + " is out of the fight!");
  c.M.CrowdCheers = kTrue;
  Fell(c, kFellOut);
}

}  // namespace

void SettleTargetWounds(ActionContext& c) {
  ArmourRecoil(c);
  BardingReport(c);
  DestroyedParts(c);
  Humiliation(c);
  OutOfTheFight(c);
  // With 3 hits and 3 absorbed nothing got through; with 2 absorbed both effects stay.
  if (c.AbsorbedCount >= c.M.HitCount) {
    c.M.CausesBleeding = kFalse;
    c.M.Poisons = kFalse;
  }
}

}  // namespace kv
