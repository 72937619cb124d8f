#include "screens/teach_skills.h"

#include "ui/game.h"
#include "util/number_text.h"

namespace kv {

void ShowTeachSkills(Game& game, int slot, int hand, bool) {
  ShowScreenNotBuiltYet(game, "ShowTeachSkills", NumberText(slot) + " " + NumberText(hand));
}

}  // namespace kv
