#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catch_plan.h"
#include "route_plan.h"

namespace kv {

struct ViduzirRecord;

// The choices a training makes on the road, apart from how it makes them
// by keys: which challenges it takes and which wild kibbix it catches.

// A fellow breeder's challenge, its words naming the Prowess limit; the
// fellow's plates, when the transcript gave them.
bool TakesChallenge(const ViduzirRecord& b, const std::string& words,
                    const std::optional<std::vector<int>>& fellow);

// The Prowess of each of a fellow breeder's kibbix, from a transcript line
// of its plates; nullopt for another line.
std::optional<std::vector<int>> FellowPlates(const std::string& line);

// Whether a wild kibbix is caught, and the plan for it (the hand given up
// when both are full), from the step, the hands, the Prowess its plate
// showed and the chance the panel showed.
struct CatchDecision {
  bool catches = false;
  CatchPlan plan;
};
CatchDecision DecideCatch(const PlanStep& step, const ViduzirRecord& b,
                          std::optional<int> wild_prowess, std::optional<int> chance_shown);

// The limit a challenge names: "... a maximum Prowess limit of {BOLD:TRUE}10{BOLD:FALSE} ...".
int ChallengeLimit(const std::string& words);

}  // namespace kv
