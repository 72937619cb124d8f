/*
 * Works out what touching a victim during an area move does to both fighters. AreaContact runs
 * seven steps in a fixed order, all drawing from the same dice, so moving a step or a roll changes
 * the outcome of the rolls after it. The attacker's charge hurts the victim through the victim's
 * result entry; the other steps put damage, flames, poison or a stun on the attacker in the turn
 * record. Because one turn record serves the whole action, the attacker's losses add up from
 * victim to victim.
 */
#include <string>
#include <string_view>

#include "breeds/part_types.h"
#include "combat/area_steps.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/consequence_steps.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "combat/falls.h"
#include "model/rules/skill_impairment.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kAreaContactStep = "area contact";

// Gives a reference into the table, so callers write straight to the stored figure. Part numbers
// start at 1; a caller that may hold part 0 has to test for it first.
std::int16_t& PartDamage(OneBased<std::int16_t, kBodyPartTypeCount>& table, int part_type) {
  return table[part_type];
}

// Two rolls on the victim's EnduranceBase decide how far the shock goes. With a base of 200 and z
// at 50, the first passes on 1 to 50 and sends a share to the nerves; that share also raises z, so
// the stun roll that follows is easier to pass.
void AttackerCharge(ActionContext& c, const AreaVictim& v) {
  const int charge = c.A.ConditionCounters[kElectricallyCharged];
  if (charge <= 0) return;
  FighterResultEntry& r = ResultOf(c, v);
  std::int16_t z = ChargeDamage(charge, v.V.Barding > 0, v.VD.Slippery, kAreaContactStep);
  c.M.EffectSounds += "|thunder";
  if (RollDie(c, v.V.EnduranceBase) <= z) {
    std::int16_t& nerves = PartDamage(r.PartDamage, part::kNervousSystem);
    // The nerves' share has to be taken before the next statement raises z; in the other order
    // they would get a share of the enlarged figure.
    nerves = Round16At(z * kCoveredShare + nerves, kAreaContactStep);
    z = Round16At(z * kCoveredShare + z, kAreaContactStep);
  }
  AddToPage(c.M, kHitsPage,
            Sentence(c.A.Name + " shocks " + v.V.Name + " for " + NumberText(z) + " damage!"));
  if (RollDie(c, v.V.EnduranceBase) <= z) {
    r.Stunned = kTrue;
    r.Down = kTrue;
    AddToPage(c.M, kHitsPage, Sentence(v.V.Name + " is stunned!"));
  }
  // The endurance loss takes the final z, with the nerves' share included when the first roll
  // passed.
  AddChecked(r.EnduranceLoss, z, kAreaContactStep);
  c.M.AttackerChargeSpent = kTrue;
}

// The attacker's coat makes a flame two or four times as likely to catch:
// its three rolls first, then the chance itself.
bool AreaCoatCatches(ActionContext& c, int level) {
  // Kept as a statement of its own because C++ does not fix which side of a comparison is
  // evaluated first, and both sides would draw dice. With level 10 and a coat factor of 4 the
  // flame catches on 1 to 40; a level of 0 cannot catch, yet its rolls are still drawn.
  const int coat = CoatFactor(c.A, c.AD, c.dice);
  return RollDie(c, kPercentDie) <= level * coat;
}

// The wording is chosen before this flame is added to the gain, so it tells of the attacker's
// state before this flame.
void SetAttackerAlight(ActionContext& c, const std::string& worse, const std::string& first) {
  AddToPage(c.M, kConsequencesPage, Sentence(AttackerAlight(c) ? worse : first));
  AddChecked(c.M.AttackerBurningGain, 1, kAreaContactStep);
  c.M.EffectSounds += "|fire";
}

void AreaFireShield(ActionContext& c, const AreaVictim& v) {
  if (!AreaCoatCatches(c, v.V.ConditionCounters[kFlameShielded])) return;
  SetAttackerAlight(c, v.V.Name + "'s fire shield burns " + c.A.Name + ", worsening her flames!",
                    v.V.Name + "'s fire shield sets " + c.A.Name + " alight!");
}

void VictimFlames(ActionContext& c, const AreaVictim& v) {
  if (!AreaCoatCatches(c, v.V.Burning)) return;
  SetAttackerAlight(c, v.V.Name + "'s fire burns " + c.A.Name + ", worsening her own flames!",
                    v.V.Name + "'s flames set " + c.A.Name + " alight!");
}

// Applies the attacker's own multiplier for part q, which must be at least 1. Both users call it
// after the armour has had its effect.
std::int16_t Factored(const ActionContext& c, int q, int damage) {
  return Round16At(static_cast<double>(damage) * c.AD.DamageMultiplier[q], kAreaContactStep);
}

void AreaStarShield(ActionContext& c, const AreaVictim& v) {
  if (RollDie(c, kPercentDie) > v.V.ConditionCounters[kStarShielded]) return;
  c.M.EffectSounds += "|blast";
  const int q = PickMovePart(c.A.Breed, c.MoveName, c.dice);
  // Three fifths of the victim's Power. The 5.0 keeps the division fractional: Power 52 gives 31.2
  // before rounding, where whole-number division would give 30.
  int h = Round16At(v.V.Power / 5.0 * 3, kAreaContactStep);
  // Without a moving part there is nothing to strike: part 0 indexes no table.
  if (q <= 0) return;
  if (h > 0) {
    // The armour sentence reports the figure as it stood before AttackerArmour was given h.
    const int before = h;
    if (AttackerArmour(c, q, h) == AttackerCover::kBarding) {
      AddToPage(c.M, kConsequencesPage,
                Sentence(v.V.Name + "'s star-shield hits " + c.A.Name + "'s armour for " +
                         NumberText(before) + " damage!"));
    }
  }
  h = Factored(c, q, h);
  // A figure below 1 ends the step without damage to the part, though a sentence about the armour
  // may already be on the page.
  if (h < 1) return;
  AddChecked(PartDamage(c.M.AttackerPartDamage, q), h, kAreaContactStep);
  AddToPage(c.M, kConsequencesPage,
            Sentence(v.V.Name + "'s star-shield hits " + c.A.Name + " in the " + PartNoun(c.AD, q) +
                     " for " + NumberText(h) + " damage!"));
}

// The attacker runs onto the victim's spikes, horns, claws or tusks.
void NaturalWeapons(ActionContext& c, const AreaVictim& v) {
  std::string weapons;
  // WeaponValue also fills in the names of the weapons. Its value serves twice: as the chance to
  // strike here, and as the percentage of the blow that is turned back below.
  const int w = WeaponValue(v.V, v.VD, v.part, weapons);
  if (w < AccuracyRoll(c, kPercentDie)) return;
  const int q = PickMovePart(c.A.Breed, c.MoveName, c.dice);
  // Uses the power from before the victim's multiplier, so being prone or prepared does not alter
  // it. A weapon value of 60 against a power of 40 gives 24.
  std::int16_t y = Round16At(w / 100.0 * v.power, kAreaContactStep);
  c.M.EffectSounds += "|splut";
  JoinWithAnd(weapons);
  std::string hurt;
  if (q >= 1 && y >= 1) {
    int d = y;
    if (AttackerArmour(c, q, d) == AttackerCover::kBarding) AddToList(hurt, "barding");
    // From here y is what the struck part suffers, after armour and the part's multiplier; the
    // covered part's share is worked out from this reduced figure.
    y = Factored(c, q, d);
    if (y >= 1) {
      AddChecked(PartDamage(c.M.AttackerPartDamage, q), y, kAreaContactStep);
      AddToList(hurt, PartNoun(c.AD, q));
    }
  }
  // The roll is drawn for every part; a blow without a moving part passes
  // on to nothing (part 0 indexes no table).
  if (ReachesCoveredPart(q, c.dice)) {
    const int under = PickCoveredPart(c.AD, q, c.dice);
    const std::int16_t e =
        under >= 1 ? Round16At(y * kCoveredShare, kAreaContactStep) : std::int16_t{0};
    if (e >= 1) {
      AddChecked(PartDamage(c.M.AttackerPartDamage, under), e, kAreaContactStep);
      AddToList(hurt, PartNoun(c.AD, under));
      // Adds the covered part's share to y so that the sentence reports the total for both parts.
      AddChecked(y, e, kAreaContactStep);
    }
  }
  // With no moving part y still holds the unreduced figure, but nothing was put on the list, so
  // the step ends here without reporting damage.
  if (hurt.empty()) return;
  JoinWithAnd(hurt);
  AddToPage(c.M, kConsequencesPage,
            Sentence(c.A.Name + " is hit in the " + hurt + " for " + NumberText(y) + " damage by " +
                     v.V.Name + "'s " + weapons + "!"));
}

// The counterpart of AttackerCharge with the attacker as the one shocked. The endurance loss is
// recorded before the nerves' share is added to z, so that share goes to the nerves, the sentence
// and the stun roll. It is rounded up, so any positive z costs the nerves at least 1.
void VictimCharge(ActionContext& c, const AreaVictim& v) {
  const int charge = v.V.ConditionCounters[kElectricallyCharged];
  if (charge < 1) return;
  TurnRecord& m = c.M;
  std::int16_t z = ChargeDamage(charge, c.A.Barding >= 1, c.AD.Slippery, kAreaContactStep);
  AddChecked(m.AttackerEnduranceLoss, z, kAreaContactStep);
  m.EffectSounds += "|thunder";
  if (RollDie(c, c.A.EnduranceBase) <= z) {
    const double u = Ceiling(z * kCoveredShare);
    std::int16_t& nerves = PartDamage(m.AttackerPartDamage, part::kNervousSystem);
    nerves = Round16At(nerves + u, kAreaContactStep);
    z = Round16At(z + u, kAreaContactStep);
  }
  AddToPage(m, kConsequencesPage,
            Sentence(v.V.Name + " shocks " + c.A.Name + " for " + NumberText(z) + " damage!"));
  if (RollDie(c, c.A.EnduranceBase) <= z) {
    m.AttackerStunned = kTrue;
    AddToPage(m, kConsequencesPage, Sentence(c.A.Name + " is stunned!"));
    // A stunned attacker falls, and the fall's damage comes on top of the shock.
    ApplyOwnFallDamage(m, c.A, c.AD, kConsequencesPage, c.dice);
  }
  ResultOf(c, v).ChargeSpent = kTrue;
}

void PoisonousSkin(ActionContext& c, const AreaVictim& v) {
  // With no struck part the victim's mean poison stands in for the part's own. A value of 15 and a
  // contact factor of 2 poison the attacker on a roll of 1 to 30.
  const int o =
      v.part != 0 ? PartAttribute(v.V, v.VD, v.part, attribute::kPoison) : MeanPoison(v.V, v.VD);
  const int times = PoisonContactFactor(c.Skill);
  if (RollDie(c, kPercentDie) > o * times) return;
  // Rounded up, so a dose of 0.2 still adds 1.
  const double g = Ceiling(PoisonDose(v.V, v.VD));
  c.M.AttackerPoisonGain = Round16At(c.M.AttackerPoisonGain + g, kAreaContactStep);
  AddToPage(c.M, kConsequencesPage, Sentence(c.A.Name + " is poisoned by " + v.V.Name + "!"));
}

}  // namespace

// No step reports back, so none stops the next: an attacker stunned by the victim's charge can
// still be poisoned by its skin.
void AreaContact(ActionContext& c, AreaVictim& v) {
  AttackerCharge(c, v);
  AreaFireShield(c, v);
  VictimFlames(c, v);
  AreaStarShield(c, v);
  NaturalWeapons(c, v);
  VictimCharge(c, v);
  PoisonousSkin(c, v);
}

}  // namespace kv
