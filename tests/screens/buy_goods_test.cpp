// The buy screen: its refusals, the order of a purchase's questions, coins,
// messages and command lines, and what leaves the trader's stock.

#include "screens/buy_goods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "screens/own_data_folder.h"
#include "ui/screen_stack.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

struct BuyFixture : testing::ItemScreensFixture {
  // Enter on the entry reached by the keys, the amount typed when given,
  // then the answers.
  void Buy(const std::string& stock, const std::vector<int>& moves, const std::string& typed,
           const std::vector<int>& answers) {
    // Stock and script must both be complete before ShowBuyGoods is called at the end, because
    // that call returns only when the screen closes.
    Breeder().TraderStock = stock;
    Breeder().InventoryList = "|";
    std::vector<int> keys = moves;
    keys.push_back(vk::kEnter);
    Keys(keys);
    // Keys are spaced four frames apart from frame 2, and n is the first frame after them. With no
    // moves and "1" typed, the typing starts at 10, its Enter comes at 13, the answers start at 17
    // and, after three of them, Escape comes at 33.
    int n = 2 + 4 * static_cast<int>(keys.size()) + 4;
    // An empty string means that no amount is asked for, as with an item of which the trader has
    // one unit.
    if (!typed.empty()) {
      Type(n, typed);
      n += static_cast<int>(typed.size()) + 2;
      Key(n, vk::kEnter);
      n += 4;
    }
    Keys(answers, n);
    Key(n + 4 * static_cast<int>(answers.size()) + 4, vk::kEscape);
    ShowBuyGoods(game, false);
  }
};

// The question opens on NO, so Left is needed to reach YES. The first Enter answers, and the
// second closes the message that follows.
const std::vector<int> kYesThenClose = {vk::kLeft, vk::kEnter, vk::kEnter};

TEST(ShowBuyGoods, AnEmptyStockIsRefusedWithAMessage) {
  // An empty string and a lone bar both count as a stock without goods.
  for (const char* stock : {"", "|"}) {
    BuyFixture f;
    f.Key(2, vk::kEnter);
    f.Breeder().TraderStock = stock;
    ShowBuyGoods(f.game, false);
    EXPECT_EQ(f.Lines(), Lines{"MESSAGE This person has no goods for sale!"});
    EXPECT_EQ(FindFreePersistPage(f.game), 1);
  }
}

TEST(ShowBuyGoods, BuyingOneOfThreeAsksWithThePluralAndAddsOneUnit) {
  BuyFixture f;
  f.Breeder().Coins = 100;
  // The pending item is the one being bought, so the purchase must clear it. The next test leaves
  // another item pending and expects it to stay.
  f.Breeder().PendingFloat = "KIBBIXTREAT";
  f.Buy("|KIBBIXTREAT|ROD|KIBBIXTREAT|KIBBIXTREAT|", {}, "1", kYesThenClose);
  EXPECT_EQ(f.Lines(),
            (Lines{"TYPED 1", "SEAM SIGN Purchase one kibbix treats for 8 Coins? @12,34", "ASK YES",
                   "SEAM ADDCASH -8 @12,34", "MESSAGE You purchase a kibbix treat!",
                   "SEAM ADDITEM KIBBIXTREAT @12,34"}));
  // The treat before the rod keeps its place, so the unit sold is not taken from the front of the
  // list.
  EXPECT_EQ(f.Breeder().TraderStock, "|KIBBIXTREAT|ROD|KIBBIXTREAT|");
  EXPECT_EQ(f.Breeder().Coins, 92);
  EXPECT_EQ(f.Breeder().PendingFloat, "");
  EXPECT_EQ(f.Breeder().InventoryList, "|KIBBIXTREAT|");
  EXPECT_EQ(f.game.session.LastMenuResult, 1);
}

TEST(ShowBuyGoods, BuyingTheWholeGroupAndTheLastUnitClosesTheScreen) {
  BuyFixture f;
  // The two treats cost 8 each, which is the 16; the 80 is left over.
  f.Breeder().Coins = 80 + 16;
  f.Breeder().PendingFloat = "ROD";
  f.Buy("|KIBBIXTREAT|ROD|KIBBIXTREAT|", {}, "2", kYesThenClose);
  EXPECT_EQ(f.Breeder().TraderStock, "|ROD|");
  EXPECT_EQ(f.Breeder().PendingFloat, "ROD");
  // More than one unit goes into a single ADDITEMS line with its count, where one unit uses
  // ADDITEM without a count.
  EXPECT_EQ(f.Lines().back(), "SEAM ADDITEMS KIBBIXTREAT,2 @12,34");
  BuyFixture last;
  last.Breeder().Coins = 80;
  // The last Enter closes the extra message that the goods have run out, which comes because this
  // sale empties the stock.
  last.Buy("|ROD|", {}, "", {vk::kLeft, vk::kEnter, vk::kEnter, vk::kEnter});
  EXPECT_EQ(last.Lines(),
            (Lines{"SEAM SIGN Purchase a fishing rod for 80 Coins? @12,34", "ASK YES",
                   "SEAM ADDCASH -80 @12,34", "MESSAGE You purchase a fishing rod!",
                   "SEAM ADDITEM ROD @12,34", "MESSAGE This person has no more goods for sale!"}));
  // A sold-out stock keeps its single bar rather than becoming an empty string.
  EXPECT_EQ(last.Breeder().TraderStock, "|");
  EXPECT_EQ(last.Breeder().Coins, 0);
}

TEST(ShowBuyGoods, RefusalsChangeNothingButBravadoForCoins) {
  struct Case {
    const char* name;
    int coins;
    int bravado;
    std::string typed;
    std::vector<int> answers;
    Lines lines;
    int bravado_after;
    int decision;
  };
  // Saying YES without the coins costs one bravado, 5 to 4, but never takes it below 0. Asking for
  // too many units or answering NO costs nothing. The coins are checked only after the YES, so the
  // purchase question comes first even with an empty purse.
  const Case cases[] = {
      {"too few coins", 79, 5, "2", kYesThenClose,
       Lines{"TYPED 2", "SEAM SIGN Purchase two fishing rods for 160 Coins? @12,34", "ASK YES",
             "MESSAGE You don't have 160 Coins!"},
       4, 1},
      {"too few coins at no bravado", 0, 0, "1", kYesThenClose,
       Lines{"TYPED 1", "SEAM SIGN Purchase one fishing rods for 80 Coins? @12,34", "ASK YES",
             "MESSAGE You don't have 80 Coins!"},
       0, 1},
      {"too many",
       999,
       5,
       "3",
       {vk::kEnter},
       Lines{"TYPED 3", "MESSAGE Only two fishing rods are available!"},
       5,
       2},
      {"no",
       999,
       5,
       "1",
       {vk::kEnter},
       Lines{"TYPED 1", "SEAM SIGN Purchase one fishing rods for 80 Coins? @12,34", "ASK NO"},
       5,
       2},
  };
  for (const Case& c : cases) {
    // Each case has a fixture of its own, so coins, bravado and recorded lines do not carry over.
    BuyFixture f;
    f.Breeder().Coins = c.coins;
    f.Breeder().Bravado = static_cast<std::int16_t>(c.bravado);
    f.Buy("|ROD|ROD|", {}, c.typed, c.answers);
    EXPECT_EQ(f.Lines(), c.lines) << c.name;
    EXPECT_EQ(f.Breeder().TraderStock, "|ROD|ROD|") << c.name;
    EXPECT_EQ(f.Breeder().Coins, c.coins) << c.name;
    EXPECT_EQ(f.Breeder().Bravado, c.bravado_after) << c.name;
    // The result stays 1 after a YES even though the purchase then failed; it holds the answer
    // given, not the outcome.
    EXPECT_EQ(f.game.session.LastMenuResult, c.decision) << c.name;
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The edges of the price: a haggled price (the roll forced) exactly the
// coins held, a price of 1 with no coins, and a total beyond the 16 bits
// an ADDCASH line reads, paid in several lines.
TEST(ShowBuyGoods, AHaggledPriceAPriceOfOneAndATotalBeyondSixteenBits) {
  struct Case {
    const char* name;
    std::string stock;
    std::string typed;
    int coins;
    std::vector<int> answers;
    Lines lines;
    int coins_after;
    bool can_haggle = false;
  };
  // Five hundred separate entries, because the stock list holds one name for each unit and no
  // counts.
  std::string many = "|";
  for (int i = 0; i < 500; ++i) many += "ROD|";
  // The haggled price is 80 less 30%, or 56, so exactly enough coins must pass, and the check must
  // use the new price. Its seven answers are YES twice, at two keys each, and three Enters for
  // three messages. The 40000 is paid as 32767, the largest signed 16-bit value, and then 7233.
  const Case cases[] = {
      {"haggled to the coins held",
       "|ROD|",
       "",
       56,
       {vk::kLeft, vk::kEnter, vk::kLeft, vk::kEnter, vk::kEnter, vk::kEnter, vk::kEnter},
       Lines{"SEAM SIGN Purchase a fishing rod for 80 Coins? @12,34", "ASK YES",
             "SIGN Haggle over the price?", "ASK YES",
             "MESSAGE You manage to negotiate the price to 56 Coins!", "SEAM ADDCASH -56 @12,34",
             "MESSAGE You purchase a fishing rod!", "SEAM ADDITEM ROD @12,34",
             "MESSAGE This person has no more goods for sale!"},
       0,
       true},
      {"a price of 1 with no coins", "|KIBBIXTREAT|", "", 0, kYesThenClose,
       Lines{"SEAM SIGN Purchase a kibbix treat for 1 Coin? @12,34", "ASK YES",
             "MESSAGE You don't have 1 Coins!"},
       0},
      {"500 rods", many, "500", 40000, kYesThenClose,
       Lines{"TYPED 500", "SEAM SIGN Purchase five hundred fishing rods for 40000 Coins? @12,34",
             "ASK YES", "SEAM ADDCASH -32767 @12,34", "SEAM ADDCASH -7233 @12,34",
             "MESSAGE You purchase five hundred fishing rods!", "SEAM ADDITEMS ROD,500 @12,34",
             "MESSAGE This person has no more goods for sale!"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuyFixture f;
    testing::OwnDataFolder folder;
    // The prices come from a file of the test's own, which makes a treat cost 1 here instead of
    // the 8 of the earlier tests. The folder must be in place before the screen opens.
    folder.Write("str/Value.dat", "[KIBBIXTREAT] 1\r\n[ROD] 80\r\n[NET_REGULAR] 0\r\n");
    f.game.data = folder.Data();
    f.Breeder().Coins = c.coins;
    f.Breeder().Bravado = 100;
    // Only the first case is offered the haggle; without the flag the YES leads straight to the
    // payment.
    if (c.can_haggle) f.Breeder().Flags = "|CAN_HAGGLE|";
    f.game.dice.Force({10});  // d = 90: 30 % off
    // An exception out of the screen is turned into a failure of this case, so the checks below
    // still show how far it got and the remaining cases still run.
    try {
      f.Buy(c.stock, {}, c.typed, c.answers);
    } catch (...) {
      ADD_FAILURE() << "the screen did not close";
    }
    EXPECT_EQ(f.Lines(), c.lines);
    EXPECT_EQ(f.Breeder().Coins, c.coins_after);
  }
}

}  // namespace
}  // namespace kv
