/*
 * Shows the house rules menu before a card game, with a second menu for the special cards, and
 * reports whether the player chose to play. Both menus loop in the same way: fill the entries from
 * the card table, show them over a saved backdrop, change the chosen rule and show them again.
 * Choices are written straight into game.card_table, so they stay even when the player leaves
 * without playing. An entry's number, less one, is its index in the rule list, so the lists and
 * the fixed entry numbers must be kept in step.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "games/card_layout.h"
#include "games/card_screen.h"
#include "model/card_table.h"
#include "platform/frame_pacing.h"
#include "ui/game.h"
#include "ui/menus.h"
#include "ui/screen_names.h"
#include "ui/text_panel.h"

namespace kv {

namespace {

constexpr int kEntries = 10;
constexpr int kSpecialRulesEntry = 9;
constexpr int kPlayEntry = 10;
constexpr int kNoSpecialCards = 8;
constexpr int kAllCardsInPlay = 9;
constexpr int kBackEntry = 10;
constexpr float kBlackPause = 0.04f;

// Both answers are five characters wide, so the column keeps its width when a rule is switched.
std::string YesNo(bool on) {
  return on ? "(YES)" : " (NO)";
}

// The label in bold-less type, padded so that every list's suffix starts in
// one column: one blank after its longest label.
template <typename List>
std::string PaddedLabel(const List& list, std::string_view label) {
  // The label has to come from the list itself, as one longer than the widest would make the
  // unsigned blank count wrap round. With a widest label of 12, a label of 9 gets 4 blanks and the
  // widest gets 1.
  std::size_t width = 0;
  for (const auto& entry : list) width = std::max(width, entry.label.size());
  return "{BOLD:FALSE}" + std::string(label) + "{BOLD:TRUE}" +
         std::string(width + 1 - label.size(), ' ');
}

void Entry(Game& game, int n, const std::string& text, const std::string& help) {
  game.ui.Menu.MenuText[static_cast<std::size_t>(n)] = text;
  game.ui.Menu.MenuHelp[static_cast<std::size_t>(n)] = help;
}

// The menus remove their tags in place, so every showing fills them anew.
void FillHouseRules(Game& game) {
  // The loop numbers the rules from 1 in list order. The list may hold at most eight, since entry
  // 9 is written afterwards and would replace a ninth.
  CardTable& t = game.card_table;
  int k = 0;
  for (const HouseRuleInfo& rule : kHouseRuleInfos) {
    Entry(game, ++k, PaddedLabel(kHouseRuleInfos, rule.label) + YesNo(HouseRuleInPlay(t, rule)),
          std::string(rule.help));
  }
  Entry(game, kSpecialRulesEntry, "{BOLD:TRUE}Special Card Rules",
        "Choose which special card rules are in play, or play without special card rules!");
  Entry(game, kPlayEntry, "{BOLD:TRUE}Play!", "");
}

void FillCardOptions(Game& game) {
  CardTable& t = game.card_table;
  int k = 0;
  for (const SpecialCardInfo& card : kSpecialCardInfos) {
    Entry(game, ++k,
          PaddedLabel(kSpecialCardInfos, card.label) + YesNo(t.SpecialCardRules[card.rank]),
          std::string(card.help));
  }
  Entry(game, kNoSpecialCards, "{BOLD:TRUE}No Special Cards!",
        "No special card rules are in effect!");
  Entry(game, kAllCardsInPlay, "{BOLD:TRUE}All Cards In Play!",
        "All special card rules are in effect!");
  Entry(game, kBackEntry, "{BOLD:TRUE}Back", "");
}

int ShowOver(Game& game, const Surface& backdrop, int selection, const char* title) {
  // Puts the clean page back before each showing, so nothing of the previous menu remains under
  // the new one.
  game.platform.GFXPage = backdrop;
  const int choice = ShowListMenu(game, kEntries, selection, {.title = title, .show_help = true});
  game.session.LastMenuResult = static_cast<std::int16_t>(choice);
  return choice;
}

void CardOptionsMenu(Game& game, const Surface& backdrop) {
  CardTable& t = game.card_table;
  int selection = kBackEntry;
  for (;;) {
    FillCardOptions(game);
    const int choice = ShowOver(game, backdrop, selection, "CARD OPTIONS");
    // Leaving with 0 is the same as Back here: the switches already made are kept and the house
    // rules menu returns.
    if (choice == 0 || choice == kBackEntry) return;
    selection = choice;
    if (choice == kNoSpecialCards || choice == kAllCardsInPlay) {
      // One call serves both entries: the comparison is true for all cards in play and false for
      // none.
      t.SpecialCardRules.Fill(choice == kAllCardsInPlay);
    } else {
      bool& rule = t.SpecialCardRules[kSpecialCardInfos[static_cast<std::size_t>(choice - 1)].rank];
      rule = !rule;
    }
  }
}

}  // namespace

bool ShowHouseRules(Game& game) {
  const std::string screen_before = game.ui.ScreenName;
  game.ui.ScreenName = screen::kHouseRules;
  Platform& p = game.platform;
  FillScreen(p, 0, {.present = true, .wait_seconds = kBlackPause});
  DrawScreenPage(p, kTablePage);
  DrawTextPanel(game, "{RESCALE:2}SHITHEAD", 150, 10, 340, 38,
                {.fill = Rgb(85, 0, 102),
                 .border = Rgb(255, 255, 255),
                 .mask_op = rop::kSrcPaint,
                 .glyph_op = 0});
  // Taken after the table and title are drawn but before any menu, since both menus are laid over
  // this copy.
  const Surface backdrop = p.GFXPage;
  int selection = kPlayEntry;
  bool play = false;
  for (;;) {
    FillHouseRules(game);
    const int choice = ShowOver(game, backdrop, selection, "HOUSE RULES");
    // Leaving blacks out the screen and returns false, whereas Play! leaves the page as it is for
    // the caller.
    if (choice == 0) {
      FillScreen(p, 0, {.present = true, .wait_seconds = kBlackPause});
      break;
    }
    selection = choice;
    if (choice == kPlayEntry) {
      play = true;
      break;
    }
    if (choice == kSpecialRulesEntry) {
      CardOptionsMenu(game, backdrop);
      selection = kSpecialRulesEntry;
      continue;
    }
    // Each list entry holds a pointer to its bool member of the card table, so the reference
    // switches the rule itself; choice 1 is index 0.
    bool& rule = game.card_table.*kHouseRuleInfos[static_cast<std::size_t>(choice - 1)].field;
    rule = !rule;
  }
  game.ui.ScreenName = screen_before;
  return play;
}

}  // namespace kv
