/*
 * Works out what one recovery action achieves and writes it into the turn record. ResolveRecovery
 * gathers the record, the fighter, her breed, the zone's climate and the dice into one Recovery
 * value, then returns from the first branch that applies, so one action never treats two
 * conditions. The fighter's own record is read through a const reference: gains go down as
 * negative losses and costs, and ended conditions as flags. The dice are shared with the caller,
 * so the number and order of rolls in a branch affect later rolls too.
 */
#include "combat/recovery_action.h"
#include "combat/move_numbers.h"

#include <algorithm>
#include <string>

#include "breeds/barding.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kRecoveryActionStep = "recovery";

// Holds references, so it must not outlive the ResolveRecovery call that builds it. It is filled
// by position, which ties the initializer there to the order of these fields.
struct Recovery {
  TurnRecord& r;
  const KibbixRecord& a;
  const BreedDetails& ad;
  int climate = 0;
  Dice& dice;

  // Closes the text with a sentence break; a sentence built in pieces uses AddToPage for its
  // earlier pieces and Page for the last one.
  void Page(int page, const std::string& text) { AddToPage(r, page, text + kSentenceBreak); }
  int MaxEnd() const { return MaxEndurance(a, ad, climate, false); }
  int MaxSta() const { return MaxStamina(a, ad, climate, false); }
  bool LiesLow() const {
    return IsTrue(a, kWithdrawn) || IsTrue(a, kTuckedUp) || IsTrue(a, kBurrowed);
  }
  // The barding's weight raises the cost by its percentage: a rating of 10 with a weight of 20
  // percent adds 12. The sum with any cost already recorded is what gets rounded.
  void EffortCost() {
    const double w = BardingSpec(a.Breed, a.Barding).WeightPercent;
    r.AttackerStaminaCost =
        Round16At(r.AttackerStaminaCost + ad.EnduranceRating * (1 + w / 100), kRecoveryActionStep);
  }
  // "N", "N uncurls and" or "N resurfaces and".
  std::string Opening() const {
    if (IsTrue(a, kTuckedUp)) return a.Name + " uncurls and";
    if (IsTrue(a, kBurrowed)) return a.Name + " resurfaces and";
    return a.Name;
  }
  // A gain is booked as a negative loss, so recovering 5 Endurance lowers AttackerEnduranceLoss by
  // 5. When both gains are zero, no sentence is written.
  void RecoverySentence(int endurance, int stamina) {
    AddChecked(r.AttackerEnduranceLoss, -endurance, kRecoveryActionStep);
    AddChecked(r.AttackerStaminaCost, -stamina, kRecoveryActionStep);
    std::string list;
    if (endurance > 0) AddToList(list, NumberText(endurance) + " Endurance");
    if (stamina > 0) AddToList(list, NumberText(stamina) + " Stamina");
    if (list.empty()) return;
    JoinWithAnd(list);
    Page(kHitsPage, "She recovers " + list + "!");
  }
};

// The first roll decides between sleeping on, which restores Endurance and Stamina, and waking,
// which restores nothing and may leave her confused.
void Asleep(Recovery& c) {
  const int k = c.dice.RollDice(c.MaxSta(), 1);
  if (c.a.Stamina < k) {
    c.Page(kAttemptPage, c.a.Name + " remains asleep!");
    // The division is in whole numbers and comes first: Strength 23 gives 4 * 6 = 24. The gain
    // stops at what she lacks, and the floor of 0 keeps Endurance above the maximum from turning
    // into a loss.
    const int e = std::min(c.a.Strength / 5 * 6, std::max(c.MaxEnd() - c.a.Endurance, 0));
    // With a maximum of 50 a third is 16.67, taken up to 17; if she lacks only 10, she gets 10.
    const int s = Round16At(std::min(Ceiling(c.MaxSta() / 3.0),
                                     static_cast<double>(std::max(c.MaxSta() - c.a.Stamina, 0))),
                            kRecoveryActionStep);
    c.RecoverySentence(e, s);
    return;
  }
  c.r.AttackerWakes = kTrue;
  c.Page(kAttemptPage, c.a.Name + " wakes up!");
  // The roll is drawn on every waking, even if she is already confused, so that condition does not
  // shift the later dice.
  const bool tired = c.a.Stamina < c.dice.RollDice(c.a.StaminaBase, 1);
  if (tired && !HasCondition(c.a, kConfused)) {
    c.r.AttackerConfused = kTrue;
    c.Page(kAttemptPage, c.a.Name + " is confused!");
  }
}

void Stunned(Recovery& c) {
  if (c.a.Stamina < c.dice.RollDice(c.MaxSta(), 1)) {
    c.Page(kAttemptPage, c.a.Name + " fails to recover the ability to move!");
  } else {
    c.r.AttackerStunEnds = kTrue;
    c.Page(kAttemptPage, c.a.Name + " recovers the ability to move!");
  }
}

// Two contests in turn: strength against the hold, then, for a slippery fighter, agility against
// the holder's speed. Failing both leaves her held with the stamina already charged.
void Escape(Recovery& c, const KibbixRecord& p) {
  const MoveRecord grip = GetMoveDefinition(p.Moves[p.GripSlot].Name);
  const int tenacity = EffectiveTalentLevel(p, p.GripSlot, "TENACITY");
  const int agility = EffectiveAgility(p, true);
  // The holder's Strength is the default measure of the grip; the grip kinds below replace it,
  // along with the words used for the holder.
  double g = p.Strength;
  std::string holder = p.Name + "'s grip";
  if (grip.GripKind == kGripByPower) {
    g = p.Power;
    holder = p.Name + "'s power";
  } else if (grip.GripKind == kGripByWeight) {
    const double w = BardingSpec(p.Breed, p.Barding).WeightPercent;
    // Endurance 120 under barding of 20 percent weight gives 120 / 6 * 1.2 = 24.
    g = Round16At(p.Endurance / 6.0 * (1 + w / 100), kRecoveryActionStep);
    holder = "beneath " + p.Name;
  } else if (grip.GripKind == kGripByImpalement) {
    g = Round16At(MovingAgility(p.Prowess, agility), kRecoveryActionStep);
    holder = p.Name + "'s impalement";
  }
  // A grip figure of 50 with effectiveness 80 and tenacity 20 gives a hold of 50 / 100 * 100 = 50.
  const int hold =
      Round16At(g / 100 * (MoveEffectiveness(p, p.GripSlot) + tenacity), kRecoveryActionStep);
  const int speed = Round16At((1 + tenacity / 100.0) * agility, kRecoveryActionStep);
  // A fighter of Prowess 0 struggles as one of Prowess 1 instead of
  // dividing by zero.
  const int prowess = std::max<int>(c.a.Prowess, 1);
  // Charged before the rolls, so a failed struggle costs as much as a successful one. A hold of 50
  // against Prowess 20 is 2.5, taken up to 3.
  c.r.AttackerStaminaCost = Round16At(
      c.r.AttackerStaminaCost + Ceiling(static_cast<double>(hold) / prowess), kRecoveryActionStep);

  // Rolled into a variable first because C++ does not fix the order in which the two sides of a
  // comparison are evaluated. A tie goes to the holder.
  const int pull = c.dice.RollDice(c.a.Strength, 1);
  if (c.dice.RollDice(hold, 1) < pull) {
    c.Page(kAttemptPage, c.a.Name + " escapes from " + holder + "!");
    c.r.AttackerBreaksFree = kTrue;
    c.r.AttackerMotion = "fast_withdraw_left";
    c.r.AttackSounds = "attack";
    c.r.AttackerLeaves = kTrue;
    return;
  }
  // Both rolls are drawn before slipperiness is looked at, so the dice advance equally for every
  // fighter who fails the first contest.
  const int wriggle = c.dice.RollDice(EffectiveAgility(c.a, c.ad, true), 1);
  const int clamp = c.dice.RollDice(speed, 1);
  const bool slippery = HasFlag(c.a.Flags, flag::kGreasedUp.name()) ||
                        HasFlag(c.a.Flags, flag::kSlobbery.name()) ||
                        HasFlag(c.a.Flags, flag::kGunky.name()) || c.ad.Slippery;
  // A grip by power cannot be slipped, however agile or greasy the fighter is.
  if (slippery && clamp < wriggle && grip.GripKind != kGripByPower) {
    c.Page(kAttemptPage, c.a.Name + " slips out from " + holder + "!");
    c.r.AttackerBreaksFree = kTrue;
    c.r.AttackerMotion = "FALL";
    c.r.AttackerLeaves = kTrue;
    return;
  }
  c.r.AttackerMotion = "THRASH";
  c.r.AttackSounds = "attack";
  c.Page(kAttemptPage, c.a.Name + " fails to escape from " + holder + ".");
}

// Leaves the sentence open after its subject, so the caller must finish it with a text that starts
// with a space. A fighter already lying low gets no falling motion.
void RollInTheDirt(Recovery& c) {
  c.r.AttackSounds = "attack";
  if (!c.LiesLow()) c.r.AttackerMotion = "FALL";
  AddToPage(c.r, kAttemptPage, c.Opening());
  c.r.HitSounds = "burrow";
  c.r.AttackerLeaves = kTrue;
}

void Ensnared(Recovery& c) {
  RollInTheDirt(c);
  c.r.AttackerBreaksFree = kTrue;
  c.Page(kAttemptPage, " frees herself from the web!");
  c.EffortCost();
}

void RecoverFromBurning(Recovery& c) {
  RollInTheDirt(c);
  // Three quarters, taken up, so small fires go out at once: Burning 3 gives 2.25 and loses all 3,
  // while Burning 4 loses 3 and keeps 1.
  c.r.AttackerBurningLoss = Round16At(Ceiling(c.a.Burning * 0.75), kRecoveryActionStep);
  c.Page(kAttemptPage, c.r.AttackerBurningLoss == c.a.Burning
                           ? " manages to extinguish the flames!"
                           : " manages to extinguish some of the flames!");
  c.EffortCost();
}

void RecoverFromBleeding(Recovery& c) {
  // Capped at her Bleeding so the loss cannot exceed what there is; equality later selects the
  // wording for a full stop.
  int loss = std::min(c.dice.RollDice(3, 1), static_cast<int>(c.a.Bleeding));
  if (HasFlag(c.a.Flags, flag::kPillCoagulant.name())) {
    // The extra point is capped again: with Bleeding 2, a loss of 2 stays 2.
    loss = std::min(loss + 1, static_cast<int>(c.a.Bleeding));
    AddToPage(c.r, kAttemptPage, "Aided by the coagulants in her bloodstream, ");
  }
  c.r.AttackerBleedingLoss = static_cast<std::int16_t>(loss);
  c.Page(kAttemptPage,
         c.a.Name + (loss == c.a.Bleeding ? " manages to staunch the bleeding!"
                                          : " manages to staunch some of the bleeding!"));
}

// The fallback when nothing else can be worked on. A flying fighter gets no withdrawing motion and
// does not set AttackerLeaves.
void Rest(Recovery& c) {
  if (IsTrue(c.a, kFlying)) {
    c.Page(kAttemptPage, c.a.Name + " swoops down from the sky to rest...");
    c.r.AttackSounds = "none";
  } else {
    c.r.AttackerMotion = "withdraw_left";
    c.r.AttackSounds = "withdraw";
    c.r.AttackerLeaves = kTrue;
    c.Page(kAttemptPage, c.a.Name + " holds back to recuperate...");
  }
  // Unlike the sleeper's gain, this divides in floating point: Strength 23 gives 13.8 before
  // rounding. Both gains are again limited to what she lacks.
  const int e = Round16At(std::min(c.a.Strength / 5.0 * 3,
                                   static_cast<double>(std::max(c.MaxEnd() - c.a.Endurance, 0))),
                          kRecoveryActionStep);
  const int s = Round16At(std::min(Ceiling(c.MaxSta() / 6.0),
                                   static_cast<double>(std::max(c.MaxSta() - c.a.Stamina, 0))),
                          kRecoveryActionStep);
  c.RecoverySentence(e, s);
}

}  // namespace

void ResolveRecovery(TurnRecord& record, const FighterView& attacker, int zone,
                     const BreederSlots& slots, Dice& dice) {
  Recovery c{record, attacker.kibbix, attacker.breed, ZoneClimate(zone), dice};
  const KibbixRecord& a = attacker.kibbix;
  if (HasCondition(a, kUnconscious)) {
    // An unconscious fighter does nothing herself; only the pill works on, without a sentence.
    if (HasFlag(a.Flags, flag::kPillCoagulant.name()))
      AddChecked(record.AttackerBleedingLoss, 3, kRecoveryActionStep);
    return;
  }
  if (HasCondition(a, kAsleep)) return Asleep(c);
  if (HasCondition(a, kStunned)) return Stunned(c);
  // A code of 1 or more identifies the holder and is split into breeder and hand to find her
  // record.
  const int pinner = FindPinner(slots, attacker.breeder, attacker.hand);
  if (pinner >= 1) {
    const KibbixRecord& p = slots[BreederOfCode(pinner)].Kibbix[HandOfCode(pinner)];
    return Escape(c, p);
  }
  if (HasCondition(a, kEnsnared)) return Ensnared(c);
  // A crippled fighter cannot rear up, so she falls through to the later conditions instead of
  // spending the action here.
  if (HasCondition(a, kProne) && !IsCrippled(a, attacker.breed)) {
    c.Page(kAttemptPage, a.Name + " rears back up for action!");
    record.AttackSounds = "attack";
    record.AttackerStandsUp = kTrue;
    c.EffortCost();
    return;
  }
  if (a.Burning >= 1) return RecoverFromBurning(c);
  if (HasCondition(a, kConfused)) {
    // Endurance equal to the roll is enough to clear her head.
    if (a.Endurance < dice.RollDice(a.EnduranceBase, 1)) {
      c.Page(kAttemptPage, a.Name + " fails to recover from her confusion!");
    } else {
      record.AttackerConfusionEnds = kTrue;
      c.Page(kAttemptPage, a.Name + " is no longer confused!");
    }
    return;
  }
  // With her vision fully impaired the blindness cannot lift, and the action goes on to bleeding
  // or rest.
  if (HasCondition(a, kBlind) && VisionImpairment(a, attacker.breed) < kFullImpairment) {
    record.AttackerSightReturns = kTrue;
    c.Page(kAttemptPage, a.Name + " is no longer blind!");
    return;
  }
  if (a.Bleeding >= 1) return RecoverFromBleeding(c);
  Rest(c);
}

}  // namespace kv
