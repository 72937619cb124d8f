/*
 * Writes the outcome of one action, already worked out in a turn record, into the match. The
 * target side or the area comes first and the actor's own costs and conditions last. Within each
 * part the order of steps is part of the rules, since later steps read what earlier ones wrote: a
 * knock-out looks at the Endurance just taken, and a new grip is made after the old one has ended.
 * Small helpers keep the values in range and the grips of both sides consistent.
 */
#include "match/turn_result.h"

#include <algorithm>
#include <cstdint>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "breeds/skill_of_move.h"
#include "combat/body_tests.h"
#include "combat/turn_record.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/abilities.h"
#include "model/rules/body_part_words.h"
#include "model/rules/first_aid.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/saturating.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"

namespace kv {

namespace {

constexpr std::int16_t kKnockDownSpeed = -500;
constexpr int kOwnPartnerKillBravado = -6;
constexpr int kKillBravadoLoss = -3;
constexpr int kSelfKillBravado = -3;

// A coating or condition amount: never below 0, never past 16 bits.
std::int16_t Amount(std::int64_t value) {
  return SaturateInt16(std::max<std::int64_t>(0, value));
}

// Works on one action. The match and the record are held by reference and must outlive it, while
// the choice is a copy taken at the start.
class Applier {
 public:
  Applier(MatchContext& c, const TurnRecord& r)
      : c_(c), r_(r), climate_(ZoneClimate(c.zone)), choice_(c.choice) {}

  // Exactly one of the two target steps runs, then the actor's. The target side therefore still
  // sees the actor as it was before its costs.
  void Run() {
    if (!IsSet(r_.Untargeted))
      SingleTarget();
    else
      AreaAndSelf();
    Actor();
  }

 private:
  KibbixRecord& A() { return c_.Kibbix(choice_.actor); }
  int AB() const { return choice_.actor.breeder; }
  int AS() const { return choice_.actor.hand; }

  // Bravado stays within 0 to 100: a loss of 3 from 2 ends at 0.
  void Bravado(int breeder, std::int64_t change) {
    ViduzirRecord& b = c_.Breeder(breeder);
    b.Bravado = static_cast<std::int16_t>(std::clamp<std::int64_t>(b.Bravado + change, 0, 100));
  }
  // The ceiling depends on the kibbix and the zone's climate. It is raised to at least 0 because
  // std::clamp needs an upper bound no lower than the lower one. A change of 0 still cuts a value
  // that lies above the ceiling.
  void Endurance(KibbixRecord& k, std::int64_t change) {
    const int most = std::max(0, MaxEndurance(k, climate_, false));
    k.Endurance =
        static_cast<std::int16_t>(std::clamp<std::int64_t>(k.Endurance + change, 0, most));
  }
  void Stamina(KibbixRecord& k, std::int64_t change) {
    const int most = std::max(0, MaxStamina(k, climate_, false));
    k.Stamina = static_cast<std::int16_t>(std::clamp<std::int64_t>(k.Stamina + change, 0, most));
  }
  // Damage runs from 0 up to the part's capacity, so further blows to a ruined part add nothing.
  static void Wear(BodyPart& part, std::int64_t change) {
    part.Damage = static_cast<std::int16_t>(std::clamp<std::int64_t>(
        part.Damage + change, 0, std::max<std::int16_t>(0, part.Capacity)));
  }
  static void Flag(KibbixRecord& k, int flag, bool on) { k.ConditionFlags[flag] = ToTruth(on); }
  static bool Has(const KibbixRecord& k, int flag) { return k.ConditionFlags[flag] != kFalse; }
  // Marks death by filling the body's damage to its capacity, and sets unconscious as well, so
  // that tests for consciousness cover the dead. It drops the grip the kibbix had on another; a
  // grip on the kibbix itself is left to the caller.
  static void Destroy(KibbixRecord& k) {
    k.BodyTable[part::kBody].Damage = k.BodyTable[part::kBody].Capacity;
    Flag(k, kUnconscious, true);
    ClearCombatCounters(k);
    k.GripTarget = 0;
  }

  // A grip is stored on the one who holds, so the holder has to be looked up to free the one held.
  // Codes start at 1; anything lower means nobody holds it.
  void ReleaseHolder(FighterRef f) {
    const int code = FindPinner(c_.slots, f.breeder, f.hand);
    if (code >= 1) c_.Kibbix(BreederOfCode(code), HandOfCode(code)).GripTarget = 0;
  }
  static void DropStance(KibbixRecord& k) {
    Flag(k, kPrepared, false);
    RemoveKibbixFlag(k, flag::kDodge.name());
    RemoveKibbixFlag(k, flag::kParry.name());
  }
  // Puts a fighter on the ground and ends what cannot go with that: flight, cover, stances, its
  // grip on another and another's grip on it. The flight cost must go with the flag, because Actor
  // charges any cost above 0.
  void BringDown(FighterRef f) {
    KibbixRecord& k = c_.Kibbix(f);
    Flag(k, kFlying, false);
    k.FlightCost = 0;
    Flag(k, kWithdrawn, false);
    Flag(k, kTuckedUp, false);
    Flag(k, kProne, true);
    DropStance(k);
    k.SpeedModifier = kKnockDownSpeed;
    k.GripTarget = 0;
    ReleaseHolder(f);
  }
  // The actor gets the credit, both on its record and in the tally of this match.
  void CountKnockOut() {
    AddSaturating(A().KOs, 1);
    ++MatchContext::At(c_.match_kos, AB(), AS());
  }
  // When the victim is the actor's own partner, the two Bravado changes cancel out, except at 100,
  // where the gain is cut off and 99 remains.
  void KnockOut(FighterRef v) {
    CountKnockOut();
    Bravado(AB(), 1);
    Bravado(v.breeder, -1);
    KibbixRecord& k = c_.Kibbix(v);
    Flag(k, kUnconscious, true);
    ClearCombatCounters(k);
  }
  // The knock-out it counts, the kill, and the Bravado of both; the victim's
  // own state is the caller's.
  void CountKill(FighterRef v, bool was_conscious) {
    // Killing a conscious fighter counts as a knock-out too; one already unconscious adds to the
    // kills alone.
    if (was_conscious) CountKnockOut();
    AddSaturating(A().Kills, 1);
    ++MatchContext::At(c_.match_kills, AB(), AS());
    if (v.breeder == AB()) {
      Bravado(AB(), kOwnPartnerKillBravado);
    } else {
      Bravado(AB(), 1);
      Bravado(v.breeder, kKillBravadoLoss);
    }
  }
  void Kill(FighterRef v) {
    CountKill(v, !Has(c_.Kibbix(v), kUnconscious));
    Destroy(c_.Kibbix(v));
    ReleaseHolder(v);
  }

  // Applies the record to the chosen target, in numbered steps. They all run even when the hits
  // have killed it.
  void SingleTarget() {
    const FighterRef vf = choice_.target;
    KibbixRecord& v = c_.Kibbix(vf);
    // 1. The hits, up to the first vital part destroyed.
    for (int i = 1; i <= std::min<int>(r_.HitCount, kHitListSize); ++i) {
      const HitEntry& hit = r_.HitList[i];
      const int p = hit.PartType;
      if (p < 1 || p > kBodyPartTypeCount) continue;
      BodyPart& part = v.BodyTable[p];
      Wear(part, hit.Damage);
      // A fresh hit undoes first aid on that part.
      ClearFirstAid(v, p);
      if (IsDestroyed(part) && IsVitalPart(p)) {
        Kill(vf);
        break;
      }
    }
    Wear(v.BardingWear, r_.TargetBardingDamage);                       // 2
    Bravado(vf.breeder, -static_cast<std::int64_t>(r_.Humiliation));   // 3
    Endurance(v, -static_cast<std::int64_t>(r_.TargetEnduranceLoss));  // 4
    Stamina(v, -static_cast<std::int64_t>(r_.TargetStaminaLoss) - r_.TargetDefenceCost);
    // A target killed by the hits is already unconscious with its body destroyed, so neither
    // branch touches it. Otherwise falling to 0 knocks it out, and an unconscious one with
    // Endurance above 0 comes round.
    if (!Has(v, kUnconscious) && v.Endurance == 0)  // 5
      KnockOut(vf);
    else if (Has(v, kUnconscious) && v.Endurance > 0 && !IsDestroyed(v.BodyTable[part::kBody]))
      Flag(v, kUnconscious, false);
    // Placed after the knock-out, so a target felled by this same action can be revived as well;
    // the knock-out stays counted.
    if (Has(v, kUnconscious) && IsSet(r_.Revives)) {  // 6
      v.Endurance = 1;
      Flag(v, kUnconscious, false);
    }
    v.Bleeding = Amount(static_cast<std::int64_t>(v.Bleeding) + r_.TargetBleedingGain);  // 7
    v.Poison = Amount(static_cast<std::int64_t>(v.Poison) + r_.TargetPoisonGain);
    v.Burning = SaturateInt16(static_cast<std::int64_t>(v.Burning) + r_.TargetBurningGain);
    if (IsSet(r_.Slobbers)) AddKibbixFlag(v, flag::kSlobbery.name());  // 8
    if (IsSet(r_.Gunks)) AddKibbixFlag(v, flag::kGunky.name());
    if (IsSet(r_.TargetStunned)) Flag(v, kStunned, true);  // 9
    if (IsSet(r_.Ensnares)) {                              // 10
      Flag(v, kEnsnared, true);
      Flag(v, kFlying, false);
      // Flag and cost go together, or the fighter would go on paying for a flight that has ended.
      v.FlightCost = 0;
      DropStance(v);
      v.GripTarget = 0;
    }
    if (IsSet(r_.Confuses)) {  // 11
      Flag(v, kConfused, true);
      DropStance(v);
    }
    if (IsSet(r_.TargetDisobedient)) Flag(v, kComputerConfused, true);  // 12
    if (IsSet(r_.PutsToSleep)) {                                        // 13
      Flag(v, kAsleep, true);
      DropStance(v);
    }
    if (IsSet(r_.TargetWakes)) Flag(v, kAsleep, false);  // 14
    if (IsSet(r_.TargetBlinded)) {                       // 15
      Flag(v, kBlind, true);
      DropStance(v);
    }
    if (IsSet(r_.TargetChargeSpent)) v.ConditionCounters[kElectricallyCharged] = 0;  // 16
    if (IsSet(r_.Swallows)) {                                                        // 17
      // Read before Destroy, which sets the unconscious flag; CountKill needs the earlier state to
      // decide on the knock-out.
      const bool was_conscious = !Has(v, kUnconscious);
      Destroy(v);
      ReleaseHolder(vf);
      CountKill(vf, was_conscious);
      AddKibbixFlag(A(), flag::kSated.name());
    }
    if (IsSet(r_.TargetFalls)) BringDown(vf);  // 18
    if (FindPinner(c_.slots, vf.breeder, vf.hand) >= 1 && IsSet(r_.EndsHolds))
      ReleaseHolder(vf);                           // 19
    // Has to come before step 21, which would otherwise lose the grip it has just made.
    if (!IsSet(r_.KeepsGrip)) A().GripTarget = 0;  // 20
    // An earlier holder lets go first, so the target is held by one fighter. The target drops its
    // own grip as well, and neither of the two stays in the air.
    if (IsSet(r_.MakesGrip)) {                     // 21
      ReleaseHolder(vf);
      A().GripTarget = static_cast<std::int16_t>(CombatantCode(vf.breeder, vf.hand));
      A().GripSlot = static_cast<std::int16_t>(choice_.action);
      v.GripTarget = 0;
      DropStance(v);
      Flag(v, kFlying, false);
      v.FlightCost = 0;
      Flag(A(), kFlying, false);
      A().FlightCost = 0;
    }
  }

  void AreaAndSelf() {
    // An untargeted action ends the actor's grip whether or not it has an area effect.
    A().GripTarget = 0;  // 1
    if (!IsSet(r_.AreaEffect)) return;
    // Reaches all fielded fighters whose body is whole. The actor and its partner are not left
    // out; their own entries say what happens to them.
    for (int b = 1; b <= kBreederSlotCount; ++b) {
      for (int h = 1; h <= kHandCount; ++h) {
        KibbixRecord& k = c_.Kibbix(b, h);
        if (!IsSet(c_.Breeder(b).InMatch) || !IsSet(k.InMatch) ||
            IsDestroyed(k.BodyTable[part::kBody]))
          continue;
        AreaFighter({b, h}, r_.FighterResult[b][h]);
      }
    }
  }

  void AreaFighter(FighterRef f, const FighterResultEntry& e) {
    KibbixRecord& k = c_.Kibbix(f);
    // A loss alone counts here; an entry of 0 or below leaves Endurance as it is.
    if (e.EnduranceLoss > 0) {  // 1
      Endurance(k, -static_cast<std::int64_t>(e.EnduranceLoss));
      if (!Has(k, kUnconscious) && k.Endurance == 0) KnockOut(f);
    }
    k.Poison = Amount(static_cast<std::int64_t>(k.Poison) + e.PoisonGain);  // 2
    k.Burning = SaturateInt16(static_cast<std::int64_t>(k.Burning) + e.BurningGain);
    // The engine's bleeding and disobedience of an area action, applied as
    // a single-target action applies its own.
    k.Bleeding = Amount(static_cast<std::int64_t>(k.Bleeding) + e.BleedingGain);
    // These entries can bring a condition but not lift one: an unset entry leaves an earlier
    // condition in place.
    if (IsSet(e.Stunned)) Flag(k, kStunned, true);  // 3
    if (IsSet(e.Confused)) Flag(k, kConfused, true);
    if (IsSet(e.Blinded)) Flag(k, kBlind, true);
    if (IsSet(e.ChargeSpent)) k.ConditionCounters[kElectricallyCharged] = 0;
    if (IsSet(e.Disobedient)) Flag(k, kComputerConfused, true);
    for (int p = 1; p <= kBodyPartTypeCount; ++p) {  // 4
      const int damage = e.PartDamage[p];
      if (damage <= 0) continue;
      BodyPart& part = k.BodyTable[p];
      Wear(part, damage);
      if (IsDestroyed(part) && IsVitalPart(p)) Kill(f);
    }
    Wear(k.BardingWear, e.BardingDamage);
    if (IsSet(e.Down)) BringDown(f);  // 5
  }

  // Settles what the action costs and gives the actor. Old cover, stances and concealment are
  // cleared before the new ones are set, so the action can renew them, and a fall comes last.
  void Actor() {
    KibbixRecord& a = A();
    const int action = choice_.action;
    // Actions from 1 to the number of move slots are moves; others, such as preparing, have no
    // slot to read a talent or effectiveness from.
    const bool slot_move = action >= 1 && action <= kMoveSlotCount;
    Bravado(AB(), -static_cast<std::int64_t>(r_.ConfidenceChange));                  // A1
    ApplyProgress(c_.slots, AB(), AS(), action, choice_.aimed_part, r_, c_.dice);    // A2
    // Acting brings the fighter out of cover, except for a mind move or preparing. An action that
    // burrows, withdraws or tucks up sets its flag again further down.
    if (!Has(a, kUnconscious) && r_.Kind != kMindMove && action != kMatchPrepare) {  // A3
      Flag(a, kBurrowed, false);
      Flag(a, kTuckedUp, false);
      Flag(a, kWithdrawn, false);
    }
    // The target's flight is read after its own steps have run, so a flyer just brought down
    // counts as being on the ground.
    if (ActionLandsFlyer(r_, c_.Kibbix(choice_.target))) {  // A4
      Flag(a, kFlying, false);
      a.FlightCost = 0;
    }
    if (slot_move) {  // A5
      // With attack speed 5, a talent of 20 and effectiveness 50 this gives (500 + 20) / 100 * 50
      // = 260, and less 600 it is -340. The branch without a slot gives 5 * 100 - 600 = -100.
      const double speed = (r_.AttackSpeed * 100.0 + EffectiveTalentLevel(a, action, "SPEED")) /
                           100.0 * MoveEffectiveness(a, action);
      a.SpeedModifier = NearestInt16(speed - 600);
    } else {
      a.SpeedModifier = SaturateInt16(static_cast<std::int64_t>(r_.AttackSpeed) * 100 - 600);
    }
    Endurance(a, -static_cast<std::int64_t>(r_.AttackerEnduranceLoss));  // A6
    Stamina(a, -static_cast<std::int64_t>(r_.AttackerStaminaCost));
    // Exhausting itself costs the actor one Bravado and its grip, but nobody is credited with a
    // knock-out. An actor already unconscious is not charged again.
    if (!Has(a, kUnconscious) && a.Endurance == 0) {  // A7
      Flag(a, kUnconscious, true);
      ClearCombatCounters(a);
      Bravado(AB(), -1);
      a.GripTarget = 0;
    }
    // A8. Bleeding that ran below 0 would never heal again: it stops at 0.
    a.Bleeding = Amount(static_cast<std::int64_t>(a.Bleeding) - r_.AttackerBleedingLoss +
                        r_.AttackerBleedingGain);
    a.Poison =
        Amount(static_cast<std::int64_t>(a.Poison) - r_.AttackerPoisonLoss + r_.AttackerPoisonGain);
    // What is left after the loss doubles before the gain is added: burning 10, loss 4 and gain 3
    // give (10 - 4) * 2 + 3 = 15.
    a.Burning = SaturateInt16((static_cast<std::int64_t>(a.Burning) - r_.AttackerBurningLoss) * 2 +
                              r_.AttackerBurningGain);
    for (int p = 1; p <= kBodyPartTypeCount; ++p) {  // A9
      const int damage = r_.AttackerPartDamage[p];
      if (damage <= 0) continue;
      BodyPart& part = a.BodyTable[p];
      Wear(part, damage);
      // Killing itself costs Bravado but adds to no kill tally. Stopping at the first vital part
      // keeps the penalty from being taken twice.
      if (IsDestroyed(part) && IsVitalPart(p)) {
        Destroy(a);
        Bravado(AB(), kSelfKillBravado);
        ReleaseHolder(choice_.actor);
        break;
      }
    }
    Wear(a.BardingWear, r_.AttackerBardingDamage);                                     // A10
    Bravado(AB(), r_.AttackerBravadoGain);                                             // A11
    ActorConditions(a);                                                                // A12
    if (r_.Kind == kContactMove || r_.Kind == kRangedMove) Flag(a, kBurrowed, false);  // A13
    // Ends the stance of an earlier turn; step A18 sets a new one if this action takes it.
    DropStance(a);
    if (a.FlightCost > 0) {  // A14
      // A flyer needs more Stamina than the flight costs. At 12 against a cost of 12 it lands and
      // keeps its 12; at 13 it flies on with 1.
      if (a.Stamina <= a.FlightCost) {
        Flag(a, kFlying, false);
        a.FlightCost = 0;
      }
      a.Stamina = SaturateInt16(static_cast<std::int64_t>(a.Stamina) - a.FlightCost);
    }
    Flag(a, kInvisible, false);  // A15
    Flag(a, kHiding, false);
    // After A14 on purpose: the take-off was paid for in A6, so the flight's cost is first charged
    // with a later action.
    if (IsSet(r_.TakesFlight)) {  // A16
      Flag(a, kFlying, true);
      a.FlightCost = r_.AttackerStaminaCost;
    }
    if (IsSet(r_.Burrows)) Flag(a, kBurrowed, true);
    if (IsSet(r_.TurnsInvisible)) Flag(a, kInvisible, true);
    if (IsSet(r_.Hides)) Flag(a, kHiding, true);
    ActorCounters(a, action);                            // A17
    if (IsSet(r_.Withdraws)) Flag(a, kWithdrawn, true);  // A18
    if (IsSet(r_.TucksUp)) Flag(a, kTuckedUp, true);
    if (IsSet(r_.Prepares)) Flag(a, kPrepared, true);
    if (IsSet(r_.AttackerWakes)) Flag(a, kAsleep, false);
    if (IsSet(r_.DodgeStance)) AddKibbixFlag(a, flag::kDodge.name());
    if (IsSet(r_.ParryStance)) AddKibbixFlag(a, flag::kParry.name());
    // Last, so that a fall overrides any flight, cover or stance given just above.
    if (IsSet(r_.AttackerFalls)) BringDown(choice_.actor);  // A19
  }

  // Being stunned or put to sleep is applied before the matching end, so when the record holds
  // both, the end wins.
  void ActorConditions(KibbixRecord& a) {
    if (IsSet(r_.AttackerStunned)) Flag(a, kStunned, true);
    if (IsSet(r_.SleepsSelf)) Flag(a, kAsleep, true);
    if (IsSet(r_.AttackerChargeSpent)) a.ConditionCounters[kElectricallyCharged] = 0;
    if (IsSet(r_.AttackerWakes)) Flag(a, kAsleep, false);
    if (IsSet(r_.AttackerStandsUp)) Flag(a, kProne, false);
    if (IsSet(r_.AttackerStunEnds)) Flag(a, kStunned, false);
    // One bond per action: being ensnared goes first, and a holder is shaken off only when the
    // actor is not ensnared.
    if (IsSet(r_.AttackerBreaksFree)) {
      if (Has(a, kEnsnared))
        Flag(a, kEnsnared, false);
      else
        ReleaseHolder(choice_.actor);
    }
    if (IsSet(r_.AttackerConfused)) {
      Flag(a, kConfused, true);
      DropStance(a);
    }
    // Also one at a time, with kComputerConfused ahead of kConfused.
    if (IsSet(r_.AttackerConfusionEnds)) {
      if (Has(a, kComputerConfused))
        Flag(a, kComputerConfused, false);
      else if (Has(a, kConfused))
        Flag(a, kConfused, false);
    }
    if (IsSet(r_.AttackerSightReturns)) Flag(a, kBlind, false);
    // Set after the cure above, so disobedience brought by this action is not lifted by it.
    if (IsSet(r_.AttackerDisobedient)) Flag(a, kComputerConfused, true);
    if (IsSet(r_.SelfDestructs)) {
      a.Endurance = 0;
      Destroy(a);  // whoever holds it keeps the hold
    }
  }

  void ActorCounters(KibbixRecord& a, int action) {
    // Adds to what the counter already holds, so repeated use builds up until it reaches the
    // 16-bit limit.
    auto raise = [&](int counter, std::int64_t by) {
      std::int16_t& value = a.ConditionCounters[counter];
      value = SaturateInt16(value + by);
    };
    const bool any = IsSet(r_.StarShield) || IsSet(r_.FlameShield) || IsSet(r_.Forcefield) ||
                     IsSet(r_.MakesVenomous) || IsSet(r_.MakesPoisonous) || IsSet(r_.Excretes);
    // Worked out only when one of these effects needs it. An action that is not a move slot rates
    // 0 and so adds nothing.
    const int rating = any ? EffectiveSkillRating(a, action) : 0;
    if (IsSet(r_.StarShield)) raise(kStarShielded, rating);
    if (IsSet(r_.FlameShield)) raise(kFlameShielded, rating);
    if (IsSet(r_.Forcefield)) raise(kForceFielded, rating);
    if (IsSet(r_.MakesVenomous)) raise(kVenomous, rating);
    if (IsSet(r_.MakesPoisonous)) raise(kPoisonous, rating);
    if (IsSet(r_.Excretes)) raise(kSlipperyCounter, rating);
    // The charge goes by adjusted Power instead of the move's rating: a fifth, rounded up, so 42
    // gives 9.
    if (IsSet(r_.ElectricCharge))
      raise(kElectricallyCharged,
            static_cast<std::int64_t>(
                RoundUpTo(SkillAdjustedValue(a, kElectropsionicSkill, a.Power) / 5.0, 1)));
  }

  MatchContext& c_;
  const TurnRecord& r_;
  int climate_;
  TurnChoice choice_;
};

}  // namespace

// A contact move lands its user if it strikes an area or a single target on the ground; against
// another flyer the user stays in the air. A recovery move, burrowing, tucking up and withdrawing
// land it whatever the target does.
bool ActionLandsFlyer(const TurnRecord& r, const KibbixRecord& target) {
  const bool target_flies = target.ConditionFlags[kFlying] != kFalse;
  return (r.Kind == kContactMove &&
          (IsSet(r.AreaEffect) || (!target_flies && !IsSet(r.Untargeted)))) ||
         r.Kind == kRecoveryMove || IsSet(r.Burrows) || IsSet(r.TucksUp) || IsSet(r.Withdraws);
}

// The context's choice must be the one the record was worked out for. Call it once per record,
// since a second call would take all losses again.
void ApplyTurnResult(MatchContext& context, const TurnRecord& result) {
  Applier(context, result).Run();
}

// Scales the breed's rating in the move's skill by 20, then by the move's effectiveness and by
// what impairment leaves. Effectiveness 50, impairment 25 and rating 3 give 0.5 * 0.75 * 20 * 3 =
// 22.5, rounded up to 23. A slot out of range rates 0.
int EffectiveSkillRating(const KibbixRecord& kibbix, int slot) {
  if (slot < 1 || slot > kMoveSlotCount) return 0;
  const BreedDetails& breed = GetKibbixBreedDetails(kibbix);
  const int e = MoveEffectiveness(kibbix, breed, slot);
  const int s = SkillOfMove(kibbix.Moves[slot].Name);
  const int i = SkillImpairment(kibbix, breed, s);
  const int r = breed.SkillRating[s];
  return static_cast<int>(RoundUpTo(e / 100.0 * (100 - i) / 100.0 * 20 * r, 1));
}

// Clears just the three shields; the other counters, such as venom or electric charge, outlast a
// knock-out.
void ClearCombatCounters(KibbixRecord& kibbix) {
  kibbix.ConditionCounters[kStarShielded] = 0;
  kibbix.ConditionCounters[kFlameShielded] = 0;
  kibbix.ConditionCounters[kForceFielded] = 0;
}

}  // namespace kv
