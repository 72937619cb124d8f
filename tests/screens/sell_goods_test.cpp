// The sell screen: the offer, the refusals in their order, and the command
// lines of a sale.

#include "screens/sell_goods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "screens/own_data_folder.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

// The offer is 60 percent of the value of all the units together, and the fraction is dropped
// once, at the end. Value 3 gives 1.8 and so 1, and value 7 three times gives 12.6 and so 12.
TEST(SaleOffer, SixtyPercentRoundedDown) {
  struct Case {
    double value;
    int units, offer;
  };
  // A value of 1 shows where the rounding happens: one unit gives 0.6 and so 0, but two give 1.2
  // and so 1. Rounding each unit first would offer 0 for both.
  const Case cases[] = {{10, 1, 6}, {10, 3, 18}, {5, 1, 3}, {3, 1, 1},
                        {1, 1, 0},  {1, 2, 1},   {7, 3, 12}};
  for (const Case& c : cases)
    EXPECT_EQ(SaleOffer(c.value, c.units), c.offer) << c.value << " x " << c.units;
}

struct SellFixture : testing::ItemScreensFixture {
  // The inventory list has to be in place before the screen runs, since the screen offers what it
  // finds there. An empty typed text stands for a single item, where no quantity is asked.
  void Sell(const std::string& list, const std::string& typed, const std::vector<int>& answers) {
    Breeder().InventoryList = list;
    RunOnFirstEntry(ShowSellGoods, typed, answers);
  }
};

TEST(ShowSellGoods, SellingTheLastItemPaysRemovesFloatsAndCloses) {
  SellFixture f;
  // Enter alone answers NO, so each YES is a Left followed by Enter. The first pair accepts the
  // offer question and the second the sale; the last two Enters dismiss the sale message and the
  // closing one.
  f.Sell("|NET_REGULAR|", "",
         {vk::kLeft, vk::kEnter, vk::kLeft, vk::kEnter, vk::kEnter, vk::kEnter});
  // The coins are paid before the item goes, and the removal with its float stands between the
  // raising and the lowering of Selling_Item. The last message appears because the sale emptied
  // the list.
  EXPECT_EQ(f.Lines(),
            (Lines{"SEAM SIGN Offer this item? @12,34", "ASK YES",
                   "SEAM SIGN You are offered 15 Coins for this item. @12,34",
                   "SEAM SIGN Sell this item for 15 Coins? @12,34", "ASK YES",
                   "MESSAGE You sell a kibbix net for 15 Coins!", "SEAM ADDCASH 15 @12,34",
                   "SEAM FLAG Selling_Item @12,34", "SEAM REMOVEITEM NET_REGULAR @12,34",
                   "SEAM FLOAT? NET_REGULAR @12,34", "SEAM UNFLAG Selling_Item @12,34",
                   "MESSAGE You have no goods for sale!"}));
  // An emptied list keeps one bar; it does not become an empty string.
  EXPECT_EQ(f.Breeder().InventoryList, "|");
  EXPECT_EQ(f.Breeder().Coins, 15);
}

TEST(ShowSellGoods, SellingSomeOfAGroupUsesThePluralAndTheWords) {
  SellFixture g;
  // Two of the three treats are offered. Typing a quantity takes the place of the "Offer this
  // item?" question, so one YES for the sale and one Enter for its message are enough.
  g.Sell("|KIBBIXTREAT|KIBBIXTREAT|KIBBIXTREAT|ROD|", "2", {vk::kLeft, vk::kEnter, vk::kEnter});
  // Each unit sold has its own REMOVEITEM and FLOAT? pair, while the payment and the Selling_Item
  // flag cover the whole sale once. Goods remain, so no closing message follows.
  EXPECT_EQ(g.Lines(),
            (Lines{"TYPED 2", "SEAM SIGN You are offered 9 Coins for these items. @12,34",
                   "SEAM SIGN Sell these items for 9 Coins? @12,34", "ASK YES",
                   "MESSAGE You sell two kibbix treats for 9 Coins!", "SEAM ADDCASH 9 @12,34",
                   "SEAM FLAG Selling_Item @12,34", "SEAM REMOVEITEM KIBBIXTREAT @12,34",
                   "SEAM FLOAT? KIBBIXTREAT @12,34", "SEAM REMOVEITEM KIBBIXTREAT @12,34",
                   "SEAM FLOAT? KIBBIXTREAT @12,34", "SEAM UNFLAG Selling_Item @12,34"}));
  EXPECT_EQ(g.Breeder().InventoryList, "|KIBBIXTREAT|ROD|");
}

TEST(ShowSellGoods, RefusalsInTheirOrder) {
  struct Case {
    const char* name;
    const char* list;
    std::string typed;
    std::vector<int> answers;
    Lines lines;
  };
  // The quantity is checked before any question, so that case needs no answers. The lack of value
  // shows only after a YES to the offer, and its last Enter dismisses the message. A lone Enter is
  // the NO of the third case.
  const Case cases[] = {
      {"too many",
       "|KIBBIXTREAT|KIBBIXTREAT|",
       "3",
       {},
       Lines{"TYPED 3", "SEAM SIGN You do not have that many kibbix treats to offer! @12,34"}},
      {"no value: no interest before the keep test",
       "|WORLDMAP1|",
       "",
       {vk::kLeft, vk::kEnter, vk::kEnter},
       Lines{"SEAM SIGN Offer this item? @12,34", "ASK YES",
             "MESSAGE This trader has no interest in this item."}},
      {"no", "|ROD|", "", {vk::kEnter}, Lines{"SEAM SIGN Offer this item? @12,34", "ASK NO"}},
  };
  for (const Case& c : cases) {
    SellFixture f;
    f.Sell(c.list, c.typed, c.answers);
    EXPECT_EQ(f.Lines(), c.lines) << c.name;
    // A refusal must leave the goods exactly as they were.
    EXPECT_EQ(f.Breeder().InventoryList, c.list) << c.name;
  }
}

TEST(ShowSellGoods, NoInventoryAndAnEmptyOneAreRefused) {
  SellFixture f;
  // The flag refuses the sale although the list holds a rod. No key is queued here, so the call
  // has to return by itself after its one sound.
  f.Breeder().Flags = "|NO_INVENTORY|";
  f.Breeder().InventoryList = "|ROD|";
  ShowSellGoods(f.game, false);
  EXPECT_EQ(f.Sounds(), std::vector<std::string>{ui_sound::kNoWay});
  SellFixture g;
  g.Key(2, vk::kEnter);
  g.Breeder().InventoryList = "|";
  ShowSellGoods(g.game, false);
  EXPECT_EQ(g.Lines(), Lines{"MESSAGE You have no goods for sale!"});
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A haggled offer (the roll forced): 15 becomes 20; an offer of 1 is haggled
// over too (only prices of 0 and 1 are not, and the offer goes in as -1),
// to 2, the least a win gives.
TEST(ShowSellGoods, HaggledOffersIncludingAnOfferOfOne) {
  struct Case {
    const char* list;
    Lines lines;
    int coins_after;
  };
  // Builds the whole transcript of a haggled sale of one last item. Only the offer can be 1, so
  // only it needs the singular "Coin"; the negotiated price is at least 2.
  const auto sale = [](const std::string& offer, const std::string& price, const char* name,
                       const char* item) {
    const std::string coins = offer == "1" ? " Coin" : " Coins";
    return Lines{"SEAM SIGN Offer this item? @12,34",
                 "ASK YES",
                 "SEAM SIGN You are offered " + offer + coins + " for this item. @12,34",
                 "SEAM SIGN Sell this item for " + offer + coins + "? @12,34",
                 "ASK YES",
                 "SIGN Haggle over the price?",
                 "ASK YES",
                 "MESSAGE You manage to negotiate the price to " + price + " Coins!",
                 "MESSAGE You sell " + std::string(name) + " for " + price + " Coins!",
                 "SEAM ADDCASH " + price + " @12,34",
                 "SEAM FLAG Selling_Item @12,34",
                 "SEAM REMOVEITEM " + std::string(item) + " @12,34",
                 "SEAM FLOAT? " + std::string(item) + " @12,34",
                 "SEAM UNFLAG Selling_Item @12,34",
                 "MESSAGE You have no goods for sale!"};
  };
  const Case cases[] = {
      {"|NET_REGULAR|", sale("15", "20", "a kibbix net", "NET_REGULAR"), 20},
      {"|KIBBIXTREAT|", sale("1", "2", "a kibbix treat", "KIBBIXTREAT"), 2},
  };
  // The offer and the sale question, YES; the haggling question, YES; the
  // two messages and the closing one.
  const std::vector<int> answers = {vk::kLeft,  vk::kEnter, vk::kLeft,  vk::kEnter, vk::kLeft,
                                    vk::kEnter, vk::kEnter, vk::kEnter, vk::kEnter};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    SellFixture f;
    testing::OwnDataFolder folder;
    // These values fix the two offers: 60 percent of 25 is 15, and 60 percent of 2 is 1.2, rounded
    // down to 1. Raised by 30 percent, 15 becomes 19.5 and is expected as 20.
    folder.Write("str/Value.dat", "[KIBBIXTREAT] 2\r\n[NET_REGULAR] 25\r\n");
    f.game.data = folder.Data();
    f.Breeder().Bravado = 100;
    // Without this flag the haggling question does not come up, as the transcripts of the plain
    // sales above show.
    f.Breeder().Flags = "|CAN_HAGGLE|";
    f.game.dice.Force({10});  // d = 90: 30 % more
    // An exception out of the screen becomes a test failure here, so that the transcript is still
    // compared and the next case still runs.
    try {
      f.Sell(c.list, "", answers);
    } catch (...) {
      ADD_FAILURE() << "the screen did not close";
    }
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.Breeder().Coins, c.coins_after);
  }
}

}  // namespace
}  // namespace kv
