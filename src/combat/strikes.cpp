/*
 * Rolls the strikes of a move and fills the hit list that later phases work on. Strike fixes the
 * number of tries, rolls each against the threshold and hands those that land to LandStrike, which
 * picks the part through LocateStrike. The hit count left at the end decides whether the action
 * goes on or is reported as a miss.
 */
#include <string>

#include "breeds/part_types.h"
#include "breeds/skill_ids.h"
#include "combat/blow_steps.h"
#include "combat/body_tests.h"
#include "combat/engine_math.h"
#include "combat/engine_phases.h"
#include "model/rules/skill_roll.h"
#include "util/numeric.h"

namespace kv {

namespace {

constexpr std::string_view kStrikesStep = "strikes";
constexpr int kCriticalDie = 10000;

// Works in hundredths of a strike: 3 strikes and a talent of 50 make a figure of 350, and a roll
// of 230 from it is 2.3, taken up to 3 tries.
int StrikesTried(ActionContext& c) {
  const int figure = 100 * c.M.Strikes + AttackerTalent(c, "REPETITION");
  return Round16At(RoundUpTo(SkillRoll(c.dice, c.X, figure) / 100.0, 1), kStrikesStep);
}

struct Location {
  int part = 0;
  bool must_match_aim = false;  // a fixed aim: a strike elsewhere does not count
};

// The first case that fits wins: a parry puts the blow on the claw without a part roll, then the
// move's own aim, then the aim requested. Part 0 means no single part is struck.
Location LocateStrike(ActionContext& c) {
  const TurnRecord& m = c.M;
  const float accuracy = static_cast<float>(AccuracyFactor(c));
  const bool fixed_aim = m.AimIsFixed == kTrue;
  if (c.Parried) return {part::kClaw, fixed_aim};
  if (m.AimedPart > 0) {
    return {PickHitPart(c.dice, c.T, c.TD, HitAim{m.AimedPart, accuracy, c.X}), fixed_aim};
  }
  if (c.request.aimed_at > 0) {
    const int targetting = AttackerTalent(c, "TARGETTING");
    // The flag stays false here, so a strike that strays from the requested part still counts.
    return {PickHitPart(c.dice, c.T, c.TD, HitAim{c.request.aimed_at, accuracy, targetting})};
  }
  if (m.Kind == kMindMove || IsSet(m.Friendly) || IsSet(m.WholeBody) || IsSet(m.Swallows)) {
    return {0};
  }
  return {PickHitPart(c.dice, c.T, c.TD, HitAim{0, accuracy, c.X})};
}

// One strike that landed: its rolls are drawn in order whether or not it
// counts. A strike that does not count leaves no trace, not even the
// Bravado and cheer of a critical roll.
void LandStrike(ActionContext& c) {
  TurnRecord& m = c.M;
  HitEntry e;
  e.Concussive = ToTruth(m.Kind == kContactMove && c.Skill != kTeethSkill);
  e.Penetration = m.Cut;
  const bool critical = c.dice.RollDice(kCriticalDie, 1) < AttackerTalent(c, "FELICITY") + c.X;
  e.Critical = ToTruth(critical);
  const Location where = LocateStrike(c);
  e.PartType = static_cast<std::int16_t>(where.part);
  // Leaves before AddHit, so a stray strike under a fixed aim uses up its rolls but no list entry.
  if (where.must_match_aim && e.PartType != m.AimedPart) return;
  if (e.PartType > 0) {
    const float product = static_cast<float>(e.Penetration) * NeckFactor(e.PartType);
    e.Penetration = Round16At(product, kStrikesStep);
  }
  if (AddHit(m, e) == 0) return;  // past the list's end: dropped whole
  if (critical) {
    AddChecked(m.AttackerBravadoGain, 1, kStrikesStep);
    m.CrowdCheers = kTrue;
  }
}

void Miss(ActionContext& c) {
  TurnRecord& m = c.M;
  MarkNothingReached(m);
  const bool fails = m.Kind == kMindMove || IsSet(m.MakesGrip) || IsSet(m.Swallows);
  AddToPage(m, kAttemptPage, Sentence(fails ? "The move fails!" : "The move misses its target!"));
}

}  // namespace

NextPhase Strike(ActionContext& c) {
  TurnRecord& m = c.M;
  if (IsSet(m.MoveFailed)) return NextPhase::kAfterAction;
  m.StrikesTried = static_cast<std::int16_t>(StrikesTried(c));
  // A parried move gets a single try, though StrikesTried keeps the rolled number.
  const int n = c.Parried ? 1 : m.StrikesTried;
  for (int k = 1; k <= n; ++k) {
    // The first failed roll ends the series; the remaining tries are not rolled.
    if (c.dice.RollDice(100, 1) > c.Threshold) break;
    LandStrike(c);
  }
  // Counts recorded hits, not successful rolls, so strikes that all strayed from a fixed aim end
  // as a miss.
  if (m.HitCount > 0) return NextPhase::kGoOn;
  Miss(c);
  return NextPhase::kAfterAction;
}

}  // namespace kv
