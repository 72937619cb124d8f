// A passage waited out (a ferry): its signs moved on until the breeder
// stands on the map named.

#include "autoplayer.h"
#include "model/model_state.h"
#include "step_runner.h"
#include "ui/game.h"

namespace kv {

namespace {

class ArriveRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    if (c.OnMap() && c.seen.widget == Widget::kNone && SameWords(c.Breeder().MapName, step.map)) {
      c.EndStep();
      return false;
    }
    if (c.Frame() - c.step_began > c.options.stall_frames)
      Halt("the breeder never arrived in " + step.map);
    return AnswerByDefault(c);
  }
};

}  // namespace

std::unique_ptr<StepRunner> MakeArriveRunner() {
  return std::make_unique<ArriveRunner>();
}

}  // namespace kv
