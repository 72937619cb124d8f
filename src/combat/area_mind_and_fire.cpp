/*
 * Settles what an area move does to a living victim's mind, then its poison and fire. For a
 * conscious victim the endurance loss recorded so far decides between a knock-out and the lesser
 * effects of blinding and confusion. Venom and both kinds of fire follow in either case, and for
 * an unconscious victim too. The outcomes are written to the victim's result entry, which later
 * steps here read back, so fire from the move changes how fire from the attacker is described.
 */
#include <string>
#include <string_view>

#include "breeds/part_types.h"
#include "combat/area_steps.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/contact_rules.h"
#include "combat/engine_math.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr std::string_view kAreaMindAndFireStep = "area mind and fire";
constexpr int kBrainDisobedience = 9;
constexpr int kMoveDisobedience = 10;

struct Coat {
  int attribute;
  int times;  // how much more readily it catches
  bool feathers;
};
// The order of the entries is the order in which the dice are drawn. Fur of the first kind catches
// twice as readily but is counted and described as ordinary fur.
constexpr Coat kCoats[] = {
    {attribute::kFurTwice, 2, false}, {attribute::kFur, 1, false}, {attribute::kFeathers, 1, true}};

bool Conscious(const AreaVictim& v) {
  return !HasCondition(v.V, kUnconscious);
}

void Blinding(ActionContext& c, const AreaVictim& v) {
  // A victim that cannot be blinded any further leaves before the roll is drawn.
  if (HasCondition(v.V, kBlind) || v.VD.SenseWeight >= 100 || VisionImpairment(v.V, v.VD) >= 100 ||
      v.eye_destroyed) {
    return;
  }
  const TurnRecord& m = c.M;
  const bool struck_eye = v.part == part::kEye || m.WholeBody == kTrue;
  // The roll comes first, so it is drawn whether or not an eye was struck. Blood in the eyes
  // blinds whatever the roll says.
  if (!((RollDie(c, kPercentDie) <= m.BlindChance && struck_eye) || v.blood_in_eyes)) return;
  ResultOf(c, v).Blinded = kTrue;
  Say(c, kConsequencesPage, v.V.Name + " is blinded!");
}

void AreaConfusionByBrain(ActionContext& c, const AreaVictim& v) {
  FighterResultEntry& r = ResultOf(c, v);
  const BodyPart& brain = v.V.BodyTable[part::kBrain];
  // Old damage and this action's damage count together against a roll on the brain's capacity. A
  // total of 10 with a capacity of 40 confuses on 1 to 10; a total of 0 cannot, and a total equal
  // to the capacity is certain to.
  if (brain.Damage + r.PartDamage[part::kBrain] < RollDie(c, brain.Capacity)) return;
  r.Confused = kTrue;
  std::string text = "The damage to " + v.V.Name + "'s brain causes her to become confused";
  // Drawn after confusion has set in, and before the other two tests so that they do not affect
  // the draw.
  if (RollDie(c, kPercentDie) <= kBrainDisobedience && !HasCondition(v.V, kComputerConfused) &&
      !IsSet(r.Disobedient)) {
    r.Disobedient = kTrue;
    text += " and disobedient";
  }
  Say(c, kConsequencesPage, text + "!");
}

// A confusing move confuses every victim; an already disobedient one is
// made so again, silently.
void AreaConfusionByMove(ActionContext& c, const AreaVictim& v) {
  FighterResultEntry& r = ResultOf(c, v);
  r.Confused = kTrue;
  std::string text;
  if (!HasCondition(v.V, kConfused)) text = v.V.Name + " is confused";
  if (RollDie(c, kPercentDie) <= kMoveDisobedience) {
    r.Disobedient = kTrue;
    if (!HasCondition(v.V, kComputerConfused)) {
      // If the victim was confused already, no sentence has been started, so this one needs her
      // name.
      text += text.empty() ? v.V.Name + " becomes disobedient" : " and becomes disobedient";
    }
  }
  if (!text.empty()) Say(c, kConsequencesPage, text + "!");
}

// The fall is recorded even when an earlier step has told of the knock-out; that flag merely
// prevents a second sentence.
void KnockOut(ActionContext& c, const AreaVictim& v) {
  if (!v.knock_out_reported) Say(c, kFinalStatesPage, v.V.Name + " is knocked out!");
  AreaVictimFell(c, v, kFellOut);
}

void Venom(ActionContext& c, const AreaVictim& v) {
  const TurnRecord& m = c.M;
  const bool bitten =
      RollDie(c, kPercentDie) <= c.A.ConditionCounters[kVenomous] && m.Kind == kContactMove;
  if (!bitten && !IsSet(m.Poisons)) return;
  // The dose, scaled by X, sets the number of sides of a die, and the victim gains what that die
  // shows. A bite and a poisoning move together still give a single dose.
  const std::int32_t sides = Round32At(PoisonDose(c.A, c.AD, c.X / 100.0), kAreaMindAndFireStep);
  FighterResultEntry& r = ResultOf(c, v);
  r.PoisonGain = Round16At(r.PoisonGain + c.dice.RollDice(sides, 1), kAreaMindAndFireStep);
  Say(c, kConsequencesPage, v.V.Name + " is poisoned!");
}

// Counts flames by what caught. The counts pick the wording, while the total goes to the victim's
// burning gain.
struct AreaFlames {
  int plain = 0;
  int fur = 0;
  int feathers = 0;
  int Total() const { return plain + fur + feathers; }
  // The type needs its kv:: here because inside this struct the name Coat means the method.
  void Coat(const kv::Coat& coat) { ++(coat.feathers ? feathers : fur); }
};

bool AlreadyBurning(ActionContext& c, const AreaVictim& v) {
  return ResultOf(c, v).BurningGain != 0 || v.V.Burning != 0;
}

// Call this after the sentence has been chosen: once the gain is added, AlreadyBurning answers
// true.
void AddFlames(ActionContext& c, const AreaVictim& v, const AreaFlames& f) {
  AddChecked(ResultOf(c, v).BurningGain, f.Total(), kAreaMindAndFireStep);
  c.M.EffectSounds += "|fire";
}

int CoatOf(const AreaVictim& v, int attribute) {
  if (v.part == 0) return BodyAttributePercent(v.V, v.VD, attribute);
  return PartAttribute(v.V, v.VD, v.part, attribute);
}

// Products in 32 bits: the same figures wherever 16 bits would hold them.
void AreaMoveSetsAlight(ActionContext& c, const AreaVictim& v) {
  const TurnRecord& m = c.M;
  const bool damp = HasFlag(UpperCase(v.V.Flags), flag::kSlobbery.name()) || v.VD.Slippery;
  // Dampness halves each chance. Being a double, it keeps the fraction in the divisions below.
  const double d = damp ? 2 : 1;
  AreaFlames f;
  // A talent of 0 leaves the chance at its plain value of 100 times. With a talent of 50 and an
  // IgniteChance of 20 the product is 150 * 20 = 3000, or 1500 for a damp victim.
  const std::int32_t ignition = AttackerTalent(c, "IGNITION") + 100;
  if (RollDie(c, kFireDie) <= ignition * static_cast<std::int32_t>(m.IgniteChance) / d) ++f.plain;
  // without a struck part the coat's chance meets a roll of 1..100
  const int die = v.part != 0 ? kFireDie : kPercentDie;
  for (const Coat& coat : kCoats) {
    const bool gate = RollDie(c, kPercentDie) <= CoatOf(v, coat.attribute);
    // Drawn even when the gate has failed, and then compared with 0, which no roll can meet. The
    // whole step therefore uses seven rolls for every victim.
    const int r = RollDie(c, die);
    const std::int32_t level = AttackerTalent(c, "IGNITION") + 100;
    const double chance =
        gate ? coat.times * static_cast<std::int32_t>(m.EnergyBurn) * level / d : 0;
    if (r <= chance) f.Coat(coat);
  }
  if (f.Total() <= 0) return;
  const std::string& name = v.V.Name;
  // The sentence names the first case that fits, but all flames are recorded: one plain flame and
  // one in the fur read as "catches fire!" and add 2.
  if (AlreadyBurning(c, v)) {
    Say(c, kConsequencesPage, name + "' flames worsen!");
  } else if (f.plain > 0) {
    Say(c, kConsequencesPage, name + " catches fire!");
  } else if (f.feathers == 0) {
    Say(c, kConsequencesPage, name + "'s fur catches fire!");
  } else if (f.fur == 0) {
    Say(c, kConsequencesPage, name + "'s feathers catch fire!");
  } else {
    Say(c, kConsequencesPage, name + "'s feathers and fur catch fire!");
  }
  AddFlames(c, v, f);
}

// One coat test of a flame: the gate on the victim's coat, then the flame's
// own roll on its die.
bool AreaSinges(ActionContext& c, int coat, int die, int chance) {
  // A failed gate sets the chance to 0 instead of returning, so both rolls are drawn each time.
  const bool gate = RollDie(c, kPercentDie) <= coat;
  return RollDie(c, die) <= (gate ? chance : 0);
}

void AttackerSetsAlight(ActionContext& c, const AreaVictim& v) {
  if (c.M.Kind != kContactMove) return;
  const int shield = c.A.ConditionCounters[kFlameShielded];
  const int burning = c.A.Burning;
  AreaFlames f;
  // A shield is rolled on the percent die, but the attacker's own fire on its EnduranceBase, so
  // the same burning level spreads less readily from a fighter with a high base.
  if (RollDie(c, kPercentDie) <= shield) ++f.plain;
  if (RollDie(c, c.A.EnduranceBase) <= burning) ++f.plain;
  for (const Coat& coat : kCoats) {
    // Looks at the coat of the whole body even when one part was struck, unlike the move's own
    // fire. Each coat is tried against the shield and then the fire: a shield of 30 meets the
    // first kind of fur with a chance of 60.
    const int value = BodyAttributePercent(v.V, v.VD, coat.attribute);
    if (AreaSinges(c, value, kPercentDie, coat.times * shield)) f.Coat(coat);
    if (AreaSinges(c, value, c.A.EnduranceBase, coat.times * burning)) f.Coat(coat);
  }
  if (f.Total() <= 0) return;
  const std::string& name = v.V.Name;
  // Flames just lit by the move itself count as already burning here.
  if (AlreadyBurning(c, v)) {
    Say(c, kConsequencesPage, name + "'s fire is worsened by " + c.A.Name + "'s flames!");
  } else {
    const std::string how =
        FlamesEnding(f.plain, f.fur, f.feathers, "'s flames, setting her fur and feathers alight!");
    Say(c, kConsequencesPage, name + " is burned by " + c.A.Name + how);
  }
  AddFlames(c, v, f);
}

}  // namespace

void AreaMindAndFire(ActionContext& c, AreaVictim& v) {
  if (Conscious(v)) {
    // The loss is still pending in the result entry, so it is compared with the endurance from
    // before the action. With an endurance of 40, a loss of 39 leaves the victim awake and one of
    // 40 knocks her out.
    if (ResultOf(c, v).EnduranceLoss < v.V.Endurance) {
      Blinding(c, v);
      if (IsSet(c.M.Confuses)) {
        AreaConfusionByMove(c, v);
      } else {
        AreaConfusionByBrain(c, v);
      }
    } else {
      KnockOut(c, v);
    }
  }
  Venom(c, v);
  AreaMoveSetsAlight(c, v);
  AttackerSetsAlight(c, v);
}

}  // namespace kv
