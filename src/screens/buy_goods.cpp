/*
 * Runs the trader's stock as an item list and carries out each purchase. ShowBuyGoods hands the
 * list screen a source and an action; the action, Purchase, goes through AskOrder for quantity and
 * consent, then haggling, the check of the purse, payment and delivery, and rebuilds the list.
 * Nothing is paid or moved until the check has passed, so backing out earlier leaves coins and
 * stock as they were. The stock is the TraderStock of the breeder in play.
 */
#include "screens/buy_goods.h"
#include "screens/screen_refusal.h"

#include <string>
#include <utility>

#include "model/model_state.h"
#include "model/rules/item_lists.h"
#include "screens/item_list_frame_loop.h"
#include "screens/item_list_model.h"
#include "script/haggle.h"
#include "ui/dialogs.h"
#include "ui/game.h"
#include "ui/screen_names.h"
#include "ui/widget_sound.h"
#include "util/leading_number.h"
#include "util/number_text.h"
#include "util/numeric.h"
#include "util/rounding.h"
#include "util/text_edit.h"

namespace kv {

namespace {

constexpr const char* kTillSound = "gmdat\\sfx\\msc\\till.dat";

std::string CoinsText(std::int32_t price) {
  return NumberText(price) + " Coin" + (price > 1 ? "s" : "");
}

// The quantity and the answer to the question of what it costs; 0 units
// when the player backs out or asks for too many.
struct Order {
  std::int32_t units = 0;
  std::int32_t price = 0;
};

// Asks for a quantity only when more than one unit is in stock, then asks for consent to the
// total: 3 units at 40 are offered for 120 Coins. Every way out leaves its result in
// LastMenuResult, 2 for a quantity refused or backed out of.
Order AskOrder(Game& game, const ItemEntry& e, std::int32_t unit_price) {
  // Count is text and must start with a number, as std::stoi throws otherwise.
  const int available = std::stoi(e.Count);
  Order order{.units = 1, .price = unit_price};
  std::string question = "SIGN Purchase " + CountedItemText(e, 1);
  if (available > 1) {
    const int n =
        AskItemQuantity(game, "Purchase how many " + e.Plural + "?", "BUY ITEMS", 200, 180, 240);
    // Zero means the player backed out and passes without a message; only too large a number is
    // answered with one.
    if (n == 0 || n > available) {
      game.session.LastMenuResult = 2;
      if (n > available)
        RefuseWithMessage(
            game, "Only " + NumberWords(available, "-") + " " + e.Plural + " are available!");
      return {};
    }
    order = {.units = n, .price = unit_price * n};
    question = "SIGN Purchase " + NumberWords(n, "-") + " " + e.Plural;
  }
  const int answer = AskQuestion(
      game, [&] { RunBreederCommand(game, question + " for " + CoinsText(order.price) + "?"); });
  game.session.LastMenuResult = static_cast<std::int16_t>(answer);
  return answer == kYes ? order : Order{};
}

void Purchase(Game& game, ItemListFrame& frame) {
  const ItemEntry* selected = frame.SelectedEntry();
  if (selected == nullptr) return;
  // Copied because the entry belongs to the frame's list, while its name and wording are needed
  // until the stock has been changed.
  const ItemEntry e = *selected;
  // The value is text too; its leading number is rounded to whole coins before it is multiplied by
  // the quantity.
  const auto unit_price = static_cast<std::int32_t>(NearestInt(LeadingNumber(e.Value)));
  const Order order = AskOrder(game, e, unit_price);
  if (order.units == 0) return;
  // Haggling is over the total for the order, not the unit price, and its result is what the purse
  // is checked against and charged.
  const std::int32_t price = HaggleOverPrice(game, order.price);
  ViduzirRecord& breeder = BreederInPlay(game.model);
  if (price > breeder.Coins) {
    RefuseWithMessage(game, "You don't have " + NumberText(price, {.thousands = true}) + " Coins!");
    // Trying to buy beyond one's means costs a point of bravado, which stops at 0.
    breeder.Bravado = static_cast<std::int16_t>(Clamp(breeder.Bravado - 1, 0, 100));
    return;
  }
  ChangeCoinsByCommand(game, -price);
  PlayWidgetSound(game, kTillSound);
  if (order.units > 1) {
    ShowMessage(game, "You purchase " + CountedItemText(e, order.units) + "!");
    RunBreederCommand(game, "ADDITEMS " + e.Name + "," + std::to_string(order.units));
  } else {
    ShowMessage(game, "You purchase " + CountedItemText(e, 1) + "!");
    RunBreederCommand(game, "ADDITEM " + e.Name);
  }
  // The record is looked up again after the commands have run. The stock gives up one unit per
  // pass, matching the number just added to the inventory.
  ViduzirRecord& after = BreederInPlay(game.model);
  for (int i = 0; i < order.units; ++i) TakeLastItem(after.TraderStock, e.Name);
  if (after.PendingFloat == e.Name) after.PendingFloat.clear();
  // Has to come after the stock is reduced, or the list would still offer the units sold.
  frame.Rebuild();
}

}  // namespace

void ShowBuyGoods(Game& game, bool restore_background) {
  if (CountItemUnits(BreederInPlay(game.model).TraderStock) < 1) {
    RefuseWithMessage(game, "This person has no goods for sale!");
    return;
  }
  // The look is made first: built inside the screen's options, GCC 12 at
  // -O3 takes its function members for uninitialised on the unwinding path
  // (a false -Wmaybe-uninitialized).
  ItemListLook look{
      .title = "BUY GOODS",
      .grouping = {.upper_case = true, .with_value = true},
      .row_suffix = [](const ItemEntry& e) { return " {BOLD:TRUE}(" + e.Value + "c)"; },
      .caption_suffix = [](const ItemEntry& e) { return " {BOLD:FALSE}(" + e.Value + "c)"; }};
  RunItemListScreen(game, {.screen_name = screen::kBuyGoods,
                           .look = std::move(look),
                           .source = [&game]() -> const std::string& {
                             // Looks the stock up at each call, so the list sees what purchases
                             // have taken out.
                             return BreederInPlay(game.model).TraderStock;
                           },
                           .act = [&game](ItemListFrame& frame) { Purchase(game, frame); },
                           .emptied_message = "This person has no more goods for sale!",
                           .emptied_sound = ui_sound::kNoWay,
                           .restore_background = restore_background});
}

}  // namespace kv
