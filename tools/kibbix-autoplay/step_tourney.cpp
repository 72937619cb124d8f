// A tourney: the fielding menu, then the bracket to its end, every own
// match fought, the others not watched.

#include "match_commander.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

class TourneyRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    if (c.seen.screen == screen::kTourney) {
      if (!entered_) {
        entered_ = true;
        ++c.counts.tourneys_entered;
      }
      // The bracket waits for Enter to start the next match; a match the
      // breeder does not play in is not watched (its question's NO).
      c.keys.Press({vk::kEnter}, kMatchPace);
      return true;
    }
    if (InMatch(c.seen.screen)) return c.match.Turn(c);
    if (!entered_ && c.seen.widget == Widget::kListMenu) {
      const int entry = step.stronger_hand ? c.FieldingAlone(step.hand_breed) : c.BestFielding();
      if (entry == 0) Halt("the tourney's menu offers no kibbix to field");
      c.keys.PickEntry(entry);
      return true;
    }
    if (entered_ && c.OnMap() && c.seen.widget == Widget::kNone) {
      c.EndStep();
      return false;
    }
    if (!entered_ && c.LongWithout())
      Halt("no tourney opened (last words: \"" + c.LastWords() + "\")");
    return AnswerByDefault(c);
  }

 private:
  bool entered_ = false;  // the bracket was seen
};

}  // namespace

std::unique_ptr<StepRunner> MakeTourneyRunner() {
  return std::make_unique<TourneyRunner>();
}

}  // namespace kv
