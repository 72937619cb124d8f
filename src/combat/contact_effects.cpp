/*
 * Makes a contact move cost the attacker for touching a defended target. ContactEffects runs the
 * steps in a fixed order: star shield, fire shield, flames, spikes, electric charge, then poison.
 * Each step writes the attacker's losses into the turn record and adds its own sentence. Blast and
 * weapon wounds go through ReduceWound and AttackerArmour, while charge and poison skip that path.
 * All steps draw from the same dice, so moving or dropping a roll changes each later result.
 */
#include <string>

#include "breeds/part_types.h"
#include "combat/body_tests.h"
#include "combat/consequence_steps.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/falls.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kContactEffectsStep = "contact effects";

// The wounds the target deals the attacker, gathered for one sentence.
struct Wounds {
  // Stays a raw list while AddToList fills it; JoinWithAnd must run once before it is printed.
  std::string parts;
  std::int16_t total = 0;
};

// Barding, bony plate and horny nail, blubber and scales, then the part's
// own damage factor; true when the blow counts as stopped.
bool ReduceWound(ActionContext& c, int p, int& d, Wounds& wounds) {
  // Kept because barding sets d to 0, while the sentence must still count the whole blow.
  const int before = d;
  const AttackerCover cover = AttackerArmour(c, p, d);
  if (cover == AttackerCover::kBarding) {
    AddToList(wounds.parts, "barding");
    AddChecked(wounds.total, before, kContactEffectsStep);
  }
  // Applied after the armour: a blow of 20 behind bony plate falls to 2, and a multiplier of 1.5
  // makes it 3.
  d = Round16At(static_cast<float>(d) * c.AD.DamageMultiplier[p], kContactEffectsStep);
  // Soft cover does not count as stopped, so a wound through blubber or scales may still reach a
  // covered part.
  return cover == AttackerCover::kBarding || cover == AttackerCover::kHard;
}

// Updates the record, the total and the list of nouns together, so the sentence matches what was
// recorded. Callers make sure that p is a real part and d is above 0.
void Wound(ActionContext& c, int p, int d, Wounds& wounds, std::string& list) {
  AddChecked(c.M.AttackerPartDamage[p], d, kContactEffectsStep);
  AddChecked(wounds.total, d, kContactEffectsStep);
  AddToList(list, PartNoun(c.AD, p));
}

// Gives each entry in the HitList its own chance to be struck back, with the shield counter as the
// highest roll that succeeds.
void StarShield(ActionContext& c) {
  bool struck_back = false;
  Wounds wounds;
  const int shield = c.T.ConditionCounters[kStarShielded];
  for (int k = 1; k <= c.M.HitCount; ++k) {
    // each entry starts unhurt: only a strike-back of its own wounds
    int d = 0;
    int p = 0;
    if (AccuracyRoll(c, 100) <= shield) {
      struck_back = true;
      // Three fifths of the target's Power, whatever the blow's strength: Power 50 gives 30.
      d = Round16At(c.T.Power / 5.0 * 3, kContactEffectsStep);
      p = PickMovePart(c.A.Breed, c.MoveName, c.dice);
    }
    // The part pick can yield 0; the strike-back then wounds nothing, but struck_back stays set
    // and the sound still plays.
    if (d <= 0 || p <= 0) continue;
    ReduceWound(c, p, d, wounds);
    if (d > 0) Wound(c, p, d, wounds, wounds.parts);
  }
  if (!struck_back) return;
  c.M.EffectSounds += "|blast";
  if (wounds.total <= 0) return;
  JoinWithAnd(wounds.parts);
  Say(c, kHitsPage,
      c.A.Name + " sustains " + NumberText(wounds.total) + " damage to her " + wounds.parts +
          " from " + c.T.Name + "'s star shield!");
}

// Whether the attacker catches fire from a flame level, its coat making it
// two or four times as likely; the coat's three rolls are always drawn.
bool CatchesFire(ActionContext& c, int roll, int level) {
  // With level 10 and a coat factor of 2, a roll of 20 or less catches; level 0 never does.
  return roll <= level * CoatFactor(c.A, c.AD, c.dice);
}

// The wording is chosen before the gain is added, because AttackerAlight reads that gain. A
// fighter set alight by the fire shield is therefore told of worsening flames in TargetFlames.
void CatchFire(ActionContext& c, const std::string& worse, const std::string& first) {
  Say(c, kHitsPage, c.A.Name + (AttackerAlight(c) ? worse : first));
  c.M.EffectSounds += "|fire";
  AddChecked(c.M.AttackerBurningGain, 1, kContactEffectsStep);
}

void FireShield(ActionContext& c) {
  const int s = AccuracyRoll(c, 100);
  if (!CatchesFire(c, s, c.T.ConditionCounters[kFlameShielded])) return;
  CatchFire(c, " is burned by " + c.T.Name + "'s fire shield, worsening her flames!",
            " is burned by " + c.T.Name + "'s fire shield and catches fire!");
}

void TargetFlames(ActionContext& c) {
  // This roll runs up to the target's EnduranceBase, not to 100 as for the fire shield.
  const int s = AccuracyRoll(c, c.T.EnduranceBase);
  if (!CatchesFire(c, s, c.T.Burning)) return;
  CatchFire(c, " is burned by the fire, worsening her own flames!",
            " is burned by the flames and also catches fire!");
}

struct ContactWeapon {
  int attribute;
  const char* word;
};
constexpr ContactWeapon kContactWeapons[] = {{attribute::kSpikes, "spike"},
                                             {attribute::kHorns, "horn"},
                                             {attribute::kClaws, "claw"},
                                             {attribute::kTusks, "tusk"}};

int WeaponsOnPart(const KibbixRecord& k, const BreedDetails& kd, int q, std::string& weapons) {
  int sum = 0;
  for (const ContactWeapon& weapon : kContactWeapons) {
    const int value = PartAttribute(k, kd, q, weapon.attribute);
    sum += value;
    if (value <= 0) continue;
    // The breed decides between "horn" and "horns" for each attribute.
    const bool single = kd.AttrSingle[weapon.attribute];
    AddToList(weapons, std::string(weapon.word) + (single ? "" : "s"));
  }
  return sum;
}

// Inside a swallowing attacker the wound lands in full, with no armour and no passing on to
// covered parts. Otherwise armour reduces it first, and only a wound that was not stopped can go
// deeper.
void SpikeWound(ActionContext& c, int p, int d, Wounds& wounds, std::string& covered,
                int& wound_count) {
  const bool swallowing = IsSet(c.M.Swallows);
  if (!swallowing) {
    // ReduceWound must stay on the left of the ||, since it changes d and has to run for hard
    // parts too.
    const bool stopped = ReduceWound(c, p, d, wounds) || c.AD.Hard[p];
    if (!stopped) {
      ++wound_count;
      if (ReachesCoveredPart(p, c.dice)) {
        const int under = PickCoveredPart(c.AD, p, c.dice);
        // Comes on top of the surface wound, not out of it: 10 on the surface adds 6 beneath.
        const int d2 = Round16At(d * kCoveredShare, kContactEffectsStep);
        if (under > 0 && d2 > 0) Wound(c, under, d2, wounds, covered);
      }
    }
  }
  if (d > 0) Wound(c, p, d, wounds, wounds.parts);
}

void Spikes(ActionContext& c) {
  bool struck_back = false;
  Wounds wounds;
  std::string weapons;
  std::string covered;
  int wound_count = 0;
  for (int k = 1; k <= c.M.HitCount; ++k) {
    const HitEntry& hit = c.M.HitList[k];
    const int s = WeaponValue(c.T, c.TD, hit.PartType, weapons);
    // each entry starts unhurt: only a strike-back of its own wounds
    int d = 0;
    int p = 0;
    if (AccuracyRoll(c, 100) <= s) {
      struck_back = true;
      // The weapon value is both the chance and the share returned: a value of 30 against a
      // StrikePower of 50 deals 15 before armour.
      d = Round16At(s * 0.01 * hit.StrikePower, kContactEffectsStep);
      p = IsSet(c.M.Swallows) ? part::kVitalOrgan : PickMovePart(c.A.Breed, c.MoveName, c.dice);
    }
    if (d > 0 && p > 0) SpikeWound(c, p, d, wounds, covered, wound_count);
  }
  if (!struck_back || wounds.total <= 0) return;
  // Covered parts were gathered apart so that they follow the outer ones; both lists must still be
  // unjoined here.
  wounds.parts += covered;
  JoinWithAnd(wounds.parts);
  JoinWithAnd(weapons);
  Say(c, kHitsPage,
      c.A.Name + " sustains " + NumberText(wounds.total) + " damage to her " + wounds.parts +
          " from " + c.T.Name + "'s " + weapons + "!");
  AddChecked(c.M.SpikeWounds, wound_count, kContactEffectsStep);
}

// The shock always costs Endurance; two separate rolls against the EnduranceBase then decide nerve
// damage and stun. With d at 30, each succeeds on 30 or less.
void Shock(ActionContext& c) {
  TurnRecord& m = c.M;
  const int charge = c.T.ConditionCounters[kElectricallyCharged];
  if (charge <= 0 || m.Kind != kContactMove || c.AllBlocked) return;
  const int d = ChargeDamage(charge, c.A.Barding > 0, c.AD.Slippery, kContactEffectsStep);
  AddChecked(m.AttackerEnduranceLoss, d, kContactEffectsStep);
  m.EffectSounds += "|thunder";
  m.TargetChargeSpent = kTrue;
  int e = 0;
  if (c.dice.RollDice(c.A.EnduranceBase, 1) <= d) {
    // Rounded up, so a shock of 11 adds 7 to the nerves and the sentence reports 18.
    e = Round16At(Ceiling(d * kCoveredShare), kContactEffectsStep);
    AddChecked(m.AttackerPartDamage[part::kNervousSystem], e, kContactEffectsStep);
  }
  Say(c, kHitsPage, c.A.Name + " is shocked for " + NumberText(d + e) + " damage!");
  if (c.dice.RollDice(c.A.EnduranceBase, 1) > d) return;
  m.AttackerStunned = kTrue;
  Say(c, kConsequencesPage, c.A.Name + " is stunned!");
  ApplyOwnFallDamage(m, c.A, c.AD, kConsequencesPage, c.dice);
}

// A swallower takes one dose for each poisonous part without any roll, so three such parts at a
// dose of 4 give 12. Otherwise each hit rolls separately and each success adds a dose.
void ContactPoison(ActionContext& c) {
  TurnRecord& m = c.M;
  const double dose = Ceiling(PoisonDose(c.T, c.TD));
  if (IsSet(m.Swallows)) {
    std::int16_t total = 0;
    for (int p = 1; p <= kBodyPartTypeCount; ++p) {
      if (PartAttribute(c.T, c.TD, p, attribute::kPoison) > 0) {
        total = Round16At(total + dose, kContactEffectsStep);
      }
    }
    if (total <= 0) return;
    AddChecked(m.AttackerPoisonGain, total, kContactEffectsStep);
    Say(c, kHitsPage, c.A.Name + " is poisoned!");
    return;
  }
  const int factor = PoisonContactFactor(c.Skill);
  bool poisoned = false;
  for (int k = 1; k <= m.HitCount; ++k) {
    const int q = m.HitList[k].PartType;
    const int a = q != 0 ? PartAttribute(c.T, c.TD, q, attribute::kPoison) : MeanPoison(c.T, c.TD);
    // Skin poison of 20 with a factor of 3 poisons on a roll of 60 or less.
    if (c.dice.RollDice(100, 1) > a * factor) continue;
    poisoned = true;
    m.AttackerPoisonGain = Round16At(m.AttackerPoisonGain + dose, kContactEffectsStep);
  }
  if (poisoned) Say(c, kHitsPage, c.A.Name + " is poisoned!");
}

}  // namespace

// With X at 60, ACCURACY at 50 and a move accuracy of 1, the skill is 60 / 3 * 1.5 = 30.
int AccuracyRoll(ActionContext& c, int n) {
  const int accuracy = EffectiveTalentLevel(c.A, c.AD, c.request.slot, "ACCURACY");
  const double f = Ceiling(c.X / 3.0 * (accuracy / 100.0 + c.M.Accuracy));
  return SkillRoll(c.dice, Round16At(f, kContactEffectsStep), n);
}

// Tries barding, then hard cover, then soft, and the first that holds decides alone. One, three or
// five rolls are drawn depending on where it stops.
AttackerCover AttackerArmour(ActionContext& c, int p, int& d) {
  const auto attribute = [&](int a) { return PartAttribute(c.A, c.AD, p, a); };
  if (attribute(attribute::kBardingArmour) >= c.dice.RollDice(100, 1)) {
    AddChecked(c.M.AttackerBardingDamage, d, kContactEffectsStep);
    d = 0;
    return AttackerCover::kBarding;
  }
  // Both rolls are drawn before the test, because || would skip the second when the first
  // succeeds.
  const int r2 = c.dice.RollDice(100, 1);
  const int r3 = c.dice.RollDice(100, 1);
  if (attribute(attribute::kBonyPlate) >= r2 || attribute(attribute::kHornyNail) >= r3) {
    d = Round16At(d * 0.1, kContactEffectsStep);
    return AttackerCover::kHard;
  }
  const int r4 = c.dice.RollDice(100, 1);
  const int r5 = c.dice.RollDice(100, 1);
  if (attribute(attribute::kBlubber) >= r4 || attribute(attribute::kToughScales) >= r5) {
    d = Round16At(d * 0.6, kContactEffectsStep);
    return AttackerCover::kSoft;
  }
  return AttackerCover::kNone;
}

int WeaponValue(const KibbixRecord& k, const BreedDetails& kd, int q, std::string& weapons) {
  if (q != 0) return WeaponsOnPart(k, kd, q, weapons);
  int sum = 0;
  int parts = 0;
  for (int p = 1; p <= kBodyPartTypeCount; ++p) {
    if (kd.OuterHP[p] <= 0) continue;
    sum += WeaponsOnPart(k, kd, p, weapons);
    ++parts;
  }
  // The cast keeps the fraction for rounding, and a breed without outer parts gives 0 instead of
  // dividing by zero.
  return parts == 0 ? 0 : Round16At(static_cast<double>(sum) / parts, kContactEffectsStep);
}

// Outer parts without poison still count in the divisor: one part at 60 among six gives 10.
int MeanPoison(const KibbixRecord& k, const BreedDetails& kd) {
  int sum = 0;
  int parts = 0;
  for (int p = 1; p <= kBodyPartTypeCount; ++p) {
    if (kd.OuterHP[p] <= 0) continue;
    sum += PartAttribute(k, kd, p, attribute::kPoison);
    ++parts;
  }
  return parts == 0 ? 0 : Round16At(static_cast<double>(sum) / parts, kContactEffectsStep);
}

void ContactEffects(ActionContext& c) {
  const TurnRecord& m = c.M;
  if (IsSet(m.Untargeted) || IsSet(m.MoveFailed) || m.Kind != kContactMove) return;
  StarShield(c);
  FireShield(c);
  TargetFlames(c);
  Spikes(c);
  Shock(c);
  // m refers to the record the steps write to, so these flags are read as they stand after Shock.
  if (IsSet(m.AttackerFalls) && IsSet(m.Leaped))
    ApplyOwnFallDamage(c.M, c.A, c.AD, kAttemptPage, c.dice);
  ContactPoison(c);
}

}  // namespace kv
