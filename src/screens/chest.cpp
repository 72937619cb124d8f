/*
 * Moves items between the breeder's inventory and chest through two item list screens. Store and
 * Retrieve are their actions: each copies the selected entry, lets AskHowMany settle the number,
 * moves the units one by one and rebuilds the list. Storing works through script commands alone,
 * while retrieving adds by command and takes the unit out of ChestList directly. AskHowMany leaves
 * the player's decision in the session's LastMenuResult.
 */
#include "screens/chest.h"

#include <string>

#include "model/model_state.h"
#include "model/rules/item_lists.h"
#include "screens/item_list_frame_loop.h"
#include "screens/item_list_model.h"
#include "screens/item_texts.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/widget_sound.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

// The wording of the units moved: the number and the plural, or one unit's
// text.

struct MoveQuestion {
  std::string how_many;  // quantity prompt
  std::string too_many;  // sign when more are asked for than there are
  std::string just_one;  // sign asking about a single unit
  std::string title;
  // Position and width keep the quantity box centred on x 320: 200 with a width of 240, or 170
  // with 300 for the longer wording used when retrieving.
  int x = 200;
  int width = 240;
};

// The units to move, 0 when nothing moves; the decision in LastMenuResult.
int AskHowMany(Game& game, const ItemEntry& e, const MoveQuestion& q) {
  // The count is held as text; std::stoi throws if it does not start with a number.
  const int count = std::stoi(e.Count);
  int n = 1;
  int decision = 0;
  if (count > 1) {
    // The number entered is itself the consent, so no second question follows. With 5 in the pile,
    // 3 gives decision 1 and moves 3, 0 gives 2 and moves none, and 6 gives 2 after a sign.
    n = AskItemQuantity(game, q.how_many, q.title, q.x, 180, q.width);
    if (n > count) {
      PlayWidgetSound(game, ui_sound::kNoWay);
      RunBreederCommand(game, "SIGN " + q.too_many);
      decision = 2;
    } else {
      decision = n >= 1 ? 1 : 2;
    }
  } else {
    // A single unit needs no number, only an answer; n is already 1.
    decision = AskQuestion(game, [&] { RunBreederCommand(game, "SIGN " + q.just_one); });
  }
  game.session.LastMenuResult = static_cast<std::int16_t>(decision);
  // Only decision 1 lets anything move, whichever of the two questions produced it.
  return decision == 1 ? n : 0;
}

void Store(Game& game, ItemListFrame& frame) {
  const ItemEntry* selected = frame.SelectedEntry();
  if (selected == nullptr) return;
  // A copy, since the entry is part of the frame's list and its name is used throughout the moves
  // that change the list's source.
  const ItemEntry e = *selected;
  // An item on either list is refused before any quantity is asked for, so nothing has to be
  // undone.
  const bool perishable = IsListedItem(game.data, kPerishableItemsFile, e.Name);
  const bool kept = IsListedItem(game.data, kKeptItemsFile, e.Name);
  if (perishable || kept) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    RunBreederCommand(game, "SIGN Storing this in your chest would be a silly idea.");
    return;
  }
  const int n = AskHowMany(game, e,
                           {.how_many = "Store how many " + e.Plural + " in your chest?",
                            .too_many = "You do not have that many " + e.Plural + "!",
                            .just_one = "Store this item in your chest?",
                            .title = "STORE ITEMS"});
  if (n == 0) return;
  // The flag stands for the whole run of moves. No return lies between setting and clearing it, so
  // it is not left behind by an early exit.
  RunBreederCommand(game, "FLAG Stashing_Item");
  // Each pass takes one unit out of the inventory and puts one in the chest, so storing 3 units
  // sends three pairs of commands and the two counts stay in step.
  for (int i = 0; i < n; ++i) {
    RunBreederCommand(game, "REMOVEITEM " + e.Name);
    RunBreederCommand(game, "STASHITEM " + e.Name);
  }
  RunBreederCommand(game, "UNFLAG Stashing_Item");
  PlayWidgetSound(game, ui_sound::kSpeak);
  RunBreederCommand(game, "SIGN You store " + CountedItemText(e, n) + " in your chest.");
  // The list still holds the grouping from before the move until it is rebuilt from the changed
  // inventory.
  frame.Rebuild();
}

// Follows the same course as Store but without the lists of refused items, as whatever is in the
// chest may come out.
void Retrieve(Game& game, ItemListFrame& frame) {
  const ItemEntry* selected = frame.SelectedEntry();
  if (selected == nullptr) return;
  const ItemEntry e = *selected;
  const int n =
      AskHowMany(game, e,
                 {.how_many = "Retrieve how many " + e.Plural + " from your chest?",
                  .too_many = "You do not have that many " + e.Plural + " stored in your chest!",
                  .just_one = "Retrieve this item from your chest?",
                  .title = "RETRIEVE ITEMS",
                  .x = 170,
                  .width = 300});
  if (n == 0) return;
  PlayWidgetSound(game, ui_sound::kSpeak);
  RunBreederCommand(game, "SIGN You retrieve " + CountedItemText(e, n) + " from your chest.");
  // Every unit added to the inventory is matched by one taken from the chest. The breeder is
  // looked up in each pass, after the command has run.
  for (int i = 0; i < n; ++i) {
    RunBreederCommand(game, "ADDITEM " + e.Name);
    TakeLastItem(BreederInPlay(game.model).ChestList, e.Name);
  }
  frame.Rebuild();
}

}  // namespace

void ShowStoreItems(Game& game, bool restore_background) {
  // Checked before the list screen is opened, so an inventory with nothing to store never shows an
  // empty list.
  if (RefusesGoodsList(game, "You have no goods to store!")) return;
  RunItemListScreen(game, {.screen_name = screen::kStoreItems,
                           .look = {.title = "STORE ITEMS"},
                           .source = [&game]() -> const std::string& {
                             // Returns a reference to the live inventory string, not a copy, so a
                             // rebuild reads the list as the commands left it.
                             return BreederInPlay(game.model).InventoryList;
                           },
                           .act = [&game](ItemListFrame& frame) { Store(game, frame); },
                           .emptied_message = "You have no goods to store!",
                           .emptied_sound = ui_sound::kNoWay,
                           .restore_background = restore_background});
}

void ShowRetrieveItems(Game& game, bool restore_background) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  // Counts units instead of testing for an empty string, so the decision does not depend on how an
  // empty chest is written.
  if (CountItemUnits(breeder.ChestList) < 1) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    ShowMessage(game, "Your chest is empty!");
    return;
  }
  // The title takes the breeder's name once, on opening, while the chest's contents are looked up
  // through source whenever they are needed.
  RunItemListScreen(
      game,
      {.screen_name = screen::kRetrieveItems,
       .look = {.title = UpperCase(breeder.Name) + "'S CHEST", .grouping = {.upper_case = true}},
       .source = [&game]() -> const std::string& { return BreederInPlay(game.model).ChestList; },
       .act = [&game](ItemListFrame& frame) { Retrieve(game, frame); },
       .emptied_message = "Your chest is empty!",
       .emptied_sound = ui_sound::kSpeak,
       .restore_background = restore_background});
}

}  // namespace kv
