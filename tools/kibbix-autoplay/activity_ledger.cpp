/*
 * Charges a run's virtual time and match results to the plan step followed at each frame. Observe
 * maps the step to an Activity and a MatchKind and uses both as array indices into the tally, so
 * the enums must stay unbroken from zero with kCount last. Time and match totals are taken as
 * differences from the previous frame, so frames must be passed in the order they happen.
 */
#include "activity_ledger.h"

namespace kv {

std::string_view ActivityName(Activity activity) {
  switch (activity) {
    case Activity::kCatching:
      return "catching";
    case Activity::kTraining:
      return "training";
    case Activity::kFighting:
      return "fighting";
    case Activity::kTravelling:
      return "travelling";
    case Activity::kOther:
    case Activity::kCount:
      break;
  }
  return "other";
}

std::string_view MatchKindName(MatchKind kind) {
  switch (kind) {
    case MatchKind::kRival:
      return "rival";
    case MatchKind::kTourney:
      return "tourney";
    case MatchKind::kRoad:
      return "road";
    case MatchKind::kOther:
    case MatchKind::kCount:
      break;
  }
  return "other";
}

Activity ActivityOf(const PlanStep* step, bool in_match) {
  // Tested before the null check, so a match without a step still counts as fighting.
  if (in_match) return Activity::kFighting;
  if (step == nullptr) return Activity::kOther;
  switch (step->kind) {
    case StepKind::kTrain:
      return step->catching ? Activity::kCatching : Activity::kTraining;
    case StepKind::kHeal:
    case StepKind::kSleep:
    case StepKind::kBuy:
      return Activity::kTraining;
    case StepKind::kFight:
    case StepKind::kTourney:
      return Activity::kFighting;
    case StepKind::kWalk:
    case StepKind::kUse:
    case StepKind::kLeave:
    case StepKind::kArrive:
      return Activity::kTravelling;
    default:
      return Activity::kOther;
  }
}

MatchKind MatchKindOf(const PlanStep* step) {
  if (step == nullptr) return MatchKind::kOther;
  switch (step->kind) {
    case StepKind::kFight:
      return MatchKind::kRival;
    case StepKind::kTourney:
      return MatchKind::kTourney;
    case StepKind::kTrain:
      return MatchKind::kRoad;
    default:
      return MatchKind::kOther;
  }
}

void ActivityLedger::Observe(const Frame& frame) {
  // A clock that stands still or runs back adds nothing, but last_now_ still follows it.
  if (frame.now > last_now_)
    tally_.seconds[static_cast<int>(ActivityOf(frame.step, frame.in_match))] +=
        frame.now - last_now_;
  last_now_ = frame.now;
  if (!frame.in_play) return;
  // The first frame in play only sets the baseline, so victories a career already had are not
  // counted. Totals that fall later add nothing and become the new baseline.
  if (counted_) {
    const int kind = static_cast<int>(MatchKindOf(frame.step));
    if (frame.victories > victories_) tally_.wins[kind] += frame.victories - victories_;
    if (frame.defeats > defeats_) tally_.losses[kind] += frame.defeats - defeats_;
  }
  counted_ = true;
  victories_ = frame.victories;
  defeats_ = frame.defeats;
}

}  // namespace kv
