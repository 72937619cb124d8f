#include "ui/kibbix_choosers.h"

#include <array>

#include "model/model_state.h"
#include "model/rules/fielding_fitness.h"
#include "model/rules/match_state.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/screen_stack.h"

namespace kv {

namespace {

constexpr int kBack = 3;

// A kibbix left off the fielding menu is named in a message of its own,
// before the menu: drawn under the menu, the line was taken for a message
// waiting for Enter, and that Enter fielded the other kibbix. The screen
// under the message comes back before the menu opens.
void NoteLeftOut(Game& game, const std::string& left_out) {
  if (left_out.empty()) return;
  BorrowedScreen under(game);
  ShowMessage(game, left_out + ".");
  under.Restore();
}

}  // namespace

int SelectKibbix(Game& game, int first_highlighted) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  auto& text = game.ui.Menu.MenuText;
  text[1] = breeder.Kibbix[1].Name;
  text[2] = breeder.Kibbix[2].Name;
  text[3] = "{BOLD:FALSE}Back";
  const int chosen = ShowListMenu(game, 3, first_highlighted, {.title = "SELECT KIBBIX"});
  return chosen == kBack ? 0 : chosen;
}

int ChooseFieldedKibbix(Game& game, const FieldedKibbixOptions& options) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  const KibbixRecord& first = breeder.Kibbix[1];
  const KibbixRecord& second = breeder.Kibbix[2];
  auto& text = game.ui.Menu.MenuText;
  // What each entry of the menu answers.
  std::array<int, MenuList::kEntries + 1> answer{};
  int count = 0;
  for (int hand = 1; hand <= kHandCount; ++hand) {
    const KibbixRecord& kibbix = breeder.Kibbix[hand];
    if (!IsFitToField(kibbix, options.prowess_limit)) continue;
    text[static_cast<std::size_t>(++count)] = kFieldEntry + kibbix.Name;
    answer[static_cast<std::size_t>(count)] = hand;
  }
  const bool both =
      !options.single_only && IsFitToField(first, 0) && IsFitToField(second, 0) &&
      (options.prowess_limit == 0 || first.Prowess + second.Prowess <= options.prowess_limit);
  // A menu of the decline entry alone would not say why: the player is told.
  if (count == 0) {
    const std::string reason = OutColdReason(breeder, {.prowess_limit = options.prowess_limit});
    if (!reason.empty()) {
      ShowMessage(game, reason + "!");
      return 0;
    }
  }
  if (both) {
    text[static_cast<std::size_t>(++count)] = kFieldBothEntry;
    answer[static_cast<std::size_t>(count)] = kBothHandsFielded;
  }
  if (!options.no_decline)
    text[static_cast<std::size_t>(++count)] = options.decline_text + "{BOLD:FALSE}";
  if (count == 0) return 0;
  NoteLeftOut(game, LeftOutReason(breeder, options.prowess_limit));
  const int chosen = ShowListMenu(game, count, 1, {.title = "CHOOSE KIBBIX"});
  return answer[static_cast<std::size_t>(chosen)];
}

}  // namespace kv
