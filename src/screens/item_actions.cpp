/*
 * Carries out the item menu's choices by sending script command lines and then regrouping the
 * frame's list. Each action first copies what it needs out of the selected entry, because the
 * pointer from SelectedEntry leads into entries that a rebuild replaces. Nothing here edits the
 * breeder's list directly.
 */
#include "screens/item_actions.h"

#include <string>

#include "screens/item_list_frame.h"
#include "screens/item_texts.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"

namespace kv {

namespace {

void RunLine(Game& game, const std::string& line) {
  RunBreederCommand(game, line);
}

// The question is put up by a SIGN command inside the callback, and an answer other than kYes
// counts as a refusal.
bool AskToConfirm(Game& game, const std::string& question) {
  return AskQuestion(game, [&] { RunLine(game, "SIGN " + question); }) == kYes;
}

// The amount to throw away, 0 when the player backs out.
int ChooseDiscardAmount(Game& game, const ItemEntry& e) {
  const int n = std::stoi(e.Count);
  if (n == 1) return AskToConfirm(game, "Are you sure you want to drop this item?") ? 1 : 0;
  const int amount =
      AskItemQuantity(game, "Discard how many " + e.Plural + "?", "DISCARD ITEMS", 200, 180, 240);
  if (amount == 0) return 0;
  // Too large an amount is refused, not cut down: 7 out of 5 gives the message and returns 0, so
  // nothing is thrown away.
  if (amount > n) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    ShowMessage(game, "You only have " + NumberWords(n, "-") + " " + e.Plural + "!");
    return 0;
  }
  return AskToConfirm(game, "Discard " + NumberWords(amount, "-") + " " + e.Plural + "?") ? amount
                                                                                          : 0;
}

}  // namespace

void UseInventoryItem(Game& game, ItemListFrame& frame) {
  const ItemEntry* selected = frame.SelectedEntry();
  if (frame.units <= 0 || selected == nullptr) return;
  const std::string name = selected->Name;
  PlayWidgetSound(game, ui_sound::kSpeak);
  RunLine(game, "SCRIPT itm\\" + name);
  // The request is read after the script has run and cleared after the removal, so it cannot carry
  // over to the next item used.
  if (game.session.RemoveSelfRequest) {
    RunLine(game, "FLAG Self_Removal");
    RunLine(game, "REMOVEITEM " + name);
    RunLine(game, "UNFLAG Self_Removal");
    game.session.RemoveSelfRequest = false;
  }
  frame.Rebuild();
}

void DiscardInventoryItem(Game& game, ItemListFrame& frame) {
  const ItemEntry* selected = frame.SelectedEntry();
  if (frame.units <= 0 || selected == nullptr) return;
  const ItemEntry e = *selected;
  if (IsListedItem(game.data, kKeptItemsFile, e.Name)) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    RunLine(game, "SIGN Discarding this item is a silly idea.");
    return;
  }
  const int amount = ChooseDiscardAmount(game, e);
  if (amount == 0) return;
  ShowMessage(game, "You discard " + CountedItemText(e, amount) + "!");
  RunLine(game, "FLAG Discarding_Item");
  // One unit goes per pass, so an amount of 3 sends three REMOVEITEM lines, each followed by its
  // own FLOAT? line.
  for (int i = 0; i < amount; ++i) {
    RunLine(game, "REMOVEITEM " + e.Name);
    RunLine(game, "FLOAT? " + e.Name);
  }
  RunLine(game, "UNFLAG Discarding_Item");
  frame.Rebuild();
}

}  // namespace kv
