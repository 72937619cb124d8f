/*
 * Finds the victims of an area move and takes each one through the whole action before turning to
 * the next. ResolveAreaHits visits the places of all breeder slots in random order; TreatPlace
 * drops those that cannot be hit, rolls for the rest and fills a fresh AreaVictim. That record
 * then goes through defences, contact, body blows and, if the victim lives, mind and fire, each
 * stage relying on what the ones before it stored. A move that hits nobody is marked as failed at
 * the end.
 */
#include <string>
#include <string_view>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "breeds/strike_rules.h"
#include "combat/area_steps.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "combat/move_numbers.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/skill_roll.h"

namespace kv {

namespace {

constexpr std::string_view kAreaHitsStep = "area move";
constexpr int kHitDie = 1500;
constexpr int kPlaces = kBreederSlotCount * kHandCount;
constexpr float kPartAccuracy = 3.0f;

// Single precision kept; every change computed in double.
// An area move's base multiplier differs from a single strike's: no ram
// bonus, a claw bonus for the claw skill only, and no attack from above.
float BaseMultiplier(ActionContext& c) {
  const TurnRecord& m = c.M;
  // Runs from 0.9 at an X of 0 to 1.1 at 100; the bonuses below are added to it, not multiplied
  // in.
  float f = static_cast<float>(0.9 + 0.2 * c.X / 100.0);
  // The first strike earns nothing extra: a count of 3 raises the multiplier by 0.2.
  if (c.Skill == kClawSkill) Raise(f, 0.1 * (StrikeCount(c.A, kClawSkill) - 1));
  if (IsSet(m.TailBlow)) {
    if (c.AD.TailKind == kClawedTail) Raise(f, 0.1 * c.AD.TailClaws);
    if (c.AD.TailKind == kClubTail) Raise(f, 0.1 * c.AD.SkillRating[kClubSkill]);
  }
  if (IsSet(m.KickBlow)) Raise(f, 0.1 * c.AD.SkillRating[kHoofSkill]);
  Raise(f, 0.001 * AttackerTalent(c, "FEROCITY"));
  // The sentence appears once per action because the base is worked out before any victim is
  // chosen.
  if (IsTrue(c.A, kPrepared)) {
    Raise(f, 0.1);
    AddToPage(c.M, kAttemptPage, Sentence("A well-prepared attack!"));
  }
  return f;
}

bool CanFight(const KibbixRecord& k) {
  return !HasCondition(k, kUnconscious) && k.InMatch != 0;
}

// The tests of who can be a victim, on the live records.
bool MayBeVictim(const ActionContext& c, int b, int s) {
  if (b == c.request.attacker_breeder && s == c.request.attacker_hand) return false;
  const ViduzirRecord& breeder = c.slots[b];
  // A breeder with nobody left to fight is passed over entirely. While one of its pair can fight,
  // an unconscious partner may still be hit.
  if (!CanFight(breeder.Kibbix[1]) && !CanFight(breeder.Kibbix[2])) return false;
  const KibbixRecord& k = c.Live(b, s);
  if (breeder.InMatch != kTrue || k.InMatch != kTrue) return false;
  const BodyPart& body = k.BodyTable[part::kBody];
  // A body already damaged to its capacity takes no further part as a victim.
  return body.Damage < body.Capacity;
}

bool OutOfReach(const TurnRecord& m, const KibbixRecord& v) {
  return (HasCondition(v, kFlying) && m.Kind == kContactMove) ||
         (HasCondition(v, kBurrowed) && m.Kind != kMindMove) ||
         (HasCondition(v, kUnconscious) && m.Kind == kMindMove) ||
         (HasCondition(v, kProne) && IsSet(m.NotAgainstProne));
}

// The same figure works in opposite directions. With X at 100 and no talents, an opponent is hit
// on 1 to 1000 of 1500, while a fighter of the attacker's own breeder is hit on 1001 to 1500. FURY
// widens the first range, CARE narrows the second.
bool HitRoll(ActionContext& c, int b) {
  const int r = c.dice.RollDice(kHitDie, 1);
  if (b != c.request.attacker_breeder) return r <= 10 * c.X + AttackerTalent(c, "FURY");
  return r > 10 * c.X + AttackerTalent(c, "CARE");
}

void AddState(std::string& state, std::string_view first, std::string_view more) {
  state += state.empty() ? first : more;
}

// The victim's states: its multiplier and the phrase that opens its hit
// sentence, worded for a blow that sweeps several fighters at once.
void StateAdjustments(ActionContext& c, AreaVictim& v) {
  const TurnRecord& m = c.M;
  // A friendly move keeps the base multiplier and gives the hit sentence no opening phrase.
  if (IsSet(m.Friendly)) return;
  const KibbixRecord& k = v.V;
  std::string& s = v.state;
  if (IsTrue(k, kProne) && m.Kind != kMindMove && !IsSet(m.NeedsDownedTarget)) {
    Raise(v.multiplier, 0.1);
    s = "Prone";
  }
  const int pinner = FindPinner(c.slots, v.breeder, v.hand);
  // A victim held down by the attacker itself earns no bonus here.
  if (pinner > 0 && pinner != CombatantCode(c.request.attacker_breeder, c.request.attacker_hand) &&
      m.Kind != kMindMove) {
    Raise(v.multiplier, 0.1);
    AddState(s, "Pinned", " and pinned");
  }
  const int held = k.GripTarget;
  if (held > 0) {
    Raise(v.multiplier, 0.1);
    // The split word lets one ending serve both cases: "Preoccupied with..." on its own, or "Prone
    // and preoccupied with..." after another state.
    AddState(s, "P", " and p");
    s += "reoccupied with her attack on " + c.Live(BreederOfCode(held), HandOfCode(held)).Name;
  }
  const bool tucked = IsTrue(k, kTuckedUp);
  // The multiplier changes here, but the wording waits until it is known whether the victim is
  // prepared as well. Both together take off 0.2 and read "Tucked up and prepared for the attack";
  // prone and prepared cancel out and read "Prone, but prepared for the attack".
  if (tucked) Raise(v.multiplier, -0.1);
  if (IsTrue(k, kPrepared)) {
    Raise(v.multiplier, -0.1);
    if (!s.empty()) {
      s += std::string(", but ") + (tucked ? "tucked up and " : "") + "prepared for the attack";
    } else {
      s = std::string(tucked ? "Tucked up and p" : "P") + "repared for the attack";
    }
  } else if (tucked) {
    AddState(s, "Tucked up", ", but tucked up");
  }
}

int StruckPart(ActionContext& c, const AreaVictim& v) {
  const TurnRecord& m = c.M;
  // Returns 0 without drawing a roll; the later stages take 0 to mean that no single part was
  // struck.
  if (m.Kind == kMindMove || IsSet(m.Friendly) || IsSet(m.WholeBody)) return 0;
  return PickHitPart(c.dice, v.V, v.VD, HitAim{0, kPartAccuracy, 1});
}

void DamageFigure(ActionContext& c, AreaVictim& v) {
  const TurnRecord& m = c.M;
  // The attacker's share enters both sums: with the target weights it makes the power, with the
  // knock weights the knock. For example, 30 plus 10 is a power of 40, and a multiplier of 1.2
  // makes that 48 damage. The unmultiplied power is kept for the victim's natural weapons.
  const int own = StatPower(m.AttackerWeights, c.A, c.AD, c.Skill, Impairment::kApplied);
  const int power = own + StatPower(m.TargetWeights, v.V, v.VD, c.Skill, Impairment::kIgnored);
  v.knock = static_cast<std::int16_t>(
      own + StatPower(m.KnockWeights, c.A, c.AD, c.Skill, Impairment::kApplied));
  v.power = Round16At(power, kAreaHitsStep);
  v.damage =
      Round16At(static_cast<double>(static_cast<float>(power) * v.multiplier), kAreaHitsStep);
  // Overwritten for each victim, so after the loop it holds the figure of the last one hit.
  c.M.KnockForce = v.knock;
}

void TreatPlace(ActionContext& c, float base, int b, int s) {
  if (!MayBeVictim(c, b, s)) return;
  AreaVictim v;
  v.breeder = b;
  v.hand = s;
  v.V = c.Live(b, s);
  v.VD = GetKibbixBreedDetails(v.V);
  // Reach is tested first, so a fighter out of reach uses up no hit roll.
  if (OutOfReach(c.M, v.V) || !HitRoll(c, b)) return;
  // Counted before the defences, so a blow stopped by a force field still keeps the move from
  // failing.
  AddChecked(c.M.HitCount, 1, kAreaHitsStep);
  v.multiplier = base;
  StateAdjustments(c, v);
  v.part = StruckPart(c, v);
  DamageFigure(c, v);
  AreaDefences(c, v);
  if (c.M.Kind == kContactMove && !v.force_field) AreaContact(c, v);
  AreaBodyBlows(c, v);
  if (!v.dead) AreaMindAndFire(c, v);
}

}  // namespace

FighterResultEntry& ResultOf(ActionContext& c, const AreaVictim& v) {
  return c.M.FighterResult[v.breeder][v.hand];
}

int RollDie(ActionContext& c, int sides) {
  return c.dice.RollDice(sides, 1);
}

void ResolveAreaHits(ActionContext& c) {
  const float base = BaseMultiplier(c);
  c.M.HitCount = 0;
  // The braces start every place as not yet drawn.
  OneBased<OneBased<bool, kHandCount>, kBreederSlotCount> drawn{};
  for (int draws = 0; draws < kPlaces; ++draws) {
    int b = 0;
    int s = 0;
    // Draws again until an unused place turns up, so the number of rolls varies. It can end
    // because the outer loop asks for exactly as many places as there are.
    do {
      b = c.dice.RollDice(kBreederSlotCount, 1);
      s = c.dice.RollDice(kHandCount, 1);
    } while (drawn[b][s]);
    drawn[b][s] = true;
    TreatPlace(c, base, b, s);
  }
  if (c.M.HitCount > 0) return;
  c.M.HitSounds = "none";
  c.M.MoveFailed = kTrue;
  c.M.NothingHit = kTrue;
}

}  // namespace kv
