/*
 * Turns abilities, weight sets and a move's definition into the whole numbers a turn is fought
 * with: power, stamina cost and weight totals. StatPower and MoveCost each carry a running total
 * that is rounded after every term, so merging or reordering terms can change the result. The
 * overloads that take only a slot or a move name fetch the catalogue's definition and hand over to
 * those taking a record. Nothing is remembered between calls, and ResetTurnFields alone changes
 * its argument.
 */
#include "combat/move_numbers.h"

#include <algorithm>
#include <cstdlib>

#include "breeds/barding.h"
#include "breeds/skill_ids.h"
#include "combat/engine_math.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr int kAreaMoveStrikes = 6;
constexpr double kAgilityPillCost = 1.3;

// A barding of 25 percent weight gives 1.25.
double BardingFactor(const KibbixRecord& kibbix) {
  return 1 + BardingSpec(kibbix.Breed, kibbix.Barding).WeightPercent / 100.0;
}

int AbsoluteSum(const StatWeights& w) {
  return std::abs(w.Agility) + std::abs(w.Strength) + std::abs(w.Power) + std::abs(w.Psyche) +
         std::abs(w.Stamina) + std::abs(w.Endurance);
}

int SignedSum(const StatWeights& w) {
  return w.Agility + w.Strength + w.Power + w.Psyche + w.Stamina + w.Endurance;
}

// A per-Prowess cost term. A newly made kibbix may fight at Prowess 0,
// which would divide by zero and end the game: it counts as Prowess 1.
double PerProwess(double amount, int prowess) {
  return amount / std::max(prowess, 1);
}

}  // namespace

double MovingAgility(int prowess, int effective_agility) {
  // Prowess 25 gives a factor of 25 * 6 / 150 = 1, so the agility counts in full there; at Prowess
  // 50 it counts double.
  return prowess * 6 / 150.0 * effective_agility;
}

double MovingAgility(const KibbixRecord& kibbix, const BreedDetails& breed) {
  return MovingAgility(kibbix.Prowess, EffectiveAgility(kibbix, breed, true));
}

int StatPower(const StatWeights& w, const KibbixRecord& k, const BreedDetails& breed, int skill,
              Impairment impairment) {
  constexpr std::string_view step = "stat power";
  const double barding = BardingFactor(k);
  const double agility = MovingAgility(k, breed);
  // Without impairment the scaled agility and the stamina share enter their terms unrounded; the
  // branch below rounds both before the skill adjustment, so the two can differ by rounding even
  // for an unimpaired kibbix.
  if (impairment == Impairment::kIgnored) {
    int p = Round16At(k.Strength / 5.0 * w.Strength, step);
    p = Round16At(k.Power / 5.0 * w.Power + p, step);
    p = Round16At(EffectivePsyche(k) / 5.0 * w.Psyche + p, step);
    p = Round16At(k.EnduranceBase / 6.0 / 5.0 * w.Endurance * barding + p, step);
    p = Round16At(agility / 5.0 * w.Agility + p, step);
    return Round16At(k.Prowess * 6 / 300.0 * k.Stamina / 5.0 * w.Stamina + p, step);
  }
  const auto sav = [&](int value) { return SkillAdjustedValue(k, breed, skill, value); };
  int p = Round16At(sav(k.Strength) / 5.0 * w.Strength, step);
  p = Round16At(sav(k.Power) / 5.0 * w.Power + p, step);
  p = Round16At(sav(EffectivePsyche(k)) / 5.0 * w.Psyche + p, step);
  p = Round16At(sav(Round16At(k.EnduranceBase / 6.0, step)) / 5.0 * w.Endurance * barding + p,
                step);
  const int g = Round16At(agility, step);
  const int movement = IsTrue(k, kFlying) || CanFlyNow(k, breed) ? kFlightSkill : kWalkingSkill;
  // Agility is adjusted twice, by the move's own skill and then by the skill of flying or walking,
  // so a hurt limb can lower it even when the move does not use that limb.
  const int moving_agility = SkillAdjustedValue(k, breed, movement, sav(g));
  p = Round16At(moving_agility / 5.0 * w.Agility + p, step);
  return Round16At(sav(Round16At(k.Prowess * 6 / 300.0 * k.Stamina, step)) / 5.0 * w.Stamina + p,
                   step);
}

int MoveCost(const KibbixRecord& a, const KibbixRecord& t, int slot, const MoveRecord& r) {
  constexpr std::string_view step = "move cost";
  const int n = IsSet(r.AreaEffect) ? kAreaMoveStrikes : r.Strikes;
  // Magnitudes are added, so a weight of -3 costs as much as one of +3 and opposite effects never
  // cancel in the price. The sum is kept in a wide integer because it is still to be multiplied by
  // the strikes.
  const long long terms = static_cast<long long>(r.AttackSpeed) + std::abs(r.Humiliation) +
                          std::abs(r.ConfidenceChange) + r.ExtraCost + r.ExtraFallBlows +
                          r.StaminaDrain + AbsoluteSum(r.KnockWeights) +
                          AbsoluteSum(r.AttackerWeights) + AbsoluteSum(r.TargetWeights);
  double c = Round16At(static_cast<double>(n * terms), step);
  // A target with Endurance 600 at Prowess 30 gives 100 / 30, rounded up to 4 for each point of
  // HeftCost. Rounding up happens before the multiplication, so a HeftCost of 2 adds 8, not 7.
  c = Round16At(Ceiling(PerProwess(t.Endurance / 6.0, t.Prowess)) * r.HeftCost + c, step);
  c = Round16At(Ceiling(PerProwess(t.Strength, t.Prowess)) * r.GripCost + c, step);
  c = Round16At(
      Ceiling(PerProwess(a.Endurance / 6.0, a.Prowess)) * r.OwnWeightCost * BardingFactor(a) + c,
      step);
  // Effectiveness 100 brings the cost to 90 percent and effectiveness 0 to 120 percent: a cost of
  // 50 becomes 45 or 60.
  c = Round16At(c / 100 * (0.3 * (100 - MoveEffectiveness(a, slot)) + 90), step);
  if (HasFlag(UpperCase(a.Flags), flag::kPillAgility.name())) {
    c = Round16At(Ceiling(c * kAgilityPillCost), step);
  }
  const double efficiency = EffectiveTalentLevel(a, slot, "EFFICIENCY");
  // An efficiency level of 100 takes 10 percent off, so 50 becomes 45; the floor of 1 is applied
  // before the rounding and keeps a move from being free.
  return Round16At(std::max(c / 100 * (100 - efficiency / 10), 1.0), step);
}

int MoveCost(const KibbixRecord& attacker, const KibbixRecord& target, int slot) {
  const std::string& name = attacker.Moves[slot].Name;
  return MoveCost(attacker, target, slot, GetMoveDefinition(name));
}

int MoveWeightTotal(const MoveRecord& record) {
  // Signs are kept here, unlike in MoveCost: weights of +3 and -3 total 0.
  return SignedSum(record.AttackerWeights) + SignedSum(record.TargetWeights);
}

int MoveWeightTotal(std::string_view move_name) {
  return MoveWeightTotal(GetMoveDefinition(move_name));
}

void ResetTurnFields(TurnRecord& r) {
  // Pointers let one loop clear the fields in place. A Truth field that is not listed keeps its
  // value, so a new preset effect has to be added here to be cleared on failure.
  for (Truth* field : {&r.TargetBlinded,
                       &r.Burrows,
                       &r.TargetDisobedient,
                       &r.Confuses,
                       &r.AttackerConfused,
                       &r.ElectricCharge,
                       &r.Ensnares,
                       &r.FlameShield,
                       &r.TakesFlight,
                       &r.Forcefield,
                       &r.EndsHolds,
                       &r.Hides,
                       &r.Swallows,
                       &r.TargetFalls,
                       &r.CausesBleeding,
                       &r.Slobbers,
                       &r.Gunks,
                       &r.MakesGrip,
                       &r.Prepares,
                       &r.DodgeStance,
                       &r.ParryStance,
                       &r.Excretes,
                       &r.MakesPoisonous,
                       &r.MakesVenomous,
                       &r.Revives,
                       &r.TargetShakes,
                       &r.PutsToSleep,
                       &r.StarShield,
                       &r.TucksUp,
                       &r.TurnsInvisible,
                       &r.Withdraws}) {
    *field = kFalse;
  }
  r.Humiliation = 0;
  r.TargetPoisonGain = 0;
  r.ConfidenceChange = 0;
  // AttackerLeaves is cleared only for a vanishing move; if it was set for an action that does not
  // vanish, it stays set.
  if (IsSet(r.Vanishes)) r.AttackerLeaves = kFalse;
}

}  // namespace kv
