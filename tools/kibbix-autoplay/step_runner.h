#pragma once

#include <memory>

#include "route_plan.h"
#include "step_context.h"

namespace kv {

// Follows one step of the plan: each frame the plan's follower gives it
// the context, and it answers with keys until its step is over
// (StepContext::EndStep). A runner is made as its step begins, so what it
// holds is its step's own.
class StepRunner {
 public:
  virtual ~StepRunner() = default;
  // One decision on a frame: true when keys were given.
  virtual bool Run(StepContext& c, const PlanStep& step) = 0;
  // The runner's phase as a number: a change of phase is progress.
  virtual int PhaseNumber() const { return 0; }
};

// The runner for a step of this kind; none for the steps the follower
// takes itself (gate, retry, skip-unless, await).
std::unique_ptr<StepRunner> MakeStepRunner(StepKind kind);

// The runners, one a kind of step (step_*.cpp).
std::unique_ptr<StepRunner> MakeNewCareerRunner();
std::unique_ptr<StepRunner> MakeIntroRunner();
std::unique_ptr<StepRunner> MakeWalkRunner();
std::unique_ptr<StepRunner> MakeLeaveRunner();
std::unique_ptr<StepRunner> MakeFacingRunner();  // talk, use, heal, sleep
std::unique_ptr<StepRunner> MakeChooseRunner();
std::unique_ptr<StepRunner> MakeAnswerRunner();
std::unique_ptr<StepRunner> MakeFightRunner();
std::unique_ptr<StepRunner> MakeArriveRunner();
std::unique_ptr<StepRunner> MakeTourneyRunner();
std::unique_ptr<StepRunner> MakeCardsRunner();
std::unique_ptr<StepRunner> MakeTrainRunner();
std::unique_ptr<StepRunner> MakeBuyRunner();
std::unique_ptr<StepRunner> MakeQuitRunner();

// The plan's step is a talk that starts a match: the next step fights it
// or enters the tourney.
bool TalkStartsMatch(const RoutePlan& plan, int step);

}  // namespace kv
