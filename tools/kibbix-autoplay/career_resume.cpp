// A development start: a career made ready beforehand is taken up as a
// player takes one up, by the title's Enter, the main menu's Career and
// the slot's entry, and the plan goes on from the step after a gate.

#include <string>

#include "autoplayer.h"
#include "model/files/careers_file.h"
#include "platform/virtual_keys.h"
#include "ui/game.h"
#include "ui/screen_names.h"

namespace kv {

bool Autoplayer::Resume() {
  if (context_.OnMap()) {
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
  if (seen_.screen == screen::kTitle) {
    keys_.Press({vk::kEnter}, kTitleSettle);
    return true;
  }
  if (seen_.screen == screen::kMainMenu && seen_.widget == Widget::kTitleMenu) {
    for (int i = 1; i <= seen_.entries; ++i)
      if (text[i] == kCareerEntry) {
        keys_.PickEntry(i, kMenuSettle);
        return true;
      }
    Fail("the main menu has no Career entry");
  }
  if (seen_.screen == screen::kCareerSlots && seen_.widget == Widget::kTitleMenu) {
    const int slot = options_.resume_slot;
    if (slot >= seen_.entries || text[slot].empty() || text[slot] == kFreeSlotName)
      Fail("career slot " + std::to_string(slot) + " holds no career to take up");
    keys_.PickEntry(slot, kMenuSettle);
    return true;
  }
  // Loading, the logo, a fade: nothing to answer yet.
  if (seen_.widget == Widget::kNone) return false;
  return AnswerByDefault(context_);
}

}  // namespace kv
