/*
 * Sells inventory entries to a trader from a list screen. ShowSellGoods configures the shared list
 * loop and gives it Sell as the action on an entry. Sell settles the count, the offer, the
 * confirmation and the haggling in turn, and each early return comes before a coin or item command
 * is run. After a sale the list is rebuilt from the changed inventory.
 */
#include "screens/sell_goods.h"

#include <cmath>
#include <string>
#include <utility>

#include "model/model_state.h"
#include "screens/item_list_frame_loop.h"
#include "screens/item_texts.h"
#include "script/haggle.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/widget_sound.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace {

std::string GroupedCoinsText(std::int32_t amount) {
  return NumberText(amount, {.thousands = true}) + " Coin" + (amount > 1 ? "s" : "");
}

// The units offered, 0 when the player backs out or has too few.
int AskUnits(Game& game, const ItemEntry& e) {
  // The count is held as text; std::stoi throws when it does not begin with a number.
  const int units = std::stoi(e.Count);
  if (units == 1) {
    const int answer = AskQuestion(game, [&] { RunBreederCommand(game, "SIGN Offer this item?"); });
    game.session.LastMenuResult = static_cast<std::int16_t>(answer);
    return answer == kYes ? 1 : 0;
  }
  const int n = AskItemQuantity(game, "Offer how many " + e.Plural + " for sale?", "SELL ITEMS",
                                200, 180, 240);
  // Recorded as a menu answer: with 5 held, a count of 5 gives 1, while 0 or 6 gives 2.
  game.session.LastMenuResult = n == 0 || n > units ? 2 : 1;
  if (n > units) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    RunBreederCommand(game, "SIGN You do not have that many " + e.Plural + " to offer!");
    return 0;
  }
  return n;
}

void Sell(Game& game, ItemListFrame& frame) {
  const ItemEntry* selected = frame.SelectedEntry();
  if (selected == nullptr) return;
  // A copy, so the questions and the removal loop below do not depend on the frame's own entry.
  const ItemEntry e = *selected;
  const int n = AskUnits(game, e);
  if (n == 0) return;
  const std::string obj = n > 1 ? "these items" : "this item";
  const std::int32_t offer = SaleOffer(LeadingNumber(e.Value), n);
  if (offer == 0) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    ShowMessage(game, "This trader has no interest in " + obj + ".");
    return;
  }
  // Tested after the offer, so a kept item worth too little gets the "no interest" message
  // instead.
  if (IsListedItem(game.data, kKeptItemsFile, e.Name)) {
    PlayWidgetSound(game, ui_sound::kNoWay);
    RunBreederCommand(game, "SIGN Selling " + obj + " is a silly idea.");
    return;
  }
  RunBreederCommand(game, "SIGN You are offered " + GroupedCoinsText(offer) + " for " + obj + ".");
  const int answer = AskQuestion(game, [&] {
    RunBreederCommand(game, "SIGN Sell " + obj + " for " + GroupedCoinsText(offer) + "?");
  });
  game.session.LastMenuResult = static_cast<std::int16_t>(answer);
  if (answer != kYes) return;
  // A sale is haggled as a negative amount and the result negated back: an offer of 120 goes in as
  // -120, and -130 coming out is a price of 130.
  const std::int32_t price = -HaggleOverPrice(game, -offer);
  ShowMessage(game, "You sell " + CountedItemText(e, n) + " for " + GroupedCoinsText(price) + "!");
  ChangeCoinsByCommand(game, price);
  // Raised around the whole loop, so the commands run for each unit find the flag set; it has to
  // come down again afterwards.
  RunBreederCommand(game, "FLAG Selling_Item");
  // The commands name an item without a count, so they are run once for each unit.
  for (int i = 0; i < n; ++i) {
    RunBreederCommand(game, "REMOVEITEM " + e.Name);
    RunBreederCommand(game, "FLOAT? " + e.Name);
  }
  RunBreederCommand(game, "UNFLAG Selling_Item");
  frame.Rebuild();
}

}  // namespace

// Rounded once over the whole lot: 3 units of value 7 give 12.6, so 12. One unit of value 1 gives
// 0.6, so 0, which Sell treats as no interest.
std::int32_t SaleOffer(double value, std::int32_t units) {
  return static_cast<std::int32_t>(std::floor(value * units * 0.6));
}

void ShowSellGoods(Game& game, bool restore_background) {
  if (RefusesGoodsList(game, "You have no goods for sale!")) return;
  // The look is made first: built inside the screen's options, GCC 12 at
  // -O3 takes its function members for uninitialised on the unwinding path
  // (a false -Wmaybe-uninitialized).
  ItemListLook look{.title = "SELL GOODS", .grouping = {.with_value = true}};
  RunItemListScreen(game, {.screen_name = screen::kSellGoods,
                           .look = std::move(look),
                           .source = [&game]() -> const std::string& {
                             // The explicit reference type matters: without it the lambda would
                             // return a copy of the list.
                             return BreederInPlay(game.model).InventoryList;
                           },
                           .act = [&game](ItemListFrame& frame) { Sell(game, frame); },
                           .emptied_message = "You have no goods for sale!",
                           .emptied_sound = ui_sound::kNoWay,
                           .restore_background = restore_background});
}

}  // namespace kv
