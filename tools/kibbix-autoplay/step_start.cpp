// The start of a new career: the main menu's Career, a free slot,
// character creation, then the intro's story until the first town shows.

#include "model/files/careers_file.h"
#include "platform/virtual_keys.h"
#include "step_runner.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

// The portrait buttons of character creation.
constexpr int kPortraitButtonWidth = 104;
// Frames a name typed is given to be taken or refused.
constexpr int kNameSettle = 60;
// Frames character creation is given after a portrait or a refusal.
constexpr int kCreationSettle = 30;

bool InStory(const std::string& screen) {
  return screen.rfind(screen::kIntroStory, 0) == 0;
}

// The entry of the title menu on show that reads so, from 1; 0 for none.
int TitleEntry(const StepContext& c, std::string_view words) {
  const auto& text = c.game.ui.Menu.MenuText;
  for (int i = 1; i <= c.seen.entries; ++i)
    if (text[i] == words) return i;
  return 0;
}

class NewCareerRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep& step) override {
    const std::string& screen = c.seen.screen;
    if (InStory(screen) || screen == screen::kTown) {
      c.EndStep();
      return false;
    }
    if (screen == screen::kTitle) {
      c.keys.Press({vk::kEnter}, kTitleSettle);
      return true;
    }
    if (screen == screen::kMainMenu && c.seen.widget == Widget::kTitleMenu) {
      const int entry = TitleEntry(c, kCareerEntry);
      if (entry == 0) Halt("the main menu has no Career entry");
      c.keys.PickEntry(entry, kMenuSettle);
      return true;
    }
    if (screen == screen::kCareerSlots) return PickSlot(c);
    if (screen == screen::kCharacterCreation) return Create(c, step);
    return false;
  }
  int PhaseNumber() const override { return static_cast<int>(phase_); }

 private:
  enum class Phase { kPortrait, kName, kNameGiven };

  bool PickSlot(StepContext& c) {
    if (c.seen.widget == Widget::kTitleMenu) {
      const int entry = TitleEntry(c, kFreeSlotName);
      if (entry == 0) Halt("no free career slot");
      c.keys.PickEntry(entry, kMenuSettle);
      return true;
    }
    // The sign about a new career, shown with its question: YES.
    if (c.seen.widget == Widget::kYesNo) {
      c.keys.Press({vk::kLeft, vk::kEnter}, kMenuSettle);
      return true;
    }
    if (c.seen.widget == Widget::kSign) {
      c.keys.Press({vk::kEnter}, kMenuSettle);
      return true;
    }
    return false;
  }

  bool Create(StepContext& c, const PlanStep& step) {
    const HotRegion& first = c.game.platform.Input.HotRegions[1];
    if (first.Enabled && first.W == kPortraitButtonWidth) {
      // The second portrait, then the name box.
      c.keys.Press({vk::kRight, vk::kEnter}, kCreationSettle);
      phase_ = Phase::kName;
      return true;
    }
    if (phase_ == Phase::kName) {
      c.keys.Type(step.words + "\r");
      phase_ = Phase::kNameGiven;
      c.keys.QuietFor(kNameSettle);
      return true;
    }
    if (phase_ == Phase::kNameGiven) {
      // A refusal of the name: its message, then the box again.
      c.keys.Press({vk::kEnter}, kCreationSettle);
      phase_ = Phase::kName;
      return true;
    }
    return false;
  }

  Phase phase_ = Phase::kPortrait;
};

class IntroRunner : public StepRunner {
 public:
  bool Run(StepContext& c, const PlanStep&) override {
    if (c.seen.screen == screen::kTown) {
      c.EndStep();
      return false;
    }
    if (InStory(c.seen.screen)) {
      c.keys.Press({vk::kSpace}, kStoryPace);
      return true;
    }
    return AnswerByDefault(c);
  }
};

}  // namespace

std::unique_ptr<StepRunner> MakeNewCareerRunner() {
  return std::make_unique<NewCareerRunner>();
}

std::unique_ptr<StepRunner> MakeIntroRunner() {
  return std::make_unique<IntroRunner>();
}

}  // namespace kv
