/*
 * Checks how a trader's stock is drawn, how goods float between traders through the breeder's
 * pool, and how an unused name is picked. Tables writes small text tables into a temporary data
 * folder, so each test controls the lists being read. StockTrader fills TraderStock from a
 * trader's list and may put one unit from FloatingItems in place of a good, noting it in
 * PendingFloat. PickUnusedName compares a list with the names that breeders and their kibbix bear.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/rules/name_picking.h"
#include "model/world_tables/trader_stock.h"
#include "util/dice.h"
#include "util/game_error.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

// A data folder holding the text tables a test writes.
class Tables {
 public:
  Tables() : data_(temp_.path() / "gmdat") {
    // A blank line, mixed case and outer spaces are put in on purpose; the lookups further down
    // must cope with all three.
    temp_.Write("gmdat/str/floatable.dat", "|ELIXIR_POWER|\n\n  |Lucky_Charm|  \n");
  }
  void Write(const std::string& path, const std::string& text) const {
    temp_.Write("gmdat/str/" + path, text);
  }
  const DataFolder& data() const { return data_; }

 private:
  // Must be declared before data_, which is built from this folder's path; members are initialised
  // in the order of declaration.
  testing::TempFolder temp_;
  DataFolder data_;
};

// Splits a list such as |A|B| into A and B, starting at 1 to step over the opening bar. The string
// must also end in a bar, as the loop relies on finding one after each item; the caller asserts
// both ends first. A lone bar gives no items.
std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  std::size_t start = 1;
  while (start < list.size()) {
    const std::size_t bar = list.find('|', start);
    items.push_back(list.substr(start, bar - start));
    start = bar + 1;
  }
  return items;
}

TEST(StockTraderTest, ThreeToSixGoodsOfTheList) {
  Tables tables;
  tables.Write("trd/Two.dat", "|net_regular|\n\n   \n|KIBBIXTREAT|\n");
  std::set<std::size_t> sizes;
  std::set<std::string> goods;
  Dice dice(3);
  // Sixty draws from a fixed seed are enough to meet all four sizes. The list has two goods, so a
  // stock of three or more must repeat some. Blank lines never turn up as goods, and names come
  // out in capitals.
  for (int i = 0; i < 60; ++i) {
    ViduzirRecord breeder;
    breeder.PendingFloat = "OLD";
    StockTrader(tables.data(), breeder, "Two", dice);
    EXPECT_EQ(breeder.PendingFloat, "");
    ASSERT_EQ(breeder.TraderStock.front(), '|');
    ASSERT_EQ(breeder.TraderStock.back(), '|');
    const std::vector<std::string> items = Items(breeder.TraderStock);
    sizes.insert(items.size());
    goods.insert(items.begin(), items.end());
  }
  EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4, 5, 6}));
  EXPECT_EQ(goods, (std::set<std::string>{"NET_REGULAR", "KIBBIXTREAT"}));
}

TEST(StockTraderTest, APoolItemTakesThePlaceOfAGood) {
  Tables tables;
  tables.Write("trd/Two.dat", "|A|\n|B|\n");
  ViduzirRecord breeder;
  breeder.FloatingItems = "|x|";
  Dice dice;
  dice.Force({1, 1, 2, 1, 3, 1, 2});  // 3 goods A B A; the pool's one-in-three; its unit 1; place 2
  StockTrader(tables.data(), breeder, "Two", dice);
  EXPECT_EQ(dice.ForcedLeft(), 0u);
  // X took second place from B and left the pool, so the unit is never in both.
  EXPECT_EQ(breeder.TraderStock, "|A|X|A|");
  EXPECT_EQ(breeder.PendingFloat, "X");
  EXPECT_EQ(breeder.FloatingItems, "|");

  breeder.FloatingItems = "|P|Q|R|";
  // Three goods, A each time; the 3 wins the pool's chance; unit 2 is Q; it goes to place 3. P and
  // R stay in the pool.
  dice.Force({1, 1, 1, 1, 3, 2, 3});
  StockTrader(tables.data(), breeder, "Two", dice);
  EXPECT_EQ(breeder.TraderStock, "|A|A|Q|");
  EXPECT_EQ(breeder.FloatingItems, "|P|R|");

  dice.Force({1, 1, 1, 1, 2});  // the one-in-three fails: the pool keeps its units
  StockTrader(tables.data(), breeder, "Two", dice);
  EXPECT_EQ(breeder.FloatingItems, "|P|R|");
  // Q from the stocking before is cleared even though nothing was drawn this time.
  EXPECT_EQ(breeder.PendingFloat, "");
}

TEST(StockTraderTest, AnEmptyPoolIsNeverDrawnFrom) {
  Tables tables;
  tables.Write("trd/Two.dat", "|A|\n|B|\n");
  for (const char* pool : {"", "|"}) {
    ViduzirRecord breeder;
    breeder.FloatingItems = pool;
    Dice dice;
    dice.Force({1, 1, 1, 1});  // no roll for the pool follows
    StockTrader(tables.data(), breeder, "Two", dice);
    EXPECT_EQ(dice.ForcedLeft(), 0u);
    // The pool keeps its exact form: an empty string does not become a bar.
    EXPECT_EQ(breeder.FloatingItems, pool);
  }
}

// Blank lines and a line of bare bars hold no goods, so the stock is a lone bar and the pool is
// left alone. A trader whose list does not exist is an error instead.
TEST(StockTraderTest, AListWithoutGoodsGivesAnEmptyStock) {
  Tables tables;
  tables.Write("trd/Bare.dat", "\n   \n||\n");
  ViduzirRecord breeder;
  breeder.FloatingItems = "|X|";
  Dice dice;
  StockTrader(tables.data(), breeder, "Bare", dice);
  EXPECT_EQ(breeder.TraderStock, "|");
  EXPECT_EQ(breeder.FloatingItems, "|X|");
  EXPECT_THROW(StockTrader(tables.data(), breeder, "Nobody", dice), GameError);
}

TEST(FloatableGoodsTest, ListedGoodsFloatAndThePoolKeepsItsBars) {
  Tables tables;
  EXPECT_TRUE(IsFloatable(tables.data(), "elixir_power"));
  EXPECT_TRUE(IsFloatable(tables.data(), "LUCKY_CHARM"));
  EXPECT_FALSE(IsFloatable(tables.data(), "NET_REGULAR"));
  EXPECT_FALSE(IsFloatable(tables.data(), ""));
  // The pool counts units, so the same item may stand in it twice. A pool that lost its bars gets
  // them back when the next item is added.
  std::string pool;
  FloatItem(pool, "net");
  FloatItem(pool, "Net");
  EXPECT_EQ(pool, "|NET|NET|");
  std::string bare = "A";
  FloatItem(bare, "b");
  EXPECT_EQ(bare, "|A|B|");
}

// Names go to the kibbix in hand 2 of slots 1 to 8 in turn; a ninth would wrap round and overwrite
// the first. Slot 3 also gets a breeder's name, so that tests can check those count as used.
BreederSlots BreedersBearing(std::initializer_list<std::string> kibbix_names) {
  BreederSlots breeders;
  std::size_t slot = 1;
  for (const std::string& name : kibbix_names) {
    breeders[slot].Kibbix[2].Name = name;
    slot = slot % 8 + 1;
  }
  breeders[3].Name = "Edda";
  return breeders;
}

TEST(PickUnusedNameTest, NeverANameInUseAndSpelledAsTheListHasIt) {
  Tables tables;
  tables.Write("nme/Kibbix.dat", "  Pip \nBiscuit\nEDDA\n");
  // The kibbix " pip" rules out Pip and the breeder Edda rules out EDDA, as case and outer spaces
  // are ignored when comparing. Biscuit is all that remains.
  const BreederSlots breeders = BreedersBearing({"", "", "", "", "", "", " pip"});
  Dice dice(1);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(PickUnusedName(tables.data(), breeders, "Kibbix", dice), "Biscuit");
  }
  tables.Write("nme/Ship.dat", "  Wave Runner  \n");
  EXPECT_EQ(PickUnusedName(tables.data(), {}, "Ship", dice), "  Wave Runner  ");
}

TEST(PickUnusedNameTest, ABlankLineIsDrawnAgainByPosition) {
  Tables tables;
  tables.Write("nme/Feminine.dat", "Ada\n\nBea\n");
  Dice dice;
  dice.Force({2, 1});  // two names: the blank second line is drawn again
  EXPECT_EQ(PickUnusedName(tables.data(), {}, "Feminine", dice), "Ada");
  EXPECT_EQ(dice.ForcedLeft(), 0u);
}

// Every name of the list in use used to draw for ever.
TEST(PickUnusedNameTest, AListAllInUseStillAnswers) {
  Tables tables;
  tables.Write("nme/Kibbix.dat", "Pip\nMoss\n");
  const BreederSlots all = BreedersBearing({"Pip", "Moss", "Pip 2"});
  Dice dice(2);
  const std::string name = PickUnusedName(tables.data(), all, "Kibbix", dice);
  // The seed decides which name is drawn, and it then gets the first free number: Pip and Pip 2
  // are taken, so Pip 3, but Moss 2 is still free.
  EXPECT_TRUE(name == "Pip 3" || name == "Moss 2") << name;

  const BreederSlots most = BreedersBearing({"Pip"});
  // Nine lines in ten are in use, so random draws may well keep missing. The one free name must
  // still be found before any number is added.
  tables.Write("nme/Masculine.dat", "Pip\nPip\nPip\nPip\nPip\nPip\nPip\nPip\nPip\nOtto\n");
  EXPECT_EQ(PickUnusedName(tables.data(), most, "Masculine", dice), "Otto");

  tables.Write("nme/Empty.dat", "\n\n");
  // A list with no names gives an empty name, while a list that does not exist throws.
  EXPECT_EQ(PickUnusedName(tables.data(), all, "Empty", dice), "");
  EXPECT_THROW(PickUnusedName(tables.data(), all, "Missing", dice), GameError);
}

}  // namespace
}  // namespace kv
