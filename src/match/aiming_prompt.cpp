/*
 * Asks the player whether to aim an attack and at which body part. AimingPrompt lets the aiming
 * rules decide if the question comes up at all, then asks yes or no, and opens the part list only
 * after a yes. A result of 0 lets the attack go on unaimed, while an empty one means the choice
 * was cancelled.
 */
#include "match/aiming_prompt.h"

#include <string>
#include <vector>

#include "match/aiming_rules.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/screen_name.h"
#include "ui/screen_names.h"
#include "ui/screen_stack.h"
#include "ui/text_panel.h"
#include "util/number_text.h"

namespace kv {

int SelectTargetBodyPart(Game& game, const KibbixRecord& target) {
  const std::vector<AimEntry> entries = AimEntries(target);
  if (entries.empty()) return -1;
  ScreenNameScope shown(game.ui, screen::kTargetPart);
  const int count = static_cast<int>(entries.size());
  for (int i = 0; i < count; ++i) {
    const AimEntry& entry = entries[static_cast<std::size_t>(i)];
    // Menu rows count from 1 and entries from 0, so entry 0 fills row 1.
    game.ui.Menu.MenuText[static_cast<std::size_t>(i + 1)] = entry.text;
    game.ui.Menu.MenuHelp[static_cast<std::size_t>(i + 1)] = NumberText(entry.type);
  }
  BorrowedScreen screen(game);
  const int chosen = ShowListMenu(game, count, 1, {.title = "TARGET"});
  screen.Restore();
  // Row 0 means cancelled; row 3 gives the type of entries[2].
  return chosen == 0 ? -1 : entries[static_cast<std::size_t>(chosen - 1)].type;
}

std::optional<int> AimingPrompt(Game& game, const MatchContext& context, int breeder, int hand,
                                int slot, int target_breeder, int target_hand) {
  const KibbixRecord& target = context.Kibbix(target_breeder, target_hand);
  if (!OffersAiming(context.Breeder(breeder), context.Kibbix(breeder, hand), slot,
                    context.command_move, target))
    return 0;
  // Each way out below pops this screen exactly once.
  PushScreen(game);
  DrawTextPanel(game, "Target this attack?", 2, 358, 635, 119,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0});
  if (AskYesNo(game, kYesNoRow) != kYes) {
    PopScreen(game);
    return 0;
  }
  const int part = SelectTargetBodyPart(game, target);
  PopScreen(game);
  // A target without parts to list also ends here, as if the player had cancelled.
  if (part < 0) return std::nullopt;
  return part;
}

}  // namespace kv
