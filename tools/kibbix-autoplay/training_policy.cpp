#include "training_policy.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "breeder_reading.h"
#include "model/model_state.h"
#include "world/encounter_texts.h"

namespace kv {

namespace {

// The catch-and-tame chance (per cent) a throw must show before a held
// kibbix is given up for it.
constexpr int kReplaceChance = 40;
// What precedes the number in a challenge's words.
constexpr const char* kLimitWords = "limit of ";

}  // namespace

int ChallengeLimit(const std::string& words) {
  std::size_t at = words.find(kLimitWords);
  if (at == std::string::npos) return 0;
  at += std::string(kLimitWords).size();
  while (at < words.size() && (words[at] < '0' || words[at] > '9')) ++at;
  return std::atoi(words.c_str() + at);
}

bool TakesChallenge(const ViduzirRecord& b, const std::string& words,
                    const std::optional<std::vector<int>>& fellow) {
  if (fellow) return TakesChallenge(FitProwess(b), ChallengeLimit(words), *fellow);
  return TakesChallenge(FitProwess(b), ChallengeLimit(words));
}

std::optional<std::vector<int>> FellowPlates(const std::string& line) {
  const std::string_view head = encounter_text::kFellowProwessPlates;
  if (line.rfind(head, 0) != 0) return std::nullopt;
  std::istringstream in(line.substr(head.size()));
  std::vector<int> plates;
  for (int prowess = 0; in >> prowess;) plates.push_back(prowess);
  return plates;
}

CatchDecision DecideCatch(const PlanStep& step, const ViduzirRecord& b,
                          std::optional<int> wild_prowess, std::optional<int> chance_shown) {
  CatchDecision d;
  if (!step.catching) return d;
  // Into a free hand only: no kibbix is given up to the wild.
  if (step.cap == 0) {
    d.catches = b.Kibbix[2].Breed == 0;
    return d;
  }
  // Under a cap a catch must field more than the hands do now; a wild
  // kibbix whose plate was not seen is let go.
  if (wild_prowess) d.plan = PlanCatch(HeldProwess(b), *wild_prowess, step.cap);
  // The game gives a hand up before the net is thrown: a kibbix is risked
  // only on a throw likely enough to bring another back.
  if (d.plan.kind == CatchPlan::Kind::kReplace && chance_shown.value_or(0) < kReplaceChance)
    d.plan = {};
  d.catches = d.plan.kind != CatchPlan::Kind::kNone;
  return d;
}

}  // namespace kv
