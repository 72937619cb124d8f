// The steps that answer the next menu or question the plan names.

#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "ui/game.h"

namespace kv {

namespace {

class ChooseRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    // Until a list menu shows, the step stays current and whatever is on screen gets the default
    // answer.
    if (c.seen.widget != Widget::kListMenu) return AnswerByDefault(c);
    const auto& text = c.game.ui.Menu.MenuText;
    std::string seen;
    // Entries count from 1, and the first match wins: words that begin two entries pick the upper
    // one.
    for (int i = 1; i <= c.seen.entries; ++i) {
      if (BeginsWith(text[i], step.words)) {
        c.keys.PickEntry(i);
        // Set by a plain choose too, whose defaults (false, 0) replace the hand an earlier lesson
        // named.
        c.lesson_chosen = true;
        c.lesson_to_stronger = step.stronger_hand;
        c.lesson_breed = step.hand_breed;
        c.EndStep();
        return true;
      }
      seen += (i > 1 ? "; " : "") + text[i];
    }
    Halt("the menu has no entry \"" + step.words + "\" (" + seen + ")");
  }
};

class AnswerRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    if (c.seen.widget != Widget::kYesNo) return AnswerByDefault(c);
    // Enter alone answers no; Left must come first to move to yes.
    c.keys.Press(step.yes ? std::vector<int>{vk::kLeft, vk::kEnter} : std::vector<int>{vk::kEnter},
                 10);
    c.EndStep();
    return true;
  }
};

}  // namespace

std::unique_ptr<StepRunner> MakeChooseRunner() {
  return std::make_unique<ChooseRunner>();
}

std::unique_ptr<StepRunner> MakeAnswerRunner() {
  return std::make_unique<AnswerRunner>();
}

}  // namespace kv
