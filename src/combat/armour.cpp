/*
 * Lets the target's armour and body weaken a blow that has landed, working entry by entry through
 * the hit list. ApplyArmour runs separate passes whose order matters: barding and plates close an
 * entry through AbsorbedBy, and Open keeps the next passes off it, while blubber and
 * fire-resistance lower Damage and leave it open. The part factors come last and scale what the
 * others left. Along the way the passes gather absorbed totals and the names for the closing
 * sentence.
 */
#include <string>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/blow_steps.h"
#include "combat/engine_math.h"
#include "model/rules/body_part_words.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "util/list_text.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr std::string_view kArmourStep = "armour";
constexpr int kCrushingFactor = 3;
constexpr double kSoftenedShare = 0.6;

enum class ArmourRoll { kBarding, kRoundedUp };

// A defence of value v is in the way when the roll is at most v; a part
// without the defence (v 0) never is, even against an attack rolling 0.
bool InTheWay(ActionContext& c, ArmourRoll kind, int v) {
  // X 60, Accuracy 1 and an ACCURACY level of 50 give 60 / 3 * 1.5 = 30, the figure that goes into
  // the roll.
  const double a = c.X / 3.0 * (c.M.Accuracy + AttackerTalent(c, "ACCURACY") / 100.0);
  const double figure = kind == ArmourRoll::kBarding ? a : RoundUpTo(a, 1);
  // Drawn before v is looked at, so the dice are used the same way whether or not the part has the
  // defence.
  const int roll = SkillRoll(c.dice, Round16At(figure, kArmourStep), 100);
  return v > 0 && roll <= v;
}

// True when the attacker's CHINK finds a gap in the armour.
bool FindsChink(ActionContext& c) {
  const int roll = SkillRoll(c.dice, AttackerTalent(c, "CHINK"), 1000);
  // Accuracy 2 and an ACCURACY level of 50 bring the limit down to 1000 - 200 - 50 = 750, and a
  // roll equal to it finds the gap.
  const int limit = 1000 - 100 * c.M.Accuracy - AttackerTalent(c, "ACCURACY");
  return roll >= limit;
}

int Attribute(const ActionContext& c, const HitEntry& e, int attribute) {
  return PartAttribute(c.T, c.TD, e.PartType, attribute);
}

// An entry with no damage left is closed too, so a pass that brings Damage to 0 ends the matter
// for the passes that ask here.
bool Open(const ActionContext& c, int k) {
  const HitEntry& e = c.M.HitList[k];
  return !c.AbsorbedBy[k] && e.Damage > 0 && e.PartType != 0;
}

std::string Named(std::string_view noun, const BreedDetails& breed, int attribute) {
  return std::string(noun) + (breed.AttrSingle[attribute] ? "" : "s");
}

// A crushing blow hits plates, nails and hard parts three times as hard;
// SHATTER adds its hundredths.
int Crushed(const ActionContext& c, int damage) {
  const int f = IsSet(c.M.HardBlow) ? kCrushingFactor : 1;
  // The two bonuses add up rather than multiply: damage 10 from a hard blow with SHATTER 50
  // becomes 10 * (3 + 0.5) = 35, and 15 without the hard blow.
  return Round16At(damage * (f + AttackerTalent(c, "SHATTER") / 100.0), kArmourStep);
}

// Must run before the caller changes e.Damage, because the total takes the damage as it arrived.
void Absorb(ActionContext& c, int k) {
  HitEntry& e = c.M.HitList[k];
  AddChecked(c.AbsorbedDamage, e.Damage, kArmourStep);
  AddChecked(c.AbsorbedCount, 1, kArmourStep);
}

void Barding(ActionContext& c) {
  TurnRecord& m = c.M;
  if (c.Skill == kElectropsionicSkill) return;
  bool absorbed = false;
  bool chink = false;
  for (int k = 1; k <= m.HitCount; ++k) {
    if (!Open(c, k)) continue;
    HitEntry& e = m.HitList[k];
    if (!InTheWay(c, ArmourRoll::kBarding, Attribute(c, e, attribute::kBardingArmour))) continue;
    // A chink leaves the entry as it was, still open to the plates, scales and hard parts behind
    // the barding.
    if (FindsChink(c)) {
      chink = true;
      continue;
    }
    AddChecked(m.TargetBardingDamage, e.Damage, kArmourStep);
    Absorb(c, k);
    e.Damage = 0;
    e.Penetration = 0;
    c.AbsorbedBy[k] = true;
    absorbed = true;
  }
  if (absorbed) {
    AddToList(c.ArmourList, "barding");
    m.EffectSounds += "|armour";
  }
  if (chink)
    AddToPage(m, kAttemptPage, Sentence(c.A.Name + " finds a chink in " + c.T.Name + "'s armour!"));
}

void PlatesAndNails(ActionContext& c) {
  TurnRecord& m = c.M;
  for (int k = 1; k <= m.HitCount; ++k) {
    if (!Open(c, k)) continue;
    HitEntry& e = m.HitList[k];
    std::string defence = Named("bony plate", c.TD, attribute::kBonyPlate);
    bool stops = InTheWay(c, ArmourRoll::kRoundedUp, Attribute(c, e, attribute::kBonyPlate));
    if (!stops) {
      defence = Named("horny nail", c.TD, attribute::kHornyNail);
      stops = InTheWay(c, ArmourRoll::kRoundedUp, Attribute(c, e, attribute::kHornyNail));
    }
    if (!stops) continue;
    Absorb(c, k);
    e.Damage = Round16At(Crushed(c, e.Damage) * kPlateShare, kArmourStep);
    e.Penetration = 0;
    // Some damage may remain, yet the mark keeps blubber, fire-resistance and hard parts from
    // working on the entry again.
    c.AbsorbedBy[k] = true;
    AddToList(c.DefenceList, defence);
    AddToList(c.ArmourList, defence);
  }
}

// Blubber and scales soften a blow but leave it open to the later steps.
void BlubberAndScales(ActionContext& c) {
  TurnRecord& m = c.M;
  for (int k = 1; k <= m.HitCount; ++k) {
    if (!Open(c, k)) continue;
    HitEntry& e = m.HitList[k];
    std::string defence = "blubber";
    bool softens = InTheWay(c, ArmourRoll::kRoundedUp, Attribute(c, e, attribute::kBlubber));
    if (!softens) {
      defence = "tough scales";
      softens = InTheWay(c, ArmourRoll::kRoundedUp, Attribute(c, e, attribute::kToughScales));
    }
    if (!softens) continue;
    e.Damage = Round16At(e.Damage * kSoftenedShare, kArmourStep);
    AddToList(c.DefenceList, defence);
  }
}

void FireResistance(ActionContext& c) {
  TurnRecord& m = c.M;
  if (c.Skill != kPyropsionicSkill) return;
  for (int k = 1; k <= m.HitCount; ++k) {
    if (!Open(c, k)) continue;
    HitEntry& e = m.HitList[k];
    const int v = Attribute(c, e, attribute::kFireResistance);
    if (v <= 0) continue;
    // No roll here; v is a percentage taken off: damage 40 against 25 leaves 0.4 * 75 = 30.
    e.Damage = Round16At(e.Damage / 100.0 * (100 - v), kArmourStep);
    AddToList(c.DefenceList, "fire-resistance");
  }
}

// A hard part takes the blow in full; a chink found on the shell opens it.
void HardParts(ActionContext& c) {
  TurnRecord& m = c.M;
  if (c.Skill == kElectropsionicSkill) return;
  for (int k = 1; k <= m.HitCount; ++k) {
    if (!Open(c, k)) continue;
    HitEntry& e = m.HitList[k];
    const auto part = static_cast<std::size_t>(e.PartType);
    if (!c.TD.Hard[part]) continue;
    e.Penetration = 0;
    // FindsChink stands first, so its roll is drawn for every open hard part and not just the
    // shell; swapping the operands would shift the dice that follow.
    if (FindsChink(c) && e.PartType == part::kShell) {
      e.Bleeds = kTrue;
      continue;
    }
    Absorb(c, k);
    e.Damage = static_cast<std::int16_t>(Crushed(c, e.Damage));
    AddToList(c.ArmourList, BodyPartName(e.PartType, c.TD.SinglePart[part]));
  }
}

void PartDamageFactors(ActionContext& c) {
  TurnRecord& m = c.M;
  for (int k = 1; k <= m.HitCount; ++k) {
    HitEntry& e = m.HitList[k];
    if (e.PartType == 0) continue;
    const float factor = c.TD.DamageMultiplier[e.PartType];
    e.Damage = Round16At(static_cast<float>(e.Damage) * factor, kArmourStep);
  }
}

}  // namespace

void ApplyArmour(ActionContext& c) {
  TurnRecord& m = c.M;
  if (m.Kind == kMindMove || IsSet(m.Friendly)) return;
  Barding(c);
  if (c.Skill != kBioelectricSkill && c.Skill != kElectropsionicSkill) {
    PlatesAndNails(c);
    BlubberAndScales(c);
  }
  FireResistance(c);
  HardParts(c);
  PartDamageFactors(c);
  if (c.DefenceList.empty()) return;
  JoinWithAnd(c.DefenceList);
  AddToPage(m, kHitsPage, "Protected by her " + c.DefenceList + ", ");
}

}  // namespace kv
