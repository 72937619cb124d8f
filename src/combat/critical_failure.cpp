/*
 * Turns an attacker's critical failure into one mishap. It lists the numbers of the mishaps whose
 * conditions hold, draws one and writes its effects and sentence into the turn record. The
 * conditions read both the fighter and what the record already holds, so this must run after
 * earlier steps have noted falls, fire or confusion.
 */
#include "combat/critical_failure.h"

#include <algorithm>
#include <string>

#include "breeds/skill_ids.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "model/rules/body_part_words.h"
#include "model/rules/skill_impairment.h"
#include "util/list_text.h"
#include "util/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kCriticalFailureStep = "critical failure";

}  // namespace

void ResolveCriticalFailure(TurnRecord& r, const FighterView& attacker, int skill,
                            std::string_view move_name, Dice& dice) {
  const KibbixRecord& a = attacker.kibbix;
  const BreedDetails& ad = attacker.breed;
  std::string list;
  if (r.Kind == kContactMove) list += "1|";
  // A breed that never falls can still crash while it is able to fly.
  if (r.Kind == kContactMove && !HasCondition(a, kProne) && !IsSet(r.AttackerFalls) &&
      !(!CanFlyNow(a, ad) && ad.NeverFalls)) {
    list += "2|";
  }
  if (skill == kPyropsionicSkill && a.Burning == 0 && r.AttackerBurningGain == 0) list += "3|";
  if (!IsSet(r.AttackerConfused)) list += "4|";
  // Reached, for instance, by an already confused attacker whose move is neither contact nor
  // pyropsionic.
  if (list.empty()) return;
  // Set before the pick, so it stands even if the injury below finds no part.
  r.CrowdCheers = kTrue;
  const std::string pick = PickFromList(dice, list, 1);
  const auto say = [&](const std::string& text) {
    AddToPage(r, kHitsPage, a.Name + text + kSentenceBreak);
  };
  if (pick == "1") {
    const int part = PickMovePart(a.Breed, move_name, dice);
    // A fifth of Strength but at least 1: Strength 40 gives 8, Strength 3 gives 1.
    const int damage = Round16At(std::max(a.Strength / 5.0, 1.0), kCriticalFailureStep);
    if (part == 0) return;
    say(" critically fails and injures her " +
        std::string(BodyPartName(part, ad.SinglePart[part])) + " for " + NumberText(damage) +
        " damage!");
    // The same damage is charged to both the part and Endurance.
    AddChecked(r.AttackerPartDamage[part], damage, kCriticalFailureStep);
    AddChecked(r.AttackerEnduranceLoss, damage, kCriticalFailureStep);
    AddChecked(r.ConfidenceChange, 1, kCriticalFailureStep);
  } else if (pick == "2") {
    say(" critically fails and crashes to the ground!");
    r.AttackerFalls = kTrue;
    r.AttackerMotion = "FALL";
    r.AttackerLeaves = kTrue;
    r.AttackSounds = "attack";
    r.HitSounds = "none";
    AddChecked(r.ConfidenceChange, 3, kCriticalFailureStep);
  } else if (pick == "3") {
    AddChecked(r.AttackerBurningGain, 1, kCriticalFailureStep);
    say(" critically fails and sets fire to herself!");
    r.EffectSounds += "|fire";
    AddChecked(r.ConfidenceChange, 3, kCriticalFailureStep);
  } else {
    r.AttackerConfused = kTrue;
    say(" critically fails and confuses herself!");
    AddChecked(r.ConfidenceChange, 1, kCriticalFailureStep);
  }
}

}  // namespace kv
