/*
 * Holds the sentence, talent and accuracy helpers shared by the blow's steps, together with the
 * marking of a miss and the force-field roll.
 */
#include <string>

#include "combat/blow_steps.h"
#include "combat/engine_math.h"
#include "model/moves/talent_effectiveness.h"
#include "model/rules/skill_roll.h"
#include "util/numeric.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr std::string_view kBlowCommonStep = "force field";
constexpr int kThrashingStrikes = 2;

bool KeepsOverlayOnMiss(const std::string& overlay) {
  const std::string upper = UpperCase(overlay);
  // SPIT may stand anywhere in the name, but WEB must be the whole of it.
  return upper.find("SPIT") != std::string::npos || upper == "WEB";
}

}  // namespace

std::string Sentence(std::string_view text) {
  return std::string(text) + kSentenceBreak;
}

int AttackerTalent(const ActionContext& c, std::string_view talent) {
  return EffectiveTalentLevel(c.A, c.AD, c.request.slot, talent);
}

double AccuracyFactor(const ActionContext& c) {
  return AttackerTalent(c, "ACCURACY") / 100.0 + c.M.Accuracy;
}

void MarkNothingReached(TurnRecord& m) {
  m.MoveFailed = kTrue;
  m.NothingHit = kTrue;
  if (m.AttackerMotion == "HOR" && m.Strikes > kThrashingStrikes) m.AttackerMotion = "THRASH";
  if (!KeepsOverlayOnMiss(m.TargetEffect)) m.TargetEffect = "NONE";
  m.HitSounds = m.MissSounds;
}

bool ForceFieldHolds(ActionContext& c) {
  const double a = c.X / 3.0 * AccuracyFactor(c);
  // The figure is rounded up to a whole one first: X 55 with an accuracy factor of 1.5 gives 27.5
  // and so 28.
  const int roll = SkillRoll(c.dice, Round16At(RoundUpTo(a, 1), kBlowCommonStep), 100);
  const int field = c.T.ConditionCounters[kForceFielded];
  return field > 0 && roll <= field;
}

}  // namespace kv
