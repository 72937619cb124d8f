// A development start: a career made ready beforehand is taken up as a
// player takes one up, by the title's Enter, the main menu's Career and
// the slot's entry, and the plan goes on from the step after a gate.

#include <string>
#include <vector>

#include "autoplayer.h"
#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

namespace {

constexpr const char* kCareerEntry = "Career";
constexpr const char* kFreeSlot = "(EMPTY)";
// Frames the title and the menus are given to settle after a key.
constexpr int kMenuSettle = 20;
constexpr int kTitleSettle = 30;

}  // namespace

bool Autoplayer::Resume() {
  if (OnMap()) {
    // The career is in play where its last save left it: the gate it was
    // made ready at is reached here, so that the report starts from what
    // the career holds, and the plan goes on after it.
    resuming_ = false;
    step_ = options_.resume_step - 1;
    const PlanStep& gate = plan_.steps[static_cast<std::size_t>(step_)];
    if (gate.kind == StepKind::kGate) {
      Gate(gate);
    } else {
      NextStep();
    }
    return false;
  }
  const auto& text = game_.ui.Menu.MenuText;
  const auto pick = [this](int entry, int settle) {
    std::vector<int> keys(static_cast<std::size_t>(entry - 1), vk::kDown);
    keys.push_back(vk::kEnter);
    Press(keys, settle);
    return true;
  };
  if (screen_ == screen::kTitle) {
    Press({vk::kEnter}, kTitleSettle);
    return true;
  }
  if (screen_ == screen::kMainMenu && widget_ == Widget::kTitleMenu) {
    for (int i = 1; i <= entries_; ++i)
      if (text[i] == kCareerEntry) return pick(i, kMenuSettle);
    Fail("the main menu has no Career entry");
  }
  if (screen_ == screen::kCareerSlots && widget_ == Widget::kTitleMenu) {
    const int slot = options_.resume_slot;
    if (slot >= entries_ || text[slot].empty() || text[slot] == kFreeSlot)
      Fail("career slot " + std::to_string(slot) + " holds no career to take up");
    return pick(slot, kMenuSettle);
  }
  // Loading, the logo, a fade: nothing to answer yet.
  if (widget_ == Widget::kNone) return false;
  return Generic();
}

}  // namespace kv
