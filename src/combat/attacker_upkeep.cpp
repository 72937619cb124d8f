/*
 * Settles what the turn costs the attacker: bleeding, overspent stamina, poison, wounds and a
 * possible knock-out or death. The steps read the fighter's standing figures from c.A and book
 * changes in the turn record, where AttackerEnduranceLoss grows from step to step until
 * Consciousness weighs it against Endurance. That test must therefore follow the others.
 * DamageWhileOut can set c.AttackerKilled, which AttackerUpkeep tests again between steps, so a
 * dead fighter is not knocked out as well.
 */
#include <algorithm>
#include <string>

#include "breeds/part_types.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/falls.h"
#include "model/rules/body_part_words.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kAttackerUpkeepStep = "attacker's upkeep";
constexpr int kControlDie = 10000;
constexpr int kControlBase = 9700;
constexpr int kBravadoWeight = 3;
constexpr int kPoisonFadePercent = 30;

void AttackerFalls(ActionContext& c, std::int16_t fell) {
  FighterFell(c, c.request.attacker_breeder, c.request.attacker_hand, fell);
}

void BleedingFromWounds(ActionContext& c) {
  TurnRecord& m = c.M;
  // The roll starts at 1, so SpikeWounds of 0 ends here, while 30 goes on for rolls of 1 to 30.
  if (m.SpikeWounds < c.dice.RollDice(100, 1)) return;
  // Adds a tenth of the Endurance loss so far, rounded up: a loss of 12 adds 2.
  m.AttackerBleedingGain = Round16At(
      m.AttackerBleedingGain + Ceiling(m.AttackerEnduranceLoss * 0.1), kAttackerUpkeepStep);
  if (m.AttackerBleedingGain <= 0) return;
  Say(c, kHitsPage,
      c.A.Name +
          (c.A.Bleeding < 1 ? " is bleeding badly..." : " is bleeding even worse than before..."));
  m.CausesBleeding = kTrue;
}

void OverspentStamina(ActionContext& c) {
  TurnRecord& m = c.M;
  int over = 0;
  if (c.A.Stamina < m.AttackerStaminaCost) {
    // With Stamina 22 and a cost of 30, the cost is cut to 22 and the other 8 are taken from
    // Endurance.
    over = m.AttackerStaminaCost - c.A.Stamina;
    m.AttackerStaminaCost = c.A.Stamina;
  }
  AddChecked(m.AttackerEnduranceLoss, over, kAttackerUpkeepStep);
  if (over > 0) {
    Say(c, kConsequencesPage,
        "Pushed past her limits, " + c.A.Name + " loses " + NumberText(over) + " Endurance!");
  }
}

// An unconscious fighter's loss goes to one vital part; true when it dies.
bool DamageWhileOut(ActionContext& c, int type, int amount, const std::string& cause) {
  TurnRecord& m = c.M;
  AddChecked(m.AttackerPartDamage[type], amount, kAttackerUpkeepStep);
  const BodyPart& part = c.A.BodyTable[type];
  // The new loss is already booked above, and reaching Capacity is enough: damage 7 plus 3 more is
  // fatal at a capacity of 10.
  if (part.Damage + m.AttackerPartDamage[type] < part.Capacity) {
    Say(c, kConsequencesPage,
        c.A.Name + " suffers " + NumberText(amount) + " damage to her " + PartName(c.AD, type) +
            " from " + cause + ".");
    return false;
  }
  m.CrowdCheers = kTrue;
  m.AttackerFalls = kTrue;
  c.AttackerKilled = true;
  Say(c, kConsequencesPage, c.A.Name + " dies from " + cause + "!");
  Say(c, kFinalStatesPage, c.A.Name + " is dead!");
  AttackerFalls(c, kFellDead);
  return true;
}

void BleedingAndPoison(ActionContext& c) {
  TurnRecord& m = c.M;
  // Uses the reductions already standing in the record. Those rolled in MindAndControl and
  // PoisonFading come later in the upkeep and do not ease this loss.
  const int blood = c.A.Bleeding - m.AttackerBleedingLoss;
  const int poison = c.A.Poison - m.AttackerPoisonLoss;
  if (HasCondition(c.A, kUnconscious)) {
    // Death from blood-loss ends the step, so the poison cannot report a second death.
    if (blood > 0 && DamageWhileOut(c, part::kBrain, blood, "blood-loss")) return;
    if (poison > 0) DamageWhileOut(c, part::kVitalOrgan, poison, "the poison");
    return;
  }
  int loss = 0;
  std::string causes;
  if (blood > 0) {
    loss += blood;
    causes += "blood-loss, ";
  }
  if (poison > 0) {
    loss += poison;
    causes += "poison, ";
  }
  if (loss <= 0) return;
  JoinWithAnd(causes);
  AddChecked(m.AttackerEnduranceLoss, loss, kAttackerUpkeepStep);
  Say(c, kConsequencesPage,
      c.A.Name + " loses " + NumberText(loss) + " Endurance from " + causes + "!");
}

void WoundsIntoEndurance(ActionContext& c) {
  TurnRecord& m = c.M;
  for (int type = 1; type <= kBodyPartTypeCount; ++type) {
    if (type == part::kSpine) continue;
    AddChecked(m.AttackerEnduranceLoss, m.AttackerPartDamage[type], kAttackerUpkeepStep);
  }
  long long dealt = 0;
  for (int i = 1; i <= m.HitCount; ++i) dealt += m.HitList[i].Damage;
  // Dealt 40 with TransferPercent 50 adds 20 to the loss; a negative percentage takes from it, and
  // the loss may fall below 0.
  m.AttackerEnduranceLoss =
      Round16At(static_cast<double>(dealt) / 100.0 * m.TransferPercent + m.AttackerEnduranceLoss,
                kAttackerUpkeepStep);
  if (m.Kind != kRecoveryMove && m.AttackerEnduranceLoss < 0) {
    Say(c, kConsequencesPage,
        c.A.Name + " recovers " + NumberText(static_cast<double>(-dealt)) + " Endurance!");
  }
}

void MindAndControl(ActionContext& c) {
  TurnRecord& m = c.M;
  const BodyPart& brain = c.A.BodyTable[part::kBrain];
  const int r = c.dice.RollDice(brain.Capacity, 1);
  // Capacity 10 with damage 4 confuses on rolls of 1 to 4. The roll is drawn ahead of the test,
  // even for a fighter already confused.
  if (!HasCondition(c.A, kConfused) && !IsSet(m.AttackerConfused) && brain.Damage >= r) {
    m.AttackerConfused = kTrue;
    AddToPage(m, kConsequencesPage, c.A.Name + " becomes confused");
    const int r2 = c.dice.RollDice(brain.Capacity, 1);
    if (!HasCondition(c.A, kComputerConfused) && brain.Damage >= r2) {
      m.AttackerDisobedient = kTrue;
      AddToPage(m, kConsequencesPage, " and disobedient");
    }
    Say(c, kConsequencesPage, " as a result of her brain injury!");
  }
  const ViduzirRecord& breeder = c.Breeder(c.request.attacker_breeder);
  const int control = c.dice.RollDice(kControlDie, 1);
  // Bravado 50 puts the limit at 150 + 9700 = 9850, leaving 150 of the 10000 rolls to lose
  // control; from 100 upwards none is left.
  if (HasCondition(c.A, kComputerConfused) && !IsSet(m.AttackerDisobedient) &&
      control > breeder.Bravado * kBravadoWeight + kControlBase) {
    m.AttackerDisobedient = kTrue;
    AddChecked(m.ConfidenceChange, 3, kAttackerUpkeepStep);
    Say(c, kConsequencesPage,
        "In a momentary lapse of self-confidence, " + breeder.Name +
            " temporarily loses control of " + c.A.Name + "!");
  }
  // A fighter with kComputerConfused that is not marked disobedient takes the other branch, where
  // the same kind of Endurance roll gives control back to the breeder. Endurance 20 on a base of
  // 80 succeeds on rolls of 1 to 20.
  if (c.A.ConditionFlags[kComputerConfused] != kTrue || IsSet(m.AttackerDisobedient)) {
    // The roll is drawn only once the conditions before it hold.
    if (IsTrue(c.A, kConfused) && !IsSet(m.AttackerConfused) && !IsSet(m.AttackerConfusionEnds) &&
        c.A.Endurance >= c.dice.RollDice(c.A.EnduranceBase, 1)) {
      m.AttackerConfusionEnds = kTrue;
      Say(c, kConsequencesPage, c.A.Name + " is no longer confused!");
    }
  } else if (c.A.Endurance >= c.dice.RollDice(c.A.EnduranceBase, 1)) {
    m.AttackerConfusionEnds = kTrue;
    Say(c, kConsequencesPage, breeder.Name + " regains control of " + c.A.Name + "!");
  }
  if (c.A.Bleeding > 0 && m.AttackerBleedingLoss == 0) {
    // Gives 0 or 1, and one more with the pill's flag.
    m.AttackerBleedingLoss = static_cast<std::int16_t>(
        c.dice.RollDice(2, 1) - 1 + (HasFlag(c.A.Flags, flag::kPillCoagulant.name()) ? 1 : 0));
  }
}

void Consciousness(ActionContext& c) {
  TurnRecord& m = c.M;
  // Exactly 0 counts as knocked out: Endurance 10 with a loss of 10 goes on to the lines after
  // this block.
  if (c.A.Endurance - m.AttackerEnduranceLoss > 0) {
    if (IsTrue(c.A, kFlying) && m.Kind != kContactMove && m.Kind != kRecoveryMove &&
        !IsSet(m.TakesFlight) && c.A.FlightCost >= c.A.Stamina - m.AttackerStaminaCost &&
        c.A.FlightCost >= 1) {
      Say(c, kConsequencesPage, c.A.Name + " is exhausted, and returns to the ground.");
    }
    if (IsTrue(c.A, kInvisible) && !IsSet(m.TurnsInvisible)) {
      Say(c, kConsequencesPage, c.A.Name + " becomes visible.");
    }
    if (m.Kind != kRecoveryMove) MindAndControl(c);
    return;
  }
  m.CrowdCheers = kTrue;
  Say(c, kConsequencesPage, c.A.Name + " is knocked out!");
  ApplyOwnFallDamage(m, c.A, c.AD, kConsequencesPage, c.dice);
  Say(c, kFinalStatesPage, c.A.Name + " is out of the fight!");
  AttackerFalls(c, kFellOut);
}

void PoisonFading(ActionContext& c) {
  if (c.A.Poison <= 0) return;
  const int k = HasFlag(c.A.Flags, flag::kPillAntidote.name()) ? 2 : 1;
  // Poison 5 gives 1.5, rounded up to 2, as the most that can fade; the antidote flag doubles the
  // share to 60 percent, giving 3.
  const double fade = Ceiling(k * kPoisonFadePercent * c.A.Poison / 100.0);
  const int roll = c.dice.RollDice(Round32At(fade, kAttackerUpkeepStep), 1);
  c.M.AttackerPoisonLoss = Round16At(std::min<int>(roll, c.A.Poison), kAttackerUpkeepStep);
}

}  // namespace

void AttackerUpkeep(ActionContext& c) {
  if (!c.AttackerKilled) {
    BleedingFromWounds(c);
    OverspentStamina(c);
    BleedingAndPoison(c);
  }
  if (!c.AttackerKilled) WoundsIntoEndurance(c);
  if (!c.AttackerKilled && !HasCondition(c.A, kUnconscious)) Consciousness(c);
  if (!c.AttackerKilled) PoisonFading(c);
  // A negative change is a gain here, which is why losing control in MindAndControl adds 3.
  if (c.M.ConfidenceChange < 0) {
    Say(c, kConsequencesPage, c.Breeder(c.request.attacker_breeder).Name + "'s confidence swells!");
  }
}

}  // namespace kv
