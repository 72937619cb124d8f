/*
 * Works out what hitting the ground costs a fighter, with one path for the action's target and one
 * for the attacker. Both turn the fighter's state into a severity, spread two to four blows over
 * random parts, test the head damage for a concussion and hand their sums to one report. The
 * target's blows become hit list entries, while the attacker's go straight to its part damage. The
 * falls flag is set before anything else, so it holds even when the severity is 0 and nothing is
 * hurt.
 */
#include "combat/falls.h"

#include <string>

#include "breeds/barding.h"
#include "breeds/part_types.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "model/rules/body_part_words.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

std::string PartName(const BreedDetails& breed, int type) {
  return std::string(BodyPartName(type, breed.SinglePart[type]));
}

namespace {

constexpr std::string_view kFallsStep = "fall";

struct FallTotals {
  std::string parts;  // comma list of the parts hit
  int total = 0;
  int head = 0;
  int concussion = 0;
  std::string covered_name;
};

bool LiesLow(const KibbixRecord& k) {
  return IsTrue(k, kWithdrawn) || IsTrue(k, kProne) || IsTrue(k, kTuckedUp);
}

// Gives 1 to 3 for a fighter able to fly and 0 or 1 for one that is not, so a fall from the ground
// may cost nothing.
int GroundSeverity(bool can_fly, Dice& dice) {
  return can_fly ? dice.RollDice(3, 1) : dice.RollDice(2, 1) - 1;
}

// One blow takes a thirtieth of the Endurance base per point of severity, raised by the barding's
// weight and rounded up, then scaled for the part. Base 300, severity 2 and weight 50 give 10 * 2
// * 1.5 = 30; a part multiplier of 0.5 makes it 15.
int BlowDamage(const KibbixRecord& k, const BreedDetails& breed, int severity, int type) {
  const double w = BardingSpec(k.Breed, k.Barding).WeightPercent;
  const double base = Ceiling(k.EnduranceBase / 6.0 / 5.0 * severity * (1 + w / 100));
  return Round16At(base * breed.DamageMultiplier[type], kFallsStep);
}

void Report(TurnRecord& r, int page, const std::string& opening, const std::string& name,
            FallTotals& totals, const BreedDetails& breed) {
  if (totals.parts.empty() || totals.total <= 0) return;
  JoinWithAnd(totals.parts);
  AddToPage(r, page, opening + " damage to her " + totals.parts + "!" + kSentenceBreak);
  if (!totals.covered_name.empty() && totals.concussion > 0) {
    AddToPage(r, page,
              "The blow to " + name + "'s " + PartName(breed, part::kHead) +
                  " causes concussion to her " + totals.covered_name + " for an additional " +
                  NumberText(totals.concussion) + " damage!" + kSentenceBreak);
  }
}

}  // namespace

void ApplyFallDamage(TurnRecord& r, const KibbixRecord& t, const BreedDetails& breed, int page,
                     Dice& dice) {
  r.TargetFalls = kTrue;
  // Read before the blows below add to the same loss, or every damaging fall would be told as "an
  // additional" one.
  const bool earlier_damage = r.TargetEnduranceLoss > 0;
  const bool can_fly = CanFlyNow(t, breed);
  int severity = 0;
  // A flying or dropped target rolls 2, 4 or 6. A throw rules that out and the flyer's ground roll
  // too, leaving at most 1; a target already low takes 0 unless it is hefted.
  if ((IsTrue(t, kFlying) || IsSet(r.DropsTarget)) && !IsSet(r.ThrowsTarget)) {
    severity = 2 * dice.RollDice(3, 1);
  } else if ((LiesLow(t) || (!can_fly && breed.NeverFalls)) && !IsSet(r.Hefts)) {
    severity = 0;
  } else {
    severity = GroundSeverity(can_fly && !IsSet(r.ThrowsTarget), dice);
  }
  severity += r.ExtraFallBlows;
  if (severity <= 0) return;

  FallTotals totals;
  const int blows = dice.RollDice(3, 1) + 1;
  for (int i = 0; i < blows; ++i) {
    const int entry = AddHit(r);
    // The part is picked before the full-list test, so a full list does not spare the draw.
    const int type = PickHitPart(dice, t, breed, kNoAim);
    if (entry == 0) continue;  // the list is full: the blow is dropped whole
    if (type == 0) {
      RemoveLastHit(r);
      continue;
    }
    const int damage = BlowDamage(t, breed, severity, type);
    if (damage < 1) {
      RemoveLastHit(r);
      continue;
    }
    HitEntry& hit = r.HitList[entry];
    hit.PartType = static_cast<std::int16_t>(type);
    hit.Damage = static_cast<std::int16_t>(damage);
    hit.Concussive = kTrue;
    AddToList(totals.parts, PartName(breed, type));
    AddChecked(r.TargetEnduranceLoss, damage, kFallsStep);
    totals.total += damage;
    if (type == part::kHead) totals.head += damage;
  }
  // Head damage of 12 against a capacity of 40 passes on rolls of 1 to 12.
  if (totals.head >= dice.RollDice(t.BodyTable[part::kHead].Capacity, 1)) {
    const int entry = AddHit(r);
    const int covered = PickCoveredPart(breed, part::kHead, dice);
    // Taken back only if an entry was added; otherwise an earlier blow would be removed.
    if (entry != 0 && covered == 0) RemoveLastHit(r);
    if (entry != 0 && covered != 0) {
      // A tenth of the head damage, rounded up: 12 gives 2. It stays out of totals.total because
      // the report gives it a sentence of its own.
      const int damage = Round16At(Ceiling(totals.head * 0.1), kFallsStep);
      HitEntry& hit = r.HitList[entry];
      hit.PartType = static_cast<std::int16_t>(covered);
      hit.Damage = static_cast<std::int16_t>(damage);
      hit.Concussive = kTrue;
      AddChecked(r.TargetEnduranceLoss, damage, kFallsStep);
      totals.concussion += damage;
      totals.covered_name = PartName(breed, covered);
    }
  }
  const std::string opening =
      (r.ExtraFallBlows > 0 ? "Slammed into the ground, " : "Hitting the ground, ") + t.Name +
      " sustains " + (earlier_damage ? "an additional " : "") + NumberText(totals.total);
  Report(r, page, opening, t.Name, totals, breed);
}

void ApplyOwnFallDamage(TurnRecord& r, const KibbixRecord& a, const BreedDetails& breed, int page,
                        Dice& dice) {
  r.AttackerFalls = kTrue;
  const bool can_fly = CanFlyNow(a, breed);
  int severity = 0;
  if (IsTrue(a, kFlying) || r.Leaped == kTrue) {
    severity = 2 * dice.RollDice(3, 1);
  } else if (LiesLow(a) || (!can_fly && breed.NeverFalls)) {
    severity = 0;
  } else {
    severity = GroundSeverity(can_fly, dice);
  }
  if (severity <= 0) return;

  FallTotals totals;
  const int blows = dice.RollDice(3, 1) + 1;
  for (int i = 0; i < blows; ++i) {
    const int type = PickHitPart(dice, a, breed, kNoAim);
    // A blow on a hard part is spent, not moved to another part.
    if (type == 0 || breed.Hard[type]) continue;
    AddToList(totals.parts, PartName(breed, type));
    const int damage = BlowDamage(a, breed, severity, type);
    AddChecked(r.AttackerPartDamage[type], damage, kFallsStep);
    AddChecked(r.AttackerEnduranceLoss, damage, kFallsStep);
    totals.total += damage;
    if (type == part::kHead) totals.head += damage;
  }
  if (totals.head >= dice.RollDice(a.BodyTable[part::kHead].Capacity, 1)) {
    const int covered = PickCoveredPart(breed, part::kHead, dice);
    if (covered != 0) {
      const int damage = Round16At(Ceiling(totals.head * 0.1), kFallsStep);
      AddChecked(r.AttackerPartDamage[covered], damage, kFallsStep);
      AddChecked(r.AttackerEnduranceLoss, damage, kFallsStep);
      totals.concussion += damage;
      totals.covered_name = PartName(breed, covered);
    }
  }
  Report(r, page, "Hitting the ground, " + a.Name + " sustains " + NumberText(totals.total), a.Name,
         totals, breed);
}

}  // namespace kv
