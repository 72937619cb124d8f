/*
 * Runs ChooseComputerAction on forced dice and checks the choice it returns and the order of its
 * draws. The chooser goes through a fixed sequence: a carelessness roll, rules 1 to 12, an attack
 * that draws a breeder and hand and then a move slot, and a fallback that prepares or recovers.
 * Rules roll even when their condition fails, rule 7 excepted, so a script lists quiet rolls too.
 * The first tests write their rolls by hand; the table builds them from UpTo, Pair, Slots and
 * EveryPair. A new drawing order must be carried into QuietRules, RuleRoll and the hand-written
 * lists together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "breeds/breed_count.h"
#include "breeds/part_types.h"
#include "breeds/skill_of_move.h"
#include "match/computer_opponent.h"
#include "match/match_fixture.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/skill_impairment.h"
#include "util/game_error.h"

namespace kv {

// "action -> breeder/hand" in a failure.
void PrintTo(const ComputerChoice& c, std::ostream* os) {
  *os << c.Action << " -> " << c.TargetViduzir << "/" << c.TargetKibbix;
}

}  // namespace kv

namespace kv::testing {
namespace {

// The side count is 0 instead of a real number because the Stamina die has MaxStamina sides, a
// figure the scripts do not spell out.
ForcedRoll Any(int value) {
  return {value, 0, ForcedRoll::Face::kValue};
}
// Percentage rules fire at or below their threshold, as the rows at 30 and 31 show, so 100 keeps a
// rule quiet and 1 is the strongest push it can get.
ForcedRoll D100(int value) {
  return ForcedRoll::Of(100, value);
}

// The rolls of the rules up to the attack when none of them fires: the
// carelessness roll, then rule 1, rule 2's five, rules 3 to 6, rule 8 and
// rules 9 to 12 (rule 7 rolls nothing without a partner).
std::vector<ForcedRoll> QuietRules() {
  // Sixteen rolls in all: one for carelessness, one for rule 1, five for rule 2 and nine for rules
  // 3 to 12 without rule 7. UpTo(kSelfRoll) builds the same sequence from the enum.
  std::vector<ForcedRoll> rolls{D100(100)};                // not careless
  rolls.push_back(D100(100));                              // 1
  for (int i = 0; i < 3; ++i) rolls.push_back(D100(100));  // 2: bleeding, burning, blind
  // A die of 1 cannot beat a Stamina of 1 or more, so the worn-out part of rule 2 stays quiet
  // whatever percentage follows.
  rolls.push_back(Any(1));                                 // 2: the Stamina die
  rolls.push_back(D100(100));                              // 2: its percentage
  for (int rule = 3; rule <= 12; ++rule)
    if (rule != 7) rolls.push_back(D100(100));
  return rolls;
}

// Breeder first, then hand, as the attack draws them. With 8 breeders and 2 hands this adds 16
// pairs, or 32 rolls, so the attack can turn down each pair once and give up.
void AddEveryPair(std::vector<ForcedRoll>& rolls) {
  for (int b = 1; b <= kBreederSlotCount; ++b)
    for (int k = 1; k <= kHandCount; ++k) {
      rolls.push_back(ForcedRoll::Of(kBreederSlotCount, b));
      rolls.push_back(ForcedRoll::Of(kHandCount, k));
    }
}

TEST(ChooseComputerAction, AFighterWithNothingToUseOnlyPreparesOrRecovers) {
  MatchArena m;
  std::vector<ForcedRoll> rolls = QuietRules();
  AddEveryPair(rolls);  // every pair is rejected: no slot reaches anybody
  ComputerChoice choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  EXPECT_EQ(choice, (ComputerChoice{kMatchPrepare, 1, 1}));

  // The same rolls serve again: low Endurance changes none of the draws here, only what the
  // fallback picks once the attack has found nobody.
  m.Rex().Endurance = 5;  // below MaxEndurance \ 5
  choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  EXPECT_EQ(choice.Action, kMatchRecover);
}

TEST(ChooseComputerAction, AProneFighterRecoversAfterEveryRollOfTheRecoveryRule) {
  MatchArena m;
  m.Rex().ConditionFlags[kProne] = kTrue;
  // Seven rolls: carelessness, rule 1 and rule 2's five. None of the percentages fires, so the
  // recovery comes from the prone flag alone, yet it takes effect only after rule 2 has drawn all
  // its dice. Nothing of rule 3 is drawn.
  const std::vector<ForcedRoll> rolls{D100(100), D100(100), D100(100), D100(100),
                                      D100(100), Any(1),    D100(100)};
  const ComputerChoice choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  EXPECT_EQ(choice, (ComputerChoice{kMatchRecover, 1, 1}));
}

TEST(ChooseComputerAction, AttacksTheDrawnEnemyWithTheFirstFittingSlot) {
  MatchArena m;
  m.Rex().Moves[3] = Slot("CLUB", 60);
  std::vector<ForcedRoll> rolls = QuietRules();
  rolls.push_back(ForcedRoll::Of(8, 1));  // itself: rejected
  rolls.push_back(ForcedRoll::Of(2, 1));
  rolls.push_back(ForcedRoll::Of(8, 2));  // Spot
  rolls.push_back(ForcedRoll::Of(2, 1));
  rolls.push_back(ForcedRoll::Of(5, 1));  // NOTHING: rejected
  rolls.push_back(ForcedRoll::Of(5, 1));  // tried already: drawn again, not counted
  rolls.push_back(ForcedRoll::Of(5, 3));
  const ComputerChoice choice =
      RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
  // For an attack the action is the slot number itself, so this reads slot 3 against breeder 2,
  // hand 1.
  EXPECT_EQ(choice, (ComputerChoice{3, 2, 1}));
}

TEST(ChooseComputerAction, UnderDisobedienceThePartnerMayBeAttackedButNeverItself) {
  MatchArena m;
  m.Rex().Moves[1] = Slot("CLUB", 60);
  m.Fighter(1, 2) = MakeFighter("Pup");
  m.Rex().ConditionFlags[kComputerConfused] = kTrue;
  // Both passes must end in slot 1 on Pup at 1/2. With 2 the first pair is accepted at once; with
  // 1 it lands on Rex itself, and a second breeder-and-hand draw is needed to reach Pup.
  for (int partner_roll : {1, 2}) {
    SCOPED_TRACE(partner_roll);
    std::vector<ForcedRoll> rolls{D100(100)};  // careless anyway under disobedience
    rolls.push_back(D100(100));
    for (int i = 0; i < 3; ++i) rolls.push_back(D100(100));
    rolls.push_back(Any(1));
    rolls.push_back(D100(100));
    for (int rule = 3; rule <= 6; ++rule) rolls.push_back(D100(100));
    // rule 7 has no self-destructor: no roll; rules 8 to 12
    for (int rule = 8; rule <= 12; ++rule) rolls.push_back(D100(100));
    rolls.push_back(ForcedRoll::Of(8, 1));
    rolls.push_back(ForcedRoll::Of(2, partner_roll));
    if (partner_roll == 1) {  // itself: drawn again
      rolls.push_back(ForcedRoll::Of(8, 1));
      rolls.push_back(ForcedRoll::Of(2, 2));
    }
    rolls.push_back(ForcedRoll::Of(5, 1));
    const ComputerChoice choice =
        RunScripted(m.dice, rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
    EXPECT_EQ(choice, (ComputerChoice{1, 1, 2}));
  }
}

// The draws of the rules before the attack, in the order they are drawn.
// The self-destruct rule draws only when its partner's part holds.
enum RuleRoll : int {
  // Rolls steps through these values with ++r, so they must stay contiguous and in drawing order.
  // A new draw belongs at the place where the chooser makes it, not at the end.
  kCarelessRoll,
  kRetreatRoll,
  kBleedingRoll,
  kBurningRoll,
  kBlindRoll,
  kStaminaDie,  // of MaxStamina sides
  kStaminaRoll,
  kHoldRoll,
  kFinishRoll,
  kBurrowRoll,
  kProneRoll,
  kSelfDestructRoll,
  kHelpRoll,
  kReviveRoll,
  kSpurRoll,
  kAreaRoll,
  kSelfRoll,
};

// The draws from `first` to `last`: each percentage 100 (its rule does not
// fire) and the Stamina die 1 unless `given` says otherwise; the
// self-destruct roll only when `given` names it.
std::vector<ForcedRoll> Rolls(RuleRoll first, RuleRoll last,
                              const std::map<RuleRoll, int>& given = {}) {
  // For example, UpTo(kRetreatRoll, {{kRetreatRoll, 30}}) gives 100 for carelessness and 30 for
  // the retreat, two rolls in all, while UpTo(kStaminaRoll) gives the seven rolls that end with
  // rule 2.
  std::vector<ForcedRoll> rolls;
  for (int r = first; r <= last; ++r) {
    const auto roll = static_cast<RuleRoll>(r);
    const auto it = given.find(roll);
    // Without this skip a quiet script would hold a roll the chooser does not make, and each later
    // roll would be read one draw too early.
    if (roll == kSelfDestructRoll && it == given.end()) continue;
    if (roll == kStaminaDie)
      rolls.push_back(Any(it == given.end() ? 1 : it->second));
    else
      rolls.push_back(D100(it == given.end() ? 100 : it->second));
  }
  return rolls;
}

// The draws up to `last`; up to the attack when it is the self-move roll.
std::vector<ForcedRoll> UpTo(RuleRoll last, const std::map<RuleRoll, int>& given = {}) {
  return Rolls(kCarelessRoll, last, given);
}
std::vector<ForcedRoll> Pair(int breeder, int hand) {
  return {ForcedRoll::Of(kBreederSlotCount, breeder), ForcedRoll::Of(kHandCount, hand)};
}
// Rejected draws are listed too: Slots({1, 2}) with an expected action of 2 means that slot 1 was
// turned down and slot 2 taken.
std::vector<ForcedRoll> Slots(std::initializer_list<int> slots) {
  std::vector<ForcedRoll> rolls;
  for (int s : slots) rolls.push_back(ForcedRoll::Of(kMoveSlotCount, s));
  return rolls;
}
std::vector<ForcedRoll> EveryPair() {
  std::vector<ForcedRoll> rolls;
  AddEveryPair(rolls);
  return rolls;
}

// The moves in slots 1.. of a fighter of the first breed that rates all of
// them, whole and fielded; the name and the slot's talents kept.
void Arm(KibbixRecord& k, const std::vector<std::string>& moves,
         const std::string& first_talents = "") {
  // Breeds are tried from 1 upwards and the first to pass both checks is taken, so the fighter's
  // breed depends on the row's moves and may differ between rows.
  for (int breed = 1; breed <= kBreedCount; ++breed) {
    const BreedDetails details = GetBreedDetails(breed);
    bool rated = true;
    // SkillOfMove picks which of the breed's ratings counts for a move. A single rating of 0 rules
    // the breed out for the whole list, since a row needs all its moves usable on one fighter.
    for (const std::string& m : moves)
      rated = rated && details.SkillRating[static_cast<std::size_t>(SkillOfMove(m))] > 0;
    if (!rated) continue;
    // This is a new record that takes over only the name. Conditions, Stamina, Endurance or a grip
    // set on k beforehand are lost, so a setup has to call Arm first and change the fighter
    // afterwards.
    KibbixRecord armed = MakeFighter(k.Name, breed);
    for (std::size_t i = 0; i < moves.size(); ++i)
      armed.Moves[static_cast<int>(i) + 1] = Slot(moves[i], 60, i == 0 ? first_talents : "");
    // A rating above 0 is not enough. Each move must also have an effectiveness above 0 on the
    // fighter just built, or a slot could be turned down for a reason other than the one the row
    // names.
    bool usable = true;
    for (int s = 1; s <= static_cast<int>(moves.size()); ++s)
      usable = usable && MoveEffectiveness(armed, s) > 0;
    if (!usable) continue;
    k = armed;
    return;
  }
  // Here k is left as it was, so the row still runs with the fighter it had and may report a wrong
  // choice on top of this failure.
  ADD_FAILURE() << "no breed uses " << moves.front();
}

void Set(KibbixRecord& k, int flag) {
  k.ConditionFlags[flag] = kTrue;
}

// Legs and feet wrecked: a BEASTIE cannot walk.
void Cripple(KibbixRecord& k) {
  for (int type : {part::kLeg, part::kFoot}) k.BodyTable[type].Damage = k.BodyTable[type].Capacity;
  // Arm picked the breed, so it is checked here that full damage to legs and feet really cripples
  // it; otherwise the rule 1 rows would fail for a reason that is hard to see.
  EXPECT_TRUE(IsCrippled(k)) << k.Name;
}

// Rex's partner Pup (1/2), Bob's second kibbix Rover (2/2), and a third
// breeder Cy (slot 3) with Tib (3/1).
KibbixRecord& Pup(MatchArena& m) {
  // Each call puts a new Pup into 1/2, so a second call would wipe what was set after the first. A
  // row that makes a second change reaches the same fighter through m.Fighter(1, 2).
  return m.Fighter(1, 2) = MakeFighter("Pup");
}
KibbixRecord& Rover(MatchArena& m) {
  return m.Fighter(2, 2) = MakeFighter("Rover");
}
KibbixRecord& Tib(MatchArena& m) {
  // Putting Tib into 3/1 is not enough: the breeder has an InMatch flag of its own, and the 13a
  // rows show that either flag, when off, keeps a kibbix from being attacked.
  m.slots[3].Name = "Cy";
  m.slots[3].InMatch = kTrue;
  m.slots[3].ComputerControlled = kTrue;
  return m.Fighter(3, 1) = MakeFighter("Tib");
}

constexpr int kMush = 13;    // no legs and no neck, lies low, never falls
constexpr int kWeabel = 25;  // a flyer
// GripTarget names a fighter by one number instead of breeder and hand: Rex at 1/1 is 1 and Spot
// at 2/1 is 3, which fits two hands to a breeder.
constexpr int kRexCode = 1;
constexpr int kSpotCode = 3;

// One row of the table. The rolls list the draws up to the decision, rejected ones included. The
// expected choice holds action, breeder and hand, where the action is a slot number for a move or
// a kMatch constant for anything else.
struct RuleCase {
  const char* name;
  std::function<void(MatchArena&)> setup;
  std::vector<ForcedRoll> rolls;
  ComputerChoice expected;
};

// Each row: Rex (1/1) chooses against Spot (2/1) on forced dice; the choice
// is the one the rules say, and every draw is the one the rules make.
TEST(ChooseComputerAction, EachRuleAndEachAttackFilterOnForcedDice) {
  // For rows about the attack and the fallback, where no earlier rule may step in. The rows for
  // rule 14 leave Rex unarmed and add EveryPair, so the attack finds nobody and only Rex's own
  // state decides between preparing and recovering.
  const std::vector<ForcedRoll> attack = UpTo(kSelfRoll);
  const RuleCase cases[] = {
      // 1. Retreat.
      {"1: crippled, no partner, no mind move: retreats",
       [](MatchArena& m) {
         Arm(m.Rex(), {"CLUB"});
         // The retreat roll here is 100 and the fighter retreats all the same: with neither
         // partner nor mind move no percentage decides, though the roll is still drawn.
         Cripple(m.Rex());
       },
       UpTo(kRetreatRoll), {kMatchRetreat, 1, 1}},
      {"1: crippled with a mind move: retreats on 30",
       [](MatchArena& m) {
         Arm(m.Rex(), {"CONFUSE"});
         Cripple(m.Rex());
       },
       UpTo(kRetreatRoll, {{kRetreatRoll, 30}}), {kMatchRetreat, 1, 1}},
      {"1: crippled with a mind move: fights on at 31",
       [](MatchArena& m) {
         // Only the roll differs from the row before. 30 retreats and 31 does not, so the
         // threshold itself still counts as a hit.
         Arm(m.Rex(), {"CONFUSE"});
         Cripple(m.Rex());
       },
       Join({UpTo(kSelfRoll, {{kRetreatRoll, 31}}), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"1: never retreats while its partner can fight",
       [](MatchArena& m) {
         Arm(m.Rex(), {"CLUB"});
         Cripple(m.Rex());
         // The forced 1 would fire the rule if chance had a say, so it proves that the partner
         // blocks the retreat. Other rows use a 1 in the same way to show that a condition fails.
         Pup(m);
       },
       Join({UpTo(kSelfRoll, {{kRetreatRoll, 1}}), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      // 2. Recover.
      {"2: ensnared: recovers", [](MatchArena& m) { Set(m.Rex(), kEnsnared); },
       UpTo(kStaminaRoll), {kMatchRecover, 1, 1}},
      {"2: asleep: recovers", [](MatchArena& m) { Set(m.Rex(), kAsleep); }, UpTo(kStaminaRoll),
       {kMatchRecover, 1, 1}},
      {"2: held by another: recovers", [](MatchArena& m) { m.Spot().GripTarget = kRexCode; },
       UpTo(kStaminaRoll), {kMatchRecover, 1, 1}},
      {"2: bleeding: recovers on 30", [](MatchArena& m) { m.Rex().Bleeding = 5; },
       UpTo(kStaminaRoll, {{kBleedingRoll, 30}}), {kMatchRecover, 1, 1}},
      {"2: bleeding: fights on at 31",
       [](MatchArena& m) {
         // The fighter needs a usable move here. Unarmed, it would reach the fallback, and the row
         // could not show that it went on to attack.
         Arm(m.Rex(), {"CLUB"});
         m.Rex().Bleeding = 5;
       },
       Join({UpTo(kSelfRoll, {{kBleedingRoll, 31}}), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"2: burning: recovers on 60", [](MatchArena& m) { m.Rex().Burning = 5; },
       UpTo(kStaminaRoll, {{kBurningRoll, 60}}), {kMatchRecover, 1, 1}},
      {"2: blind: recovers on 60", [](MatchArena& m) { Set(m.Rex(), kBlind); },
       UpTo(kStaminaRoll, {{kBlindRoll, 60}}), {kMatchRecover, 1, 1}},
      {"2: worn out: recovers when the die beats its Stamina and on 60",
       [](MatchArena& m) { m.Rex().Stamina = 1; },
       UpTo(kStaminaRoll, {{kStaminaDie, 2}, {kStaminaRoll, 60}}), {kMatchRecover, 1, 1}},
      {"2: worn out: fights on when the die does not beat its Stamina",
       [](MatchArena& m) {
         Arm(m.Rex(), {"CLUB"});
         // A die of 1 is not above a Stamina of 1, so the percentage of 1 after it has no effect.
         // In the row before, a die of 2 beats the same Stamina and 60 is then low enough.
         m.Rex().Stamina = 1;
       },
       Join({UpTo(kSelfRoll, {{kStaminaDie, 1}, {kStaminaRoll, 1}}), Pair(2, 1), Slots({1})}),
       {1, 2, 1}},
      // 3. The held victim.
      {"3: follows up its hold on the held fighter on 90",
       [](MatchArena& m) {
         Arm(m.Rex(), {"GRAPPLE", "AERIAL DROP"});
         m.Rex().GripTarget = kSpotCode;
         // GripSlot points at GRAPPLE, the move that made the hold. No pair is scripted because
         // the target comes from GripTarget; slot 1 is turned down and slot 2 follows up.
         m.Rex().GripSlot = 1;
       },
       Join({UpTo(kHoldRoll, {{kHoldRoll, 90}}), Slots({1, 2})}), {2, 2, 1}},
      {"3: a pin to the ground is never followed up; holding, it recovers at its victim",
       [](MatchArena& m) {
         Arm(m.Rex(), {"PIN DOWN", "AERIAL DROP"});
         m.Rex().GripTarget = kSpotCode;
         // Only the move in the gripping slot differs from the row before, and the rule now passes
         // even on a 1. The attack then accepts Spot but none of the five slots, and the fallback
         // keeps that target: it recovers at 2/1, not at 1/1.
         m.Rex().GripSlot = 1;
       },
       Join({UpTo(kSelfRoll, {{kHoldRoll, 1}}), Pair(2, 1), Slots({1, 2, 3, 4, 5})}),
       {kMatchRecover, 2, 1}},
      // 4. Finishing.
      {"4: finishes an unconscious enemy on 60",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "SWALLOW WHOLE"});
         // Rover is conscious, so the rule turns down its first pair, 2/2, and draws again until
         // it reaches Spot. POUNCE in slot 1 is then turned down, for only a finisher will do.
         Rover(m);
         Set(m.Spot(), kUnconscious);
       },
       Join({UpTo(kFinishRoll, {{kFinishRoll, 60}}), Pair(2, 2), Pair(2, 1), Slots({1, 2})}),
       {2, 2, 1}},
      {"4: without a finisher never attacks an unconscious kibbix",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE"});
         Rover(m);
         // The finishing roll of 1 leads nowhere without a finisher. In the attack it is now Spot
         // that is turned down, and the next pair, Rover, is taken.
         Set(m.Spot(), kUnconscious);
       },
       Join({UpTo(kSelfRoll, {{kFinishRoll, 1}}), Pair(2, 1), Pair(2, 2), Slots({1})}), {1, 2, 2}},
      {"2: careless on 18, it may attack an unconscious kibbix",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE"});
         Rover(m);
         // Same fighters as in the row before, but the carelessness roll of 18 lets the first
         // pair, Spot, stand. That roll is the very first draw, while its effect shows only in the
         // attack.
         Set(m.Spot(), kUnconscious);
       },
       Join({UpTo(kSelfRoll, {{kCarelessRoll, 18}}), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      // 5. and 6. Burrowed and prone enemies.
      {"5: digs out a burrowed enemy on 75",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "GROUND POUND"});
         Set(m.Spot(), kBurrowed);
       },
       Join({UpTo(kBurrowRoll, {{kBurrowRoll, 75}}), Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"6: strikes a prone enemy on 75",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "STOMP"});
         Set(m.Spot(), kProne);
       },
       Join({UpTo(kProneRoll, {{kProneRoll, 75}}), Pair(2, 1), Slots({2})}), {2, 2, 1}},
      // 7. Self-destruct.
      {"7: weak beside a fit partner, self-destructs on 18",
       [](MatchArena& m) {
         Arm(m.Rex(), {"PSIONIC DETONATION"});
         m.Rex().Endurance = 5;
         // Without Pup the roll for rule 7 would not be drawn at all, and the 18 would be read by
         // rule 8. The move is aimed at its user, hence 1/1 as the target.
         Pup(m);
       },
       Join({UpTo(kSelfDestructRoll, {{kSelfDestructRoll, 18}}), Slots({1})}), {1, 1, 1}},
      {"7: never without a partner fit to fight on, nor in an attack",
       [](MatchArena& m) {
         Arm(m.Rex(), {"PSIONIC DETONATION", "POUNCE"});
         // The attack script holds no roll for rule 7, as Rex has no partner. Slot 1 is then
         // turned down by the attack as well, which leaves POUNCE.
         m.Rex().Endurance = 5;
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      // 8. to 10. The partner.
      {"8: helps a weak partner on 30",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "SOOTHE"});
         Pup(m).Endurance = 5;
       },
       Join({UpTo(kHelpRoll, {{kHelpRoll, 30}}), Slots({1, 2})}), {2, 1, 2}},
      {"8: never soothes an unconscious partner's mind; 9: revives it on 30",
       [](MatchArena& m) {
         Arm(m.Rex(), {"SOOTHE", "GENTLE LICK"});
         Set(Pup(m), kUnconscious);
         // The help rule makes five slot draws and stops, counting the repeated 1, so slot 5 is
         // not reached. The attack differs: there a repeat is drawn again without being counted. A
         // rule that finds no slot passes on to the next one, here the revival with slot 2.
         m.Fighter(1, 2).Endurance = 5;
       },
       Join({UpTo(kHelpRoll, {{kHelpRoll, 30}}), Slots({1, 1, 2, 3, 4}),
             Rolls(kReviveRoll, kReviveRoll, {{kReviveRoll, 30}}), Slots({2})}),
       {2, 1, 2}},
      {"9: never revives a conscious partner, nor an enemy",
       [](MatchArena& m) {
         Arm(m.Rex(), {"GENTLE LICK", "POUNCE"});
         Pup(m);
       },
       Join({UpTo(kSelfRoll, {{kReviveRoll, 1}}), Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"10: spurs a tired partner on 60",
       [](MatchArena& m) {
         Arm(m.Rex(), {"SPUR"});
         Pup(m).Stamina = 5;
       },
       Join({UpTo(kSpurRoll, {{kSpurRoll, 60}}), Slots({1})}), {1, 1, 2}},
      // 11. and 12. Area and self moves.
      {"11: an area move among three standing enemies on 30",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "THRASH ABOUT"});
         Rover(m);
         // Spot, Rover and Tib make the three enemies. An area move needs no drawn target, so no
         // pair is scripted and the choice names Rex's own place, 1/1.
         Tib(m);
       },
       Join({UpTo(kAreaRoll, {{kAreaRoll, 30}}), Slots({2})}), {2, 1, 1}},
      {"11: never an area move among two",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "THRASH ABOUT"});
         Rover(m);
       },
       Join({UpTo(kSelfRoll, {{kAreaRoll, 1}}), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13c: no filter keeps an area slot out of the attack",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "THRASH ABOUT"});
         // Two enemies are too few for rule 11, yet the same slot 2 may still be drawn in the
         // attack, where it is aimed at the drawn target, 2/1, instead of 1/1.
         Rover(m);
       },
       Join({attack, Pair(2, 1), Slots({2})}), {2, 2, 1}},
      {"12: a move on itself on 18", [](MatchArena& m) { Arm(m.Rex(), {"SHOWBOAT"}); },
       Join({UpTo(kSelfRoll, {{kSelfRoll, 18}}), Slots({1})}), {1, 1, 1}},
      {"12: never while flying, nor in an attack: prepares at its target",
       [](MatchArena& m) {
         Arm(m.Rex(), {"SHOWBOAT"});
         // Spot passes as a target although none of the five slots turns out to fit. Because a
         // pair was accepted, the fallback prepares at 2/1; when all pairs are turned down it
         // names 1/1.
         Set(m.Rex(), kFlying);
       },
       Join({UpTo(kSelfRoll, {{kSelfRoll, 1}}), Pair(2, 1), Slots({1, 2, 3, 4, 5})}),
       {kMatchPrepare, 2, 1}},
      // 13a. Who may be attacked.
      {"13a: never a breeder out of the match",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE"});
         Tib(m);
         // Tib stays fielded and only its breeder is taken out, so the rejection of 3/1 can come
         // only from the breeder's flag. The next row does the reverse with Rover.
         m.slots[3].InMatch = kFalse;
       },
       Join({attack, Pair(3, 1), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13a: never a kibbix out of the match",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE"});
         Rover(m).InMatch = kFalse;
       },
       Join({attack, Pair(2, 2), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13a: never a dead kibbix",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE"});
         BodyPart& body = Rover(m).BodyTable[part::kBody];
         body.Damage = body.Capacity;
       },
       Join({attack, Pair(2, 2), Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13a: a flyer is out of a grounded contact move's reach",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE"});
         Set(m.Spot(), kFlying);
       },
       Join({attack, EveryPair()}), {kMatchPrepare, 1, 1}},
      {"13a: a ranged move reaches a flyer",
       [](MatchArena& m) {
         Arm(m.Rex(), {"TAUNT"});
         Set(m.Spot(), kFlying);
       },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13a: a leap reaches a flyer",
       [](MatchArena& m) {
         // The talent string goes to slot 1 only. It is all that sets this row apart from the one
         // where POUNCE cannot reach the flying Spot.
         Arm(m.Rex(), {"POUNCE"}, "|LEAP:50|");
         Set(m.Spot(), kFlying);
       },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13a: a burrowed kibbix only by a mind or burrow-reaching move",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE"});
         Set(m.Spot(), kBurrowed);
       },
       Join({attack, EveryPair()}), {kMatchPrepare, 1, 1}},
      {"13a: a prone kibbix never with upright-only moves alone",
       [](MatchArena& m) {
         Arm(m.Rex(), {"BICYCLE KICK"});
         Set(m.Spot(), kProne);
       },
       Join({attack, EveryPair()}), {kMatchPrepare, 1, 1}},
      {"13a: with burrow reach alone, never a kibbix above ground",
       [](MatchArena& m) { Arm(m.Rex(), {"GROUND POUND"}); }, Join({attack, EveryPair()}),
       {kMatchPrepare, 1, 1}},
      {"13a: with prone strikes alone, never a kibbix standing tall",
       [](MatchArena& m) { Arm(m.Rex(), {"STOMP"}); }, Join({attack, EveryPair()}),
       {kMatchPrepare, 1, 1}},
      {"13a and c: with prone strikes alone, a kibbix that lies low",
       [](MatchArena& m) {
         Arm(m.Rex(), {"STOMP"});
         // Spot is replaced, not changed, so its breed alone makes the difference: no prone flag
         // is set, yet STOMP may hit it.
         m.Spot() = MakeFighter("Spot", kMush);
       },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      // 13c. Which slot against the target.
      {"13c: a burrowed target only by burrow reach or the mind",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "GROUND POUND"});
         Set(m.Spot(), kBurrowed);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: burrow reach only against a burrowed target",
       [](MatchArena& m) { Arm(m.Rex(), {"GROUND POUND", "POUNCE"}); },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a flying target only by ranged, mind or leaping moves",
       [](MatchArena& m) {
         Arm(m.Rex(), {"POUNCE", "TAUNT"});
         Set(m.Spot(), kFlying);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a mind move never on a sleeping target",
       [](MatchArena& m) {
         Arm(m.Rex(), {"CONFUSE", "CLUB"});
         Set(m.Spot(), kAsleep);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: never confuses a confused target",
       [](MatchArena& m) {
         Arm(m.Rex(), {"CONFUSE", "CLUB"});
         Set(m.Spot(), kConfused);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: confuses a clear-headed target",
       [](MatchArena& m) { Arm(m.Rex(), {"CONFUSE", "CLUB"}); },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13c: an upright-only move never on a tucked-up target",
       [](MatchArena& m) {
         Arm(m.Rex(), {"BICYCLE KICK", "CLUB"});
         Set(m.Spot(), kTuckedUp);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a prone strike never on a target standing tall",
       [](MatchArena& m) { Arm(m.Rex(), {"STOMP", "CLUB"}); },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a finisher never on a conscious target",
       [](MatchArena& m) { Arm(m.Rex(), {"SWALLOW WHOLE", "POUNCE"}); },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a move aimed at a part the target's breed lacks",
       [](MatchArena& m) {
         Arm(m.Rex(), {"DEATH GRIP", "POUNCE"});
         // DEATH GRIP is turned down because this breed has no neck; the next row leaves Spot as
         // the arena made it and slot 1 is taken.
         m.Spot() = MakeFighter("Spot", kMush);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a move aimed at a part the target has",
       [](MatchArena& m) { Arm(m.Rex(), {"DEATH GRIP", "POUNCE"}); },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13c: a grounded-target move never on a kibbix that can fly",
       [](MatchArena& m) {
         Arm(m.Rex(), {"TRIP", "CLUB"});
         // No flying flag is set. What rules out TRIP is that the breed can fly, not that it is in
         // the air.
         m.Spot() = MakeFighter("Spot", kWeabel);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a trip on a kibbix that walks",
       [](MatchArena& m) { Arm(m.Rex(), {"TRIP", "CLUB"}); },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13c: a knock-down never on a kibbix that never falls",
       [](MatchArena& m) {
         Arm(m.Rex(), {"TACKLE", "CLUB"});
         m.Spot() = MakeFighter("Spot", kMush);
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a lift the fighter cannot manage",
       [](MatchArena& m) {
         Arm(m.Rex(), {"SUPLEX", "POUNCE"});
         // The lift depends on the target's EnduranceBase: at 30000 SUPLEX is turned down, at 6 in
         // the next row the same fighter takes it.
         m.Spot().EnduranceBase = 30000;
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a lift the fighter manages",
       [](MatchArena& m) {
         Arm(m.Rex(), {"SUPLEX", "POUNCE"});
         m.Spot().EnduranceBase = 6;
       },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13c: a follow-up never without a hold on the target",
       [](MatchArena& m) {
         Arm(m.Rex(), {"AERIAL DROP", "POUNCE"});
         // With the weight out of the way, the missing hold is the only reason left to turn down
         // slot 1.
         m.Spot().EnduranceBase = 6;  // light enough to lift
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a pure hold never without a partner",
       [](MatchArena& m) { Arm(m.Rex(), {"GRAPPLE", "CLUB"}); },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      {"13c: a pure hold beside a partner",
       [](MatchArena& m) {
         Arm(m.Rex(), {"GRAPPLE", "CLUB"});
         Pup(m);
       },
       Join({attack, Pair(2, 1), Slots({1})}), {1, 2, 1}},
      {"13c: a hold never on a kibbix another fighter holds",
       [](MatchArena& m) {
         Arm(m.Rex(), {"GRAPPLE", "CLUB"});
         // Pup is here so that the lack of a partner cannot be what rules out GRAPPLE. That leaves
         // Tib's hold on Spot as the reason.
         Pup(m);
         Tib(m).GripTarget = kSpotCode;
       },
       Join({attack, Pair(2, 1), Slots({1, 2})}), {2, 2, 1}},
      // 14. The fallback.
      {"14: prepared, recovers", [](MatchArena& m) { Set(m.Rex(), kPrepared); },
       Join({attack, EveryPair()}), {kMatchRecover, 1, 1}},
      {"14: withdrawn, recovers", [](MatchArena& m) { Set(m.Rex(), kWithdrawn); },
       Join({attack, EveryPair()}), {kMatchRecover, 1, 1}},
      {"14: tucked up, recovers", [](MatchArena& m) { Set(m.Rex(), kTuckedUp); },
       Join({attack, EveryPair()}), {kMatchRecover, 1, 1}},
      {"14: burrowed, recovers", [](MatchArena& m) { Set(m.Rex(), kBurrowed); },
       Join({attack, EveryPair()}), {kMatchRecover, 1, 1}},
      {"14: low on Stamina, recovers", [](MatchArena& m) { m.Rex().Stamina = 5; },
       Join({attack, EveryPair()}), {kMatchRecover, 1, 1}},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new arena for each row, so conditions, fighters and grips from one setup cannot reach the
    // next.
    MatchArena m;
    c.setup(m);
    // Caught inside the loop so that one bad script fails its own row and the rows after it still
    // run.
    try {
      const ComputerChoice choice = RunScripted(
          m.dice, c.rolls, [&] { return ChooseComputerAction(m.slots, 1, 1, 1, m.dice); });
      EXPECT_EQ(choice, c.expected);
    } catch (const GameError& e) {  // a draw the row did not expect
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
}  // namespace kv::testing
