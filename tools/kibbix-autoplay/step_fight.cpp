// A rival's match: its challenge taken, the pair fielded, the match
// commanded to its end; a talk that offers none ends the step.

#include "match_commander.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "ui/game.h"

namespace kv {

namespace {

// Frames a refused match is waited for after its question was answered.
constexpr std::int64_t kRefusalWait = 150;
// Frames with nothing new shown after which a talk that offered no match
// is over.
constexpr std::int64_t kTalkOver = 2 * kRefusalWait;

class FightRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep&) override {
    if (InMatch(c.seen.screen)) {
      match_seen_ = true;
      return c.match.Turn(c);
    }
    if (match_seen_) {
      // The match is over once the map shows again.
      if (!c.OnMap()) return AnswerByDefault(c);
      c.EndStep();
      return false;
    }
    // The challenge's question (the ante, the cap): the match is played,
    // with the kibbix the list of fighters offers first.
    if (c.seen.widget == Widget::kYesNo) {
      c.keys.Press({vk::kLeft, vk::kEnter}, 10);
      menu_answered_ = true;
      answered_frame_ = c.Frame();
      return true;
    }
    if (c.seen.widget == Widget::kListMenu) {
      const int entry = c.BestFielding();
      if (entry == 0) Halt("no kibbix is fit to field in the match");
      c.keys.PickEntry(entry);
      return true;
    }
    if (NoMatchComes(c)) {
      c.EndStep();
      return false;
    }
    return AnswerByDefault(c);
  }

 private:
  // The match refused (too few coins for the ante, no kibbix fit under
  // its cap), or a talk that ends with no match offered at all (a rival
  // who concedes): once the map stays quiet, the route goes on.
  bool NoMatchComes(const StepContext& c) const {
    if (!c.OnMap() || c.seen.widget != Widget::kNone) return false;
    const std::int64_t frame = c.Frame();
    const std::int64_t since = menu_answered_ ? answered_frame_ : c.step_began;
    if ((menu_answered_ || TooPoor(c.LastWords())) && frame - since > kRefusalWait) return true;
    return !menu_answered_ && frame - c.step_began > kTalkOver &&
           frame - c.progress_frame > kTalkOver;
  }

  bool match_seen_ = false;
  bool menu_answered_ = false;
  std::int64_t answered_frame_ = 0;
};

}  // namespace

std::unique_ptr<StepRunner> MakeFightRunner() {
  return std::make_unique<FightRunner>();
}

}  // namespace kv
