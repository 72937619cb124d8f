#pragma once

#include <array>
#include <string_view>

#include "route_plan.h"

namespace kv {

// What the breeder spends a run's time on, by the plan step being followed
// and whether a match is on show: a match is fighting whatever step led to
// it.
enum class Activity { kCatching, kTraining, kFighting, kTravelling, kOther, kCount };

// The kind of a match, by the step it came in: a rival's (fight), a
// tourney's, a fellow breeder's met on the road (train), or any other.
enum class MatchKind { kRival, kTourney, kRoad, kOther, kCount };

std::string_view ActivityName(Activity activity);
std::string_view MatchKindName(MatchKind kind);

Activity ActivityOf(const PlanStep* step, bool in_match);
MatchKind MatchKindOf(const PlanStep* step);

// A run's time and matches so far.
struct ActivityTally {
  std::array<double, static_cast<int>(Activity::kCount)> seconds{};  // virtual
  std::array<int, static_cast<int>(MatchKind::kCount)> wins{}, losses{};
};

// Kept from frame to frame: each frame's virtual seconds go to the
// activity of the step then followed, and a change of the breeder's
// victories or defeats to the kind of match of that step.
class ActivityLedger {
 public:
  struct Frame {
    double now = 0;  // the device's virtual clock
    const PlanStep* step = nullptr;
    bool in_match = false;
    bool in_play = false;  // a career is in play, so the totals below are read
    int victories = 0, defeats = 0;
  };
  void Observe(const Frame& frame);
  const ActivityTally& Tally() const { return tally_; }

 private:
  ActivityTally tally_;
  double last_now_ = 0;
  bool counted_ = false;  // the totals below are a career's
  int victories_ = 0, defeats_ = 0;
};

}  // namespace kv
