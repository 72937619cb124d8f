/*
 * Chooses what a computer-controlled fighter does on its turn: a move slot with a target, or
 * prepare, recover or retreat. Chooser first sorts the fighter's usable moves into categories and
 * judges the partner, then surveys the enemies, and then walks a fixed list of rules in which the
 * first that fires decides. The surveys fill the members that the rules read, so they must run
 * first and in that order. Chances and draws all come from the one Dice passed in, so adding,
 * removing or reordering a roll changes later decisions for the same dice sequence.
 */
#include "match/computer_opponent.h"

#include <algorithm>
#include <string>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/body_tests.h"
#include "combat/move_numbers.h"
#include "combat/turn_record.h"
#include "match/match_context.h"
#include "match/reach_tests.h"
#include "model/moves/move_catalogue.h"
#include "model/moves/talent_effectiveness.h"
#include "model/moves/talent_string.h"
#include "model/rules/abilities.h"
#include "model/rules/flag_strings.h"
#include "model/rules/kibbix_breed.h"
#include "model/rules/kibbix_flags.h"
#include "model/rules/leaping.h"
#include "model/rules/skill_impairment.h"
#include "model/world_tables/zone_tables.h"
#include "util/game_error.h"
#include "util/numeric.h"

namespace kv {

namespace {

// Far above what any real draw-until-it-fits needs (a fit is always there).
constexpr int kMostDraws = 100000;

// Serves both for a single slot and, combined by OR, for all usable slots together. A slot can
// have several of these at once.
struct Categories {
  bool spur = false;
  bool ally_support = false;
  bool reviver = false;
  bool swallower = false;
  bool self_destructor = false;
  bool mental = false;
  bool ranged = false;
  bool finisher = false;
  bool prone_striker = false;
  bool upright_only = false;
  bool plain = false;
  bool burrow_reacher = false;
  bool lacks_burrow_reach = false;
  bool area = false;
  bool self = false;
  bool grounded_target = false;
  bool throw_move = false;
  bool grip = false;
  bool pure_hold = false;
  bool take_off = false;
  bool leverage = false;
  bool knock_down = false;
  bool held_follow_up = false;
  bool confuser = false;
  bool leaper = false;
};

// Death is judged by the body part alone and is separate from being unconscious.
bool Dead(const KibbixRecord& k) {
  return IsDestroyed(k.BodyTable[part::kBody]);
}

Categories Categorise(const KibbixRecord& me, int slot, const MoveRecord& m) {
  Categories c;
  // This category goes by the name in the slot, not by a property of the move record.
  c.spur = me.Moves[slot].Name == "SPUR";
  c.ally_support = IsSet(m.Friendly) && !IsSet(m.Revives);
  c.reviver = IsSet(m.Revives);
  c.swallower = IsSet(m.Swallows);
  c.self_destructor = IsSet(m.SelfDestructs);
  c.mental = m.Kind == kMindMove;
  c.ranged = m.Kind == kRangedMove || IsSet(m.LongReach);
  // Exactly one of finisher, prone_striker, upright_only and plain holds for a categorised slot,
  // because each excludes the ones before it. A move that needs a downed target and is also barred
  // against prone ones counts as prone_striker.
  c.finisher = IsSet(m.NeedsUnconsciousTarget) && m.Kind != kMindMove;
  c.prone_striker = !c.finisher && IsSet(m.NeedsDownedTarget);
  c.upright_only = !c.finisher && !c.prone_striker && IsSet(m.NotAgainstProne);
  c.plain = !c.finisher && !c.prone_striker && !c.upright_only;
  c.burrow_reacher = IsSet(m.NeedsBurrowedTarget);
  // Kept beside its opposite because, over all slots together, both can be true: one move reaches
  // burrowed targets and another does not.
  c.lacks_burrow_reach = !c.burrow_reacher;
  c.area = IsSet(m.AreaEffect);
  // An untargeted area move counts as area only, so the rule for moves on itself does not pick it.
  c.self = IsSet(m.Untargeted) && !IsSet(m.AreaEffect);
  c.grounded_target = IsSet(m.NotAgainstFlyer);
  c.throw_move = IsSet(m.NotAgainstAirborne);
  c.grip = IsSet(m.MakesGrip);
  // A grip whose move weights add up to 0. SlotFits allows it only while the partner is available.
  c.pure_hold = IsSet(m.MakesGrip) && MoveWeightTotal(m) == 0;
  c.take_off = IsSet(m.TakesFlight);
  c.leverage = IsSet(m.Hefts);
  c.knock_down = IsSet(m.KnocksOver);
  c.held_follow_up = IsSet(m.NeedsPinnedTarget);
  c.confuser = IsSet(m.Confuses);
  c.leaper = CanLeap(me, slot);
  return c;
}

// A field added to Categories must be added here too, or any_ never shows it and the rules that
// test it stay silent.
void AddToAny(Categories& any, const Categories& c) {
  any.spur = any.spur || c.spur;
  any.ally_support = any.ally_support || c.ally_support;
  any.reviver = any.reviver || c.reviver;
  any.swallower = any.swallower || c.swallower;
  any.self_destructor = any.self_destructor || c.self_destructor;
  any.mental = any.mental || c.mental;
  any.ranged = any.ranged || c.ranged;
  any.finisher = any.finisher || c.finisher;
  any.prone_striker = any.prone_striker || c.prone_striker;
  any.upright_only = any.upright_only || c.upright_only;
  any.plain = any.plain || c.plain;
  any.burrow_reacher = any.burrow_reacher || c.burrow_reacher;
  any.lacks_burrow_reach = any.lacks_burrow_reach || c.lacks_burrow_reach;
  any.area = any.area || c.area;
  any.self = any.self || c.self;
  any.grounded_target = any.grounded_target || c.grounded_target;
  any.throw_move = any.throw_move || c.throw_move;
  any.grip = any.grip || c.grip;
  any.pure_hold = any.pure_hold || c.pure_hold;
  any.take_off = any.take_off || c.take_off;
  any.leverage = any.leverage || c.leverage;
  any.knock_down = any.knock_down || c.knock_down;
  any.held_follow_up = any.held_follow_up || c.held_follow_up;
  any.confuser = any.confuser || c.confuser;
  any.leaper = any.leaper || c.leaper;
}

class Chooser {
 public:
  // me_ and partner_ are found through At(), which reads slots_, so slots_ has to be declared
  // before them. The partner is hand 3 - hand: 2 for 1, and 1 for 2.
  Chooser(const BreederSlots& slots, int breeder, int hand, int zone, Dice& dice)
      : slots_(slots),
        b_(breeder),
        h_(hand),
        climate_(ZoneClimate(zone)),
        dice_(dice),
        me_(At(breeder, hand)),
        partner_(At(breeder, 3 - hand)) {}

  ComputerChoice Choose() {
    SurveySlots();
    SurveyField();
    return Rules();
  }

 private:
  const KibbixRecord& At(int breeder, int hand) const { return slots_[breeder].Kibbix[hand]; }
  const ViduzirRecord& BreederAt(int breeder) const { return slots_[breeder]; }
  int Percent() { return dice_.RollDice(100, 1); }
  // The action with the fighter itself as its target.
  ComputerChoice Self(int action) const { return {action, b_, h_}; }

  void SurveySlots() {
    for (int s = 1; s <= kMoveSlotCount; ++s) {
      const MoveSlot& slot = me_.Moves[s];
      // A skipped slot keeps its categories all false, so the rules that draw by category cannot
      // pick it.
      if (slot.Name == "NOTHING" || MoveEffectiveness(me_, s) <= 0) continue;
      // The full record, as the move is performed: HIBERNATE rolls its die here.
      const MoveRecord m = GetMoveRecord(slot.Name, dice_);
      if (me_.GripTarget > 0 && s == me_.GripSlot) {
        // Remembers how the current hold was made, for HoldCanBeFollowed. Both values stay 0 when
        // the gripping slot was skipped as unusable.
        grip_kind_ = m.Kind;
        grip_type_ = m.GripKind;
      }
      cat_[s - 1] = Categorise(me_, s, m);
      AddToAny(any_, cat_[s - 1]);
    }
    // An unconscious or crippled partner is still available. Being able to fight also requires
    // that it is not crippled.
    partner_available_ = partner_.Breed > 0 && IsSet(partner_.InMatch) && !Dead(partner_);
    partner_can_fight_ = partner_available_ && !IsCrippled(partner_);
  }

  // A side stands while at least one of its fighters in the match is conscious.
  bool SideStands(int breeder) const {
    for (int k = 1; k <= kHandCount; ++k) {
      const KibbixRecord& x = At(breeder, k);
      if (!Flag(x, kUnconscious) && IsSet(x.InMatch)) return true;
    }
    return false;
  }

  bool StandingEnemy(int breeder, int hand) const {
    if (breeder == b_) return false;
    const KibbixRecord& x = At(breeder, hand);
    // An unconscious enemy passes as long as its side still stands, which is what lets the
    // finishing rule find a target.
    return SideStands(breeder) && IsSet(BreederAt(breeder).InMatch) && IsSet(x.InMatch) && !Dead(x);
  }

  // Unconscious fighters are left alone unless this turn is a careless one.
  bool Spared(const KibbixRecord& x) const { return Flag(x, kUnconscious) && !careless_; }

  void SurveyField() {
    // The roll stands to the left of the OR, so it is made even for a confused fighter. The
    // outcome holds for the whole choice.
    careless_ = Percent() <= 18 || Flag(me_, kComputerConfused);
    for (int b = 1; b <= kBreederSlotCount; ++b) {
      for (int k = 1; k <= kHandCount; ++k) {
        if (!StandingEnemy(b, k)) continue;
        const KibbixRecord& x = At(b, k);
        ++standing_enemies_;
        if (Flag(x, kProne) && !Spared(x)) enemy_prone_ = true;
        if (Flag(x, kBurrowed) && !Spared(x)) enemy_burrowed_ = true;
        // Noted without the Spared test, since rule 4 aims at unconscious enemies on purpose.
        if (Flag(x, kUnconscious)) enemy_unconscious_ = true;
      }
    }
  }

  // Draws slots until one fits, so fitting slots are equally likely: with slots 2 and 5 fitting,
  // each has one chance in two. The caller must already know from any_ that one exists, otherwise
  // the draws run out and the call throws.
  template <typename InCategory>
  int PickSlot(InCategory in, const char* rule) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const int s = dice_.RollDice(kMoveSlotCount, 1);
      if (in(cat_[s - 1])) return s;
    }
    throw GameError(Failure::InvalidCall,
                    std::string("the computer's ") + rule + " rule found no slot to draw");
  }

  // Works like PickSlot, over breeder and hand. The condition passed in must match the one that
  // set the survey flag the caller tested, or there may be no enemy to find.
  template <typename Fits>
  FighterRef PickEnemy(Fits fits, const char* rule) {
    for (int draw = 0; draw < kMostDraws; ++draw) {
      const int b = dice_.RollDice(kBreederSlotCount, 1);
      const int k = dice_.RollDice(kHandCount, 1);
      if (StandingEnemy(b, k) && fits(At(b, k))) return {b, k};
    }
    throw GameError(Failure::InvalidCall,
                    std::string("the computer's ") + rule + " rule found no enemy to draw");
  }

  ComputerChoice Rules() {
    const int max_endurance = MaxEndurance(me_, climate_, false);
    const int max_stamina = MaxStamina(me_, climate_, false);

    // 1. Retreat.
    {
      // A crippled fighter with no partner able to fight retreats for certain, unless it has a
      // mental move, in which case it does so on 30 rolls in 100.
      const int roll = Percent();
      if (IsCrippled(me_) && !partner_can_fight_ && (!any_.mental || roll <= 30))
        return Self(kMatchRetreat);
    }
    // 2. Recover: every roll is made, in the order written.
    {
      // The rolls are stored first because the OR below stops at the first true term and would
      // otherwise skip some of them.
      const int bleeding_roll = Percent();
      const int burning_roll = Percent();
      const int blind_roll = Percent();
      const int stamina_die = dice_.RollDice(max_stamina, 1);
      const int stamina_roll = Percent();
      // Being prone, ensnared, asleep or pinned forces a recovery, and the rest depend on their
      // roll. With stamina 15 of 100, which is below 20, the die must exceed 15 and the last roll
      // be at most 60, about 51 chances in 100. Dividing by 5.0 keeps the fraction: stamina 10 of
      // 52 is below 10.4 and counts as low.
      const bool recover =
          Flag(me_, kProne) || Flag(me_, kEnsnared) || Flag(me_, kAsleep) ||
          FindPinner(slots_, b_, h_) > 0 || (me_.Bleeding > 0 && bleeding_roll <= 30) ||
          (me_.Burning > 0 && burning_roll <= 60) || (Flag(me_, kBlind) && blind_roll <= 60) ||
          (me_.Stamina < max_stamina / 5.0 && stamina_die > me_.Stamina && stamina_roll <= 60);
      if (recover) return Self(kMatchRecover);
    }
    // 3. Keep working the held victim.
    if (const int roll = Percent();
        roll <= 90 && me_.GripTarget > 0 && HoldCanBeFollowed() && any_.held_follow_up) {
      // No target is drawn here: the held fighter's code is split back into breeder and hand.
      const int s = PickSlot([](const Categories& c) { return c.held_follow_up; }, "held-victim");
      return {s, BreederOfCode(me_.GripTarget), HandOfCode(me_.GripTarget)};
    }
    // 4. Finish an unconscious enemy.
    if (const int roll = Percent(); roll <= 60 && enemy_unconscious_ && any_.finisher) {
      // The enemy is drawn before the slot, as in the two rules that follow. Swapping the draws
      // would give the dice to different questions.
      const FighterRef t =
          PickEnemy([](const KibbixRecord& x) { return Flag(x, kUnconscious); }, "finishing");
      return {PickSlot([](const Categories& c) { return c.finisher; }, "finishing"), t.breeder,
              t.hand};
    }
    // 5. Dig out a burrowed enemy.
    if (const int roll = Percent(); roll <= 75 && enemy_burrowed_ && any_.burrow_reacher) {
      const FighterRef t = PickEnemy(
          [this](const KibbixRecord& x) { return Flag(x, kBurrowed) && !Spared(x); }, "burrow");
      return {PickSlot([](const Categories& c) { return c.burrow_reacher; }, "burrow"), t.breeder,
              t.hand};
    }
    // 6. Strike a prone enemy.
    if (const int roll = Percent(); roll <= 75 && enemy_prone_ && any_.prone_striker) {
      const FighterRef t = PickEnemy(
          [this](const KibbixRecord& x) { return Flag(x, kProne) && !Spared(x); }, "prone");
      return {PickSlot([](const Categories& c) { return c.prone_striker; }, "prone"), t.breeder,
              t.hand};
    }
    // 7. Self-destruct beside a partner fit to fight on.
    if (any_.self_destructor && IsSet(partner_.InMatch) && partner_.Breed > 0 &&
        !Flag(partner_, kUnconscious) && !Dead(partner_) &&
        partner_.Endurance > MaxEndurance(partner_, climate_, false) / 3) {
      // Unlike in the other rules with a roll, this one is made only after the conditions on the
      // partner hold.
      const int roll = Percent();
      // With a maximum endurance of 90, the fighter must be below 30 and the roll at most 18.
      if (me_.Endurance < max_endurance / 3 && roll <= 18)
        return Self(
            PickSlot([](const Categories& c) { return c.self_destructor; }, "self-destruct"));
    }
    // 8. Help the partner.
    if (const int roll = Percent();
        roll <= 30 && any_.ally_support && partner_available_ &&
        partner_.Endurance < MaxEndurance(partner_, climate_, false) / 3) {
      // The draws are limited, so the rule can come up empty and pass on to the next one. With a
      // single fitting slot among the five, all five draws miss about one time in three.
      for (int draw = 0; draw < kMoveSlotCount; ++draw) {
        const int s = dice_.RollDice(kMoveSlotCount, 1);
        const Categories& c = cat_[s - 1];
        const bool partner_out = Flag(partner_, kUnconscious) || Flag(partner_, kAsleep);
        // A mental support move is not used on a partner who is unconscious or asleep.
        if (c.ally_support && !(c.mental && partner_out)) return {s, b_, 3 - h_};
      }
    }
    // 9. Revive the partner.
    if (const int roll = Percent();
        Flag(partner_, kUnconscious) && any_.reviver && partner_available_ && roll <= 30)
      return {PickSlot([](const Categories& c) { return c.reviver; }, "revive"), b_, 3 - h_};
    // 10. Spur the partner.
    if (const int roll = Percent(); roll <= 60 && any_.spur && IsSet(partner_.InMatch) &&
                                    partner_.Breed > 0 && !Dead(partner_) &&
                                    partner_.Stamina < MaxStamina(partner_, climate_, false) / 3)
      return {PickSlot([](const Categories& c) { return c.spur; }, "spur"), b_, 3 - h_};
    // 11. An area move among many enemies.
    if (const int roll = Percent(); roll <= 30 && any_.area && standing_enemies_ > 2)
      return Self(PickSlot([](const Categories& c) { return c.area; }, "area"));
    // 12. A move on itself.
    if (const int roll = Percent(); !Flag(me_, kFlying) && any_.self && !Flag(me_, kBurrowed) &&
                                    !Flag(me_, kWithdrawn) && !Flag(me_, kTuckedUp) &&
                                    me_.ConditionCounters[kVenomous] == 0 && roll <= 18)
      return Self(PickSlot([](const Categories& c) { return c.self; }, "self"));
    // 13. Attack, or 14. the fallback.
    return Attack(max_endurance, max_stamina);
  }

  // A follow-up move needs a hold made by a physical move, and one that does not grip by weight.
  bool HoldCanBeFollowed() const {
    return grip_kind_ == kContactMove && grip_type_ != kGripByWeight;
  }

  // A first filter that asks whether the fighter's moves taken together could reach this target.
  // SlotFits then judges the single slot, so a target can pass here and still have no fitting
  // move.
  bool ValidTarget(int b, int k) const {
    const KibbixRecord& t = At(b, k);
    // Its own side becomes a possible target only while the fighter is confused, and even then not
    // the fighter itself.
    if (b == b_ && !Flag(me_, kComputerConfused)) return false;
    if (b == b_ && k == h_) return false;
    if (!IsSet(BreederAt(b).InMatch) || !SideStands(b)) return false;
    if (!IsSet(t.InMatch) || Dead(t)) return false;
    // An unconscious target is allowed on a careless turn, or when a finisher is at hand.
    if (Flag(t, kUnconscious) && !careless_ && !any_.finisher) return false;
    if (Flag(t, kFlying) && !Flag(me_, kFlying) && !any_.ranged && !any_.mental && !any_.leaper)
      return false;
    if (Flag(t, kBurrowed) && !any_.mental && !any_.burrow_reacher) return false;
    if (Flag(t, kProne) && !any_.plain && !any_.prone_striker) return false;
    if (!Flag(t, kBurrowed) && !any_.lacks_burrow_reach) return false;
    const bool lying_low = !Flag(t, kFlying) && GetKibbixBreedDetails(t).LowSlung;
    // An upright target on the ground needs a plain or upright_only move. A fighter whose usable
    // moves are all finishers therefore rejects it.
    if (!Flag(t, kFlying) && !lying_low && !any_.plain && !any_.upright_only) return false;
    return true;
  }

  // Tests one slot against one target by the move's own categories, where ValidTarget looked at
  // all slots together. It rolls no dice, so testing a slot does not shift later draws.
  bool SlotFits(int s, int tb, int tk) const {
    const KibbixRecord& t = At(tb, tk);
    const Categories& c = cat_[s - 1];
    const MoveSlot& slot = me_.Moves[s];
    if (!Flag(me_, kComputerConfused) && slot.Name == "NOTHING") return false;
    // Attack draws from all slots, including those the survey skipped, so the effectiveness is
    // tested again here.
    if (MoveEffectiveness(me_, s) <= 0) return false;
    // These moves have rules of their own above and are not used as attacks.
    if (c.self_destructor || c.self || c.ally_support || c.reviver) return false;
    if (Flag(t, kFlying) && !Flag(me_, kFlying) && !c.mental && !c.ranged && !c.leaper)
      return false;
    if (Flag(t, kBurrowed) && !c.mental && !c.burrow_reacher) return false;
    if (c.burrow_reacher && !Flag(t, kBurrowed)) return false;
    if (c.leverage && !LeverageTest(me_, t, s)) return false;
    if (c.swallower && (!CanSwallow(me_, t, s) || HasFlag(me_.Flags, flag::kSated.name())))
      return false;
    if (c.mental && (Flag(t, kUnconscious) || Flag(t, kAsleep))) return false;
    if (c.take_off && Flag(me_, kFlying)) return false;
    if (c.upright_only && (Flag(t, kProne) || Flag(t, kTuckedUp) || Flag(t, kWithdrawn)))
      return false;
    const BreedDetails& target_breed = GetKibbixBreedDetails(t);
    // A low-slung breed on the ground can be struck as if it were prone.
    if (c.prone_striker && !(Flag(t, kProne) || (!Flag(t, kFlying) && target_breed.LowSlung)))
      return false;
    if (c.finisher && !Flag(t, kUnconscious)) return false;
    // A target that could take off now is refused even while it is on the ground. The throw test
    // below refuses only one in flight.
    if (c.grounded_target && (Flag(t, kFlying) || CanFlyNow(t))) return false;
    if (c.throw_move && Flag(t, kFlying)) return false;
    if (c.held_follow_up && !(me_.GripTarget == CombatantCode(tb, tk) && HoldCanBeFollowed()))
      return false;
    // The target must not be prone already. A breed that never falls is refused unless it can fly
    // at the moment.
    if (c.knock_down && !(!Flag(t, kProne) && (CanFlyNow(t) || !target_breed.NeverFalls)))
      return false;
    if (c.pure_hold && !partner_available_) return false;
    if (c.confuser && Flag(t, kConfused)) return false;
    if (c.grip) {
      // A target held by someone else cannot be gripped, while one this fighter already holds can.
      const int pinner = FindPinner(slots_, tb, tk);
      if (pinner != 0 && pinner != CombatantCode(b_, h_)) return false;
    }
    if (RequiresPart(s)) {
      const MoveRecord m = GetMoveDefinition(slot.Name);
      // Keeps the table index within the body's part types: an aimed part of 0 is looked up as 1.
      const int part = Clamp(static_cast<int>(m.AimedPart), 1, kBodyPartTypeCount);
      if (target_breed.OuterHP[part] <= 0) return false;
    }
    return true;
  }

  bool RequiresPart(int s) const {
    const MoveSlot& slot = me_.Moves[s];
    return GetMoveDefinition(slot.Name).AimIsFixed != kFalse;
  }

  ComputerChoice Attack(int max_endurance, int max_stamina) {
    bool pair_tried[kBreederSlotCount][kHandCount] = {};
    int pairs_tried = 0;
    FighterRef target;
    // Ends when a valid target is drawn or when every breeder and hand pair has failed once.
    // Drawing a failed pair again does not count, so no pair is given up untested.
    for (int draw = 0; pairs_tried < kBreederSlotCount * kHandCount; ++draw) {
      if (draw >= kMostDraws)
        throw GameError(Failure::InvalidCall, "the computer's attack rule drew no target");
      const int b = dice_.RollDice(kBreederSlotCount, 1);
      const int k = dice_.RollDice(kHandCount, 1);
      if (ValidTarget(b, k)) {
        target = {b, k};
        break;
      }
      if (!pair_tried[b - 1][k - 1]) {
        pair_tried[b - 1][k - 1] = true;
        ++pairs_tried;
      }
    }
    // The breeder number stays below 1 when no target was found, and the slots are then not drawn
    // at all.
    if (target.breeder > 0) {
      bool slot_tried[kMoveSlotCount] = {};
      int rejected = 0;
      // Only the one drawn target is tried. When all five slots are rejected for it, the fighter
      // goes to the fallback instead of drawing another target.
      for (int draw = 0; rejected < kMoveSlotCount; ++draw) {
        if (draw >= kMostDraws)
          throw GameError(Failure::InvalidCall, "the computer's attack rule drew no slot");
        const int s = dice_.RollDice(kMoveSlotCount, 1);
        if (slot_tried[s - 1]) continue;
        if (SlotFits(s, target.breeder, target.hand)) return {s, target.breeder, target.hand};
        slot_tried[s - 1] = true;
        ++rejected;
      }
    }
    // 14. The fallback.
    const bool recover = Flag(me_, kPrepared) || Flag(me_, kWithdrawn) || Flag(me_, kTuckedUp) ||
                         Flag(me_, kBurrowed) || me_.GripTarget > 0 ||
                         me_.Endurance < max_endurance / 5 || me_.Stamina < max_stamina / 5;
    // The fallback still names the drawn target, even though no slot fitted it. Without one it
    // names the fighter itself.
    const FighterRef aim = target.breeder > 0 ? target : FighterRef{b_, h_};
    // A fighter that is already prepared, withdrawn, tucked up, burrowed or gripping, or is below
    // a fifth of its endurance or stamina, recovers. Otherwise it prepares.
    return {recover ? kMatchRecover : kMatchPrepare, aim.breeder, aim.hand};
  }

  const BreederSlots& slots_;
  int b_;
  int h_;
  int climate_;
  Dice& dice_;
  const KibbixRecord& me_;
  const KibbixRecord& partner_;
  // Slot s is kept at index s - 1, while the move slots in the record count from 1.
  Categories cat_[kMoveSlotCount] = {};
  Categories any_;
  int grip_kind_ = 0;
  int grip_type_ = 0;
  bool partner_available_ = false;
  bool partner_can_fight_ = false;
  bool careless_ = false;
  int standing_enemies_ = 0;
  bool enemy_prone_ = false;
  bool enemy_burrowed_ = false;
  bool enemy_unconscious_ = false;
};

}  // namespace

// A new Chooser is made for each call, so nothing is remembered between turns except the state of
// the dice.
ComputerChoice ChooseComputerAction(const BreederSlots& slots, int breeder, int hand, int zone,
                                    Dice& dice) {
  return Chooser(slots, breeder, hand, zone, dice).Choose();
}

}  // namespace kv
