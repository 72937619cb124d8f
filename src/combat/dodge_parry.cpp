#include <string>

#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "model/rules/flag_strings.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr std::string_view kDodgeParryStep = "dodge and parry";
constexpr double kAgilityPerCostPoint = 30;

struct Stance {
  std::string_view flag;  // the flag in T's Flags while the stance lasts
  std::string_view move;  // the move whose proficiency defends
  std::string_view verb;  // "dodge", "parry"
};

constexpr Stance kDodge{"DODGE", "DODGE", "dodge"};
constexpr Stance kParry{"PARRY", "PARRY", "parry"};

// A fast, nimble attacker is expensive to evade.
int DefenceCost(const ActionContext& c) {
  return Round16At(c.M.AttackSpeed + RoundUpTo(c.A.Agility / kAgilityPerCostPoint, 1),
                   kDodgeParryStep);
}

// One defence attempt: true when the defender's roll beats the attacker's;
// equal rolls favour the attacker. Stamina is compared before this action's
// costs, and an attempt is paid whether or not it succeeds.
bool TryStance(ActionContext& c, const Stance& stance) {
  TurnRecord& m = c.M;
  const std::string against = std::string(stance.verb) + " " + c.A.Name + "'s attack!";
  const int cost = DefenceCost(c);
  if (cost > c.T.Stamina) {
    AddToPage(m, kAttemptPage, Sentence(c.T.Name + " is too exhausted to " + against));
    return false;
  }
  const int level = MoveSlotLevel(c.T, stance.move);
  const int d = c.dice.RollDice(Round32At(c.T.Agility / 100.0 * level, kDodgeParryStep), 1);
  const int a = c.dice.RollDice(c.A.Agility, 1);
  AddChecked(m.TargetDefenceCost, cost, kDodgeParryStep);
  if (d > a) return true;
  AddToPage(m, kAttemptPage, Sentence(c.T.Name + " isn't quick enough to " + against));
  return false;
}

}  // namespace

NextPhase DodgeAndParry(ActionContext& c) {
  TurnRecord& m = c.M;
  if (HasFlag(c.T.Flags, kDodge.flag) && m.Kind != kMindMove && !IsSet(m.MoveFailed) &&
      !IsSet(m.Friendly) && TryStance(c, kDodge)) {
    m.MoveFailed = kTrue;
    m.TargetEffect = "DODGE";
    m.HitSounds = "attack";
    AddToPage(m, kAttemptPage, Sentence(c.T.Name + " dodges " + c.A.Name + "'s attack!"));
  }
  c.Parried = false;
  // Tried and paid for even after a dodge, though no strike follows then.
  if (HasFlag(c.T.Flags, kParry.flag) && m.Kind == kContactMove && !IsSet(m.Friendly) &&
      TryStance(c, kParry)) {
    AddToPage(m, kAttemptPage, Sentence(c.T.Name + " parries " + c.A.Name + "'s attack!"));
    c.Parried = true;
  }
  return NextPhase::kGoOn;
}

}  // namespace kv
