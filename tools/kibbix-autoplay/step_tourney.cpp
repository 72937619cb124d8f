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
    if (!entered_ && !declined_ && c.seen.widget == Widget::kListMenu) {
      const int entry = step.stronger_hand ? c.FieldingAlone(step.hand_breed) : c.BestFielding();
      // The kibbix meant for it is out cold or has outgrown the tourney: it
      // is declined (the menu's last entry), as a player would, and the
      // route's rest and retry come round.
      declined_ = entry == 0;
      c.keys.PickEntry(declined_ ? c.seen.entries : entry);
      return true;
    }
    const OutColdWords::Reading out_cold = out_cold_.Read(c);
    if (out_cold == OutColdWords::Reading::kClosing) return true;
    const bool passed = declined_ || out_cold == OutColdWords::Reading::kRefused;
    if ((entered_ || passed) && c.OnMap() && c.seen.widget == Widget::kNone) {
      c.EndStep();
      return false;
    }
    if (!entered_ && !passed && c.LongWithout())
      Halt("no tourney opened (last words: \"" + c.LastWords() + "\")");
    return AnswerByDefault(c);
  }

 private:
  OutColdWords out_cold_;
  bool entered_ = false;   // the bracket was seen
  bool declined_ = false;  // the menu offered no kibbix the step fields
};

}  // namespace

std::unique_ptr<StepRunner> MakeTourneyRunner() {
  return std::make_unique<TourneyRunner>();
}

}  // namespace kv
