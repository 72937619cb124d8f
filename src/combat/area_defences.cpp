/*
 * Takes one hit through the victim's defences and records what is left of it. The running figure
 * is v.damage: a force field can stop it, armour and the struck part's multiplier change it, and
 * an electropsionic blow goes by way of conductivity instead of armour. A local Armour gathers
 * what was struck, for the attacker's recoil and for the hit sentence. The loss must be recorded
 * before SEVERITY is worked out, since that is a share of the recorded loss.
 */
#include <string>
#include <string_view>

#include "breeds/breed_details.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/area_steps.h"
#include "combat/blow_steps.h"
#include "combat/consequence_steps.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/skill_impairment.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kAreaDefencesStep = "area defences";
constexpr double kSoftShare = 0.6;

// Lives for one victim. Once struck is set the later armour tests fail, so damage receives at most
// one blow before Recoil turns it into the attacker's share.
struct Armour {
  bool struck = false;  // barding, a plate, a nail or a hard part took the blow
  std::int16_t damage = 0;
  std::string armour_names;  // for the attacker's recoil
  std::string cover_names;   // for the victim's hit sentence
};

// Rounds after each factor, so factors applied in turn differ from their product. A blow of 7
// through blubber and then scales goes 4.2 to 4, then 2.4 to 2; a single factor of 0.36 would give
// 2.52, which rounds to 3.
std::int16_t Scaled(std::int16_t d, double factor) {
  return Round16At(static_cast<double>(d) * factor, kAreaDefencesStep);
}

// A noun of a part attribute, plural unless the breed has a single one.
std::string Noun(const BreedDetails& breed, int attribute, std::string_view noun) {
  return std::string(noun) + (breed.AttrSingle[attribute] ? "" : "s");
}

bool ForceField(ActionContext& c, AreaVictim& v) {
  // Drawn before the damage is looked at, so a blow of 0 uses up a roll too. A counter of 30 stops
  // the blow on 1 to 30.
  const int r = c.dice.RollDice(kPercentDie, 1);
  if (r > v.V.ConditionCounters[kForceFielded] || v.damage <= 0) return false;
  v.damage = 0;
  AddToPage(c.M, kHitsPage, v.V.Name + "'s forcefield protects her!" + kSentenceBreak);
  c.M.EffectSounds += "|forcefield2";
  // TreatPlace reads this to leave out the contact effects, as the blow did not reach the victim.
  v.force_field = true;
  return true;
}

// A bony plate or a horny nail: the crushing factor, then a tenth.
void Plate(ActionContext& c, AreaVictim& v, Armour& a, int attribute, std::string_view armour,
           std::string_view cover) {
  a.struck = true;
  // Recoil is based on the blow as it arrived, so this must come before the two scalings below.
  AddChecked(a.damage, v.damage, kAreaDefencesStep);
  AddToList(a.armour_names, Noun(v.VD, attribute, armour));
  // A hard blow triples the figure and SHATTER adds its percentage to that factor: with a talent
  // of 50, a hard blow of 20 becomes 20 * 3.5 = 70 before the plate's share is taken.
  const int crush = IsSet(c.M.HardBlow) ? 3 : 1;
  v.damage = Scaled(v.damage, crush + AttackerTalent(c, "SHATTER") / 100.0);
  v.damage = Scaled(v.damage, kPlateShare);
  AddToList(a.cover_names, Noun(v.VD, attribute, cover));
}

// Each of the first five tests draws its roll when it is reached, before its
// other conditions; barding that took the blow leaves the later ones unreached.
void ArmourTests(ActionContext& c, AreaVictim& v, Armour& a) {
  const int p = v.part;
  const auto cover = [&](int attribute) { return PartAttribute(v.V, v.VD, p, attribute); };
  const auto roll = [&] { return c.dice.RollDice(kPercentDie, 1); };
  // In each of these tests the roll stands first because && stops at the first false operand. With
  // the damage test in front, a blow of 0 would skip the draw and shift all later rolls.
  if (roll() <= cover(attribute::kBardingArmour) && v.damage > 0) {
    a.struck = true;
    AddChecked(a.damage, v.damage, kAreaDefencesStep);
    AddToList(a.cover_names, "barding");
    AddToList(a.armour_names, "barding");
    // Keeps the figure that is about to be cleared; HitSentence adds it back so the blow is still
    // reported.
    ResultOf(c, v).BardingDamage = v.damage;
    v.damage = 0;
    return;
  }
  if (roll() <= cover(attribute::kBonyPlate) && v.damage > 0 && !a.struck) {
    Plate(c, v, a, attribute::kBonyPlate, "bony plate", "bony plate");
  }
  if (roll() <= cover(attribute::kHornyNail) && v.damage > 0 && !a.struck) {
    Plate(c, v, a, attribute::kHornyNail, "horny nail", "nail");
  }
  // Blubber, like scales below, softens the blow without setting struck. Both can therefore apply
  // to one blow, and a hard part beneath can still injure the attacker.
  if (roll() <= cover(attribute::kBlubber) && v.damage > 0 && !a.struck) {
    v.damage = Scaled(v.damage, kSoftShare);
    AddToList(a.cover_names, "blubber");
  }
  if (roll() <= cover(attribute::kToughScales) && v.damage > 0 && !a.struck) {
    v.damage = Scaled(v.damage, kSoftShare);
    AddToList(a.cover_names, Noun(v.VD, attribute::kToughScales, "scale"));
  }
  // A hard part needs no roll. Unlike with a plate, the figure handed to Recoil is taken after the
  // crushing factor.
  if (v.VD.Hard[p] && v.damage > 0 && !a.struck) {
    a.struck = true;
    const int crush = IsSet(c.M.HardBlow) ? 3 : 1;
    v.damage = Scaled(v.damage, crush + AttackerTalent(c, "SHATTER") / 100.0);
    AddChecked(a.damage, v.damage, kAreaDefencesStep);
    AddToList(a.armour_names, PartNoun(v.VD, p));
  }
  // Applies to whatever got through, plates included. The product is formed in single precision
  // and widened afterwards; a double product could round the other way near a half.
  v.damage = Round16At(static_cast<double>(static_cast<float>(v.damage) * v.VD.DamageMultiplier[p]),
                       kAreaDefencesStep);
}

void Recoil(ActionContext& c, const AreaVictim& v, Armour& a) {
  const int q = RecoilingPart(c.Skill);
  // The names are also empty when the armour tests were skipped or found nothing hard, so those
  // blows cost the attacker nothing.
  if (q == 0 || c.M.Kind != kContactMove || a.armour_names.empty()) return;
  // From here damage is what the attacker suffers, rounded up so that any positive share costs at
  // least 1.
  a.damage = Round16At(Ceiling(a.damage * kRecoilShare), kAreaDefencesStep);
  JoinWithAnd(a.armour_names);
  AddToPage(c.M, kHitsPage,
            c.A.Name + " injures her " + PartNoun(c.AD, q) + " on " + v.V.Name + "'s " +
                a.armour_names + " for " + NumberText(a.damage) + " damage!" + kSentenceBreak);
  AddChecked(c.M.AttackerPartDamage[q], a.damage, kAreaDefencesStep);
}

void Conductivity(ActionContext& c, AreaVictim& v) {
  std::string t;
  if (v.V.Barding > 0) {
    v.damage = Scaled(v.damage, kBardingConductivity);
    t = "barding, ";
  }
  if (IsCoated(v.V) || v.VD.Slippery) {
    v.damage = Scaled(v.damage, kMoistConductivity);
    t += "moist skin, ";
  }
  if (t.empty()) return;
  JoinWithAnd(t);
  // Picks the verb form: "barding and moist skin increase", but "barding increases". It depends on
  // the list having just been joined with " and ".
  const std::string ending = t.find(" and ") != std::string::npos ? "" : "s";
  AddToPage(c.M, kAttemptPage,
            v.V.Name + "'s " + t + " increase" + ending + " her conductivity!" + kSentenceBreak);
}

void HitSentence(ActionContext& c, const AreaVictim& v, Armour& a) {
  const FighterResultEntry& r = ResultOf(c, v);
  // Barding leaves v.damage at 0, so its own figure is added. A blow of 12 stopped by barding
  // reads as a hit in the barding for 12 damage.
  const int n = v.damage + r.BardingDamage;
  if (n <= 0 && IsSet(c.M.QuietWhenHarmless)) return;
  const std::string lead = v.state.empty() ? "" : v.state + ", ";
  std::string text;
  if (v.part != 0) {
    std::string names;
    if (!a.cover_names.empty()) {
      // Behind a cover the part itself is named if some damage got through to it.
      if (v.damage > 0) AddToList(names, PartNoun(v.VD, v.part));
      names += a.cover_names;
    } else {
      AddToList(names, PartNoun(v.VD, v.part));
    }
    JoinWithAnd(names);
    text = " is hit in the " + names + " for " + (n > 0 ? NumberText(n) : "no") + " damage!";
  } else {
    text = " is hit for " + (v.damage > 0 ? NumberText(v.damage) : "no") + " damage!";
  }
  AddToPage(c.M, kHitsPage, lead + v.V.Name + text + kSentenceBreak);
}

void AreaSeverity(ActionContext& c, const AreaVictim& v) {
  FighterResultEntry& r = ResultOf(c, v);
  if (r.EnduranceLoss <= 0) return;
  // The talent counts in thousandths of the loss recorded so far: 100 on a loss of 80 costs
  // another 8. A result that rounds to 0 adds nothing and says nothing.
  const std::int16_t e =
      Round16At(0.001 * AttackerTalent(c, "SEVERITY") * r.EnduranceLoss, kAreaDefencesStep);
  if (e <= 0) return;
  AddChecked(r.EnduranceLoss, e, kAreaDefencesStep);
  AddToPage(c.M, kHitsPage,
            "The severity of the attack diminishes " + v.V.Name + "'s Endurance by a further " +
                NumberText(e) + "!" + kSentenceBreak);
}

}  // namespace

void AreaDefences(ActionContext& c, AreaVictim& v) {
  Armour a;
  // A mind move passes by all of this and draws no force field roll, because the test of its kind
  // comes first.
  if (c.M.Kind != kMindMove && !ForceField(c, v)) {
    if (v.part != 0 && c.Skill != kElectropsionicSkill) ArmourTests(c, v, a);
    Recoil(c, v, a);
    if (c.Skill == kElectropsionicSkill) Conductivity(c, v);
  }
  v.armour_struck = a.struck;
  FighterResultEntry& r = ResultOf(c, v);
  AddChecked(r.EnduranceLoss, v.damage, kAreaDefencesStep);
  // Part 0 means that no single part was struck, so the loss goes to endurance alone.
  if (v.part != 0) AddChecked(r.PartDamage[v.part], v.damage, kAreaDefencesStep);
  HitSentence(c, v, a);
  AreaSeverity(c, v);
}

}  // namespace kv
