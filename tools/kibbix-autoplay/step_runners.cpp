/*
 * Turns a plan step's kind into a fresh runner by looking it up in a constant table of factory
 * functions.
 */
#include "step_runner.h"

namespace kv {

namespace {

struct RunnerForm {
  StepKind kind;
  std::unique_ptr<StepRunner> (*make)();
};
// Four kinds share MakeFacingRunner, and no factory is told the kind, so that runner can learn it
// only from the PlanStep given to Run.
constexpr RunnerForm kRunners[] = {
    {StepKind::kNewCareer, MakeNewCareerRunner}, {StepKind::kIntro, MakeIntroRunner},
    {StepKind::kWalk, MakeWalkRunner},           {StepKind::kUse, MakeFacingRunner},
    {StepKind::kTalk, MakeFacingRunner},         {StepKind::kHeal, MakeFacingRunner},
    {StepKind::kSleep, MakeFacingRunner},        {StepKind::kChoose, MakeChooseRunner},
    {StepKind::kAnswer, MakeAnswerRunner},       {StepKind::kFight, MakeFightRunner},
    {StepKind::kLeave, MakeLeaveRunner},         {StepKind::kArrive, MakeArriveRunner},
    {StepKind::kTourney, MakeTourneyRunner},     {StepKind::kCards, MakeCardsRunner},
    {StepKind::kTrain, MakeTrainRunner},         {StepKind::kBuy, MakeBuyRunner},
    {StepKind::kQuit, MakeQuitRunner},
};

}  // namespace

std::unique_ptr<StepRunner> MakeStepRunner(StepKind kind) {
  // The first matching row wins, so a second row for a kind would never be reached.
  for (const RunnerForm& form : kRunners)
    if (form.kind == kind) return form.make();
  // A kind without a row still compiles and ends here as null, so callers must test the result
  // before Run.
  return nullptr;
}

}  // namespace kv
