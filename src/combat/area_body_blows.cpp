/*
 * Works out what an area move does to the body of one victim once the blow's damage is known:
 * concussion, bleeding, knock-downs, falls and wrecked parts. AreaBodyBlows runs the steps in
 * order on the victim's result entry, where each adds damage or flags that later steps read; none
 * of them changes the victim's own record. Wrecked parts come last so that damage from concussion
 * and from the fall counts too. What happened is also noted on the AreaVictim, for instance in
 * dead and blood_in_eyes.
 */
#include <string>
#include <string_view>

#include "breeds/breed_lookup.h"
#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/area_steps.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/consequence_steps.h"
#include "combat/engine_math.h"
#include "combat/falls.h"
#include "model/rules/body_part_words.h"
#include "model/rules/skill_impairment.h"
#include "model/rules/skill_roll.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kAreaBodyBlowsStep = "area body blows";
constexpr int kBleedDie = 10000;
constexpr int kBleedBase = 300;
constexpr double kTenth = 0.1;

std::int16_t& Damage(FighterResultEntry& r, int part_type) {
  return r.PartDamage[part_type];
}

const BodyPart& Part(const AreaVictim& v, int part_type) {
  return v.V.BodyTable[part_type];
}

// The part's damage with what this action adds reaches its capacity.
bool Reaches(const AreaVictim& v, const FighterResultEntry& r, int part_type) {
  return Part(v, part_type).Damage + r.PartDamage[part_type] >= Part(v, part_type).Capacity;
}

// This action wrecks the part: whole before, at its capacity after.
bool Wrecks(const AreaVictim& v, const FighterResultEntry& r, int part_type) {
  return Part(v, part_type).Damage < Part(v, part_type).Capacity && Reaches(v, r, part_type);
}

// A tenth of the blow to the head passes to a part under it.
void AreaConcussion(ActionContext& c, const AreaVictim& v, int head_damage) {
  const int under = PickCoveredPart(v.VD, part::kHead, c.dice);
  const std::int16_t e = Round16At(kTenth * head_damage, kAreaBodyBlowsStep);
  // Nothing happens when no part lies under the head or the tenth rounds to 0. A blow of 30 passes
  // on 3, which goes to the part alone and not to EnduranceLoss.
  if (under < 1 || e < 1) return;
  AddChecked(Damage(ResultOf(c, v), under), e, kAreaBodyBlowsStep);
  Say(c, kConsequencesPage,
      "The blow to " + v.V.Name + "'s head causes concussion to her " + PartNoun(v.VD, under) +
          " for an additional " + NumberText(e) + " damage!");
}

void BlowToTheHead(ActionContext& c, const AreaVictim& v) {
  const int head = ResultOf(c, v).PartDamage[part::kHead];
  if (head < 1 || c.M.Kind != kContactMove) return;
  // Head damage of 10 against a capacity of 40 causes concussion on a roll of 10 or less out of
  // 40.
  if (head >= RollDie(c, Part(v, part::kHead).Capacity)) AreaConcussion(c, v, head);
}

bool SightGone(const AreaVictim& v) {
  return HasCondition(v.V, kBlind) || v.VD.SenseWeight >= 100 || VisionImpairment(v.V, v.VD) >= 100;
}

void AreaBleeding(ActionContext& c, AreaVictim& v) {
  if (v.armour_struck) return;
  FighterResultEntry& r = ResultOf(c, v);
  const int carnage = AttackerTalent(c, "CARNAGE");
  // The cut multiplies the chance: CARNAGE 100 with a cut of 2 bleeds on 800 or less out of 10000,
  // and a cut of 0 cannot bleed.
  if ((kBleedBase + carnage) * c.M.Cut < RollDie(c, kBleedDie)) return;
  // A tenth of the damage is rounded up, so 25 adds 3 and even 1 adds 1.
  r.BleedingGain = Round16At(r.BleedingGain + Ceiling(kTenth * v.damage), kAreaBodyBlowsStep);
  if (r.BleedingGain <= 0) return;
  Say(c, kConsequencesPage, v.V.Name + " is bleeding badly from the attack...");
  if (v.part == 0 || v.VD.Eyes[v.part] != kSplashingPart) return;
  const int splash = RollDie(c, Part(v, v.part).Capacity);
  // A victim who already sees nothing cannot be blinded by blood. Otherwise the harder the blow
  // against the part's capacity, the likelier the splash.
  if (SightGone(v) || splash > v.damage) return;
  v.blood_in_eyes = true;
  c.M.TargetBlinded = kTrue;
  Say(c, kConsequencesPage,
      "Blood splashes into " + v.V.Name + "'s " + PartNoun(v.VD, part::kEye) +
          ", temporarily blinding her!");
}

void AreaKnockOutOfTheSky(ActionContext& c, const AreaVictim& v) {
  FighterResultEntry& r = ResultOf(c, v);
  const BreedDetails& plain = BreedRecord(v.V.Breed);
  for (int k = 1; k <= kBodyPartTypeCount; ++k) {
    // Reaches, not Wrecks: a flight part that was already at capacity before this action brings
    // the victim down as well.
    if (!SkillNeedsPart(plain, v.V.Breed, k, kFlightSkill) || !Reaches(v, r, k)) continue;
    r.Down = kTrue;
    Say(c, kConsequencesPage, v.V.Name + " is knocked out of the sky!");
    return;
  }
  // With the flight parts intact, the endurance lost decides: a loss of 30 against a base of 100
  // threatens a fall on 30 or less, and the balance roll can still save the victim.
  if (RollDie(c, v.V.EnduranceBase) > r.EnduranceLoss) return;
  if (BalanceRoll(v.V, v.VD, true, c.dice)) {
    Say(c, kConsequencesPage,
        v.V.Name + " is almost knocked out of the sky, but manages to stay aloft!");
    return;
  }
  r.Down = kTrue;
  Say(c, kConsequencesPage, v.V.Name + " is knocked out of the sky!");
}

void KnockToTheGround(ActionContext& c, const AreaVictim& v) {
  FighterResultEntry& r = ResultOf(c, v);
  const BreedDetails& plain = BreedRecord(v.V.Breed);
  for (int k = 1; k <= kBodyPartTypeCount; ++k) {
    // Here the part must be wrecked by this very action; an old wreck does not knock the victim
    // down again.
    if (!SkillNeedsPart(plain, v.V.Breed, k, kWalkingSkill) || !Wrecks(v, r, k)) continue;
    Say(c, kConsequencesPage, v.V.Name + " is knocked to the ground!");
    r.Down = kTrue;
    return;
  }
}

void KnockOver(ActionContext& c, const AreaVictim& v) {
  FighterResultEntry& r = ResultOf(c, v);
  const TurnRecord& m = c.M;
  // Down may already be set by KnockToTheGround, in which case a second knock-down would only
  // repeat the report.
  if (v.VD.NeverFalls || IsSet(r.Down) || (m.Kind != kContactMove && m.Kind != kRangedMove) ||
      IsSet(m.NoKnockOver)) {
    return;
  }
  // The balance roll is made only once the force has won: a KnockForce of 20 against a base of 100
  // gets through on 20 or less.
  if (RollDie(c, v.V.EnduranceBase) > m.KnockForce || BalanceRoll(v.V, v.VD, false, c.dice)) return;
  r.Down = kTrue;
  if (IsCoated(v.V)) AddToPage(c.M, kHitsPage, "Slipping on " + CoatingsSlippedOn(v.V) + ", ");
  Say(c, kConsequencesPage, v.V.Name + " is knocked over by the attack!");
}

// True when these steps put the victim down.
bool KnockDowns(ActionContext& c, AreaVictim& v) {
  FighterResultEntry& r = ResultOf(c, v);
  // A victim already lying down, or put down by an earlier step, gives false, so AreaBodyBlows
  // adds no fall damage.
  if (HasCondition(v.V, kProne) || IsSet(r.Down)) return false;
  // Running out of endurance is tested first and needs no roll, whether the victim is in the air
  // or on the ground.
  if (r.EnduranceLoss >= v.V.Endurance) {
    r.Down = kTrue;
    if (!HasCondition(v.V, kUnconscious)) {
      Say(c, kConsequencesPage, v.V.Name + " is knocked out!");
      v.knock_out_reported = true;
    }
  } else if (IsTrue(v.V, kFlying) || CanFlyNow(v.V, v.VD)) {
    AreaKnockOutOfTheSky(c, v);
  } else {
    KnockToTheGround(c, v);
    KnockOver(c, v);
  }
  return IsSet(r.Down);
}

int FallSeverity(ActionContext& c, const AreaVictim& v) {
  const TurnRecord& m = c.M;
  int n = 0;
  // Flying or dropped victims get 2, 4 or 6, those who could fly or suffer a FlightFall 1 to 3,
  // others 0 or 1, and 0 if they never fall. A throw rules out the first two cases. ExtraFallBlows
  // is added in each case.
  if ((IsTrue(v.V, kFlying) || IsSet(m.DropsTarget)) && !IsSet(m.ThrowsTarget)) {
    n = 2 * RollDie(c, 3);
  } else if ((CanFlyNow(v.V, v.VD) || IsSet(m.FlightFall)) && !IsSet(m.ThrowsTarget)) {
    n = RollDie(c, 3);
  } else if (!v.VD.NeverFalls) {
    n = RollDie(c, 2) - 1;
  }
  return n + m.ExtraFallBlows;
}

void AreaFall(ActionContext& c, const AreaVictim& v) {
  const int n = FallSeverity(c, v);
  if (n < 1) return;
  FighterResultEntry& r = ResultOf(c, v);
  const int impacts = RollDie(c, 3) + 1;
  std::string parts;
  int head = 0;
  std::int16_t total = 0;
  for (int i = 0; i < impacts; ++i) {
    const int k = PickHitPart(c.dice, v.V, v.VD, kNoAim);
    if (k < 1) continue;
    const std::string noun = PartNoun(v.VD, k) + ", ";
    // A part picked twice is hurt once, so the 2 to 4 impacts can wound fewer parts.
    if (parts.find(noun) != std::string::npos) continue;
    // Each part takes a thirtieth of the endurance base per point of severity, rounded up: a base
    // of 100 at severity 2 gives 6.67, so 7.
    const std::int16_t d =
        Round16At(Ceiling(v.V.EnduranceBase / 6.0 / 5.0 * n), kAreaBodyBlowsStep);
    if (k == part::kHead) head += d;
    parts += noun;
    AddChecked(Damage(r, k), d, kAreaBodyBlowsStep);
    AddChecked(r.EnduranceLoss, d, kAreaBodyBlowsStep);
    AddChecked(total, d, kAreaBodyBlowsStep);
  }
  if (!parts.empty()) {
    JoinWithAnd(parts);
    Say(c, kConsequencesPage,
        "Hitting the ground, " + v.V.Name + " sustains an additional " + NumberText(total) +
            " damage to her " + parts + "!");
  }
  // Only the head damage from the fall counts here; BlowToTheHead has already dealt with the
  // blow's own.
  if (head >= 1 && RollDie(c, Part(v, part::kHead).Capacity) <= head) AreaConcussion(c, v, head);
}

void WreckedParts(ActionContext& c, AreaVictim& v) {
  const FighterResultEntry& r = ResultOf(c, v);
  for (int k = 1; k <= kBodyPartTypeCount; ++k) {
    if (!Wrecks(v, r, k)) continue;
    const bool single = v.VD.SinglePart[k];
    // AddToPage leaves the sentence open, and one of the three endings below completes it through
    // Say.
    AddToPage(c.M, kConsequencesPage,
              v.V.Name + "'s " + PartNoun(v.VD, k) + (single ? " is " : " are ") +
                  std::string(WoundWord(k)));
    if (IsVitalPart(k)) {
      // every vital part wrecked repeats the death and the breeder's fall
      Say(c, kConsequencesPage, ", killing her!");
      Say(c, kFinalStatesPage, v.V.Name + " is dead!");
      AreaVictimFell(c, v, kFellDead);
      v.dead = true;
    } else if (k == part::kEye) {
      Say(c, kConsequencesPage, ", blinding her!");
      v.eye_destroyed = true;
    } else {
      Say(c, kConsequencesPage, "!");
    }
  }
}

}  // namespace

// The breeder and hand come from the victim, since the request names only one target.
void AreaVictimFell(ActionContext& c, const AreaVictim& v, std::int16_t how) {
  FighterFell(c, v.breeder, v.hand, how);
}

void AreaBodyBlows(ActionContext& c, AreaVictim& v) {
  BlowToTheHead(c, v);
  AreaBleeding(c, v);
  if (KnockDowns(c, v)) AreaFall(c, v);
  WreckedParts(c, v);
}

}  // namespace kv
