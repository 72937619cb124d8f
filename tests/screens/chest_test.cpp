// The chest screens: the refusals, the order of a store's and a retrieve's
// command lines and signs, and what moves between the inventory and the
// chest.

#include "screens/chest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/virtual_keys.h"
#include "screens/item_screens_fixture.h"
#include "ui/widget_sound.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;

using ChestFixture = testing::ItemScreensFixture;

TEST(ShowStoreItems, StoringSomeUnitsSetsTheFlagAroundTheMoves) {
  ChestFixture f;
  f.Breeder().InventoryList = "|ROD|ROD|ROD|ROD|ROD|KIBBIXTREAT|";
  f.RunOnFirstEntry(ShowStoreItems, "3", {});
  // The flag is set before the first unit moves and taken off after the last, so it covers the
  // whole transfer. Each unit is removed from the inventory before it is stashed, one pair of
  // lines for each of the three, and the sign comes only when all have moved.
  EXPECT_EQ(f.Lines(),
            (Lines{"TYPED 3", "SEAM FLAG Stashing_Item @12,34", "SEAM REMOVEITEM ROD @12,34",
                   "SEAM STASHITEM ROD @12,34", "SEAM REMOVEITEM ROD @12,34",
                   "SEAM STASHITEM ROD @12,34", "SEAM REMOVEITEM ROD @12,34",
                   "SEAM STASHITEM ROD @12,34", "SEAM UNFLAG Stashing_Item @12,34",
                   "SEAM SIGN You store three fishing rods in your chest. @12,34"}));
  EXPECT_EQ(f.Breeder().InventoryList, "|ROD|ROD|KIBBIXTREAT|");
  EXPECT_EQ(f.Breeder().ChestList, "|ROD|ROD|ROD|");
  EXPECT_EQ(f.game.session.LastMenuResult, 1);
}

TEST(ShowStoreItems, RefusalsAndTheLastUnit) {
  struct Case {
    const char* name;
    const char* list;
    std::string typed;
    std::vector<int> keys;
    Lines lines;
    const char* after;
  };
  // The world map is refused before any question. Two rods lead to an amount, and 3 is refused
  // with nothing moved. A single rod leads to a yes or no question that opens on NO, so Enter
  // alone keeps it. In the last case the final Enter closes the message that nothing is left to
  // store.
  const Case cases[] = {
      {"kept",
       "|WORLDMAP1|",
       "",
       {},
       Lines{"SEAM SIGN Storing this in your chest would be a silly idea. @12,34"},
       "|WORLDMAP1|"},
      {"too many",
       "|ROD|ROD|",
       "3",
       {},
       Lines{"TYPED 3", "SEAM SIGN You do not have that many fishing rods! @12,34"},
       "|ROD|ROD|"},
      {"one, NO",
       "|ROD|",
       "",
       {vk::kEnter},
       Lines{"SEAM SIGN Store this item in your chest? @12,34", "ASK NO"},
       "|ROD|"},
      {"the last one",
       "|ROD|",
       "",
       {vk::kLeft, vk::kEnter, vk::kEnter},
       Lines{"SEAM SIGN Store this item in your chest? @12,34", "ASK YES",
             "SEAM FLAG Stashing_Item @12,34", "SEAM REMOVEITEM ROD @12,34",
             "SEAM STASHITEM ROD @12,34", "SEAM UNFLAG Stashing_Item @12,34",
             "SEAM SIGN You store a fishing rod in your chest. @12,34",
             "MESSAGE You have no goods to store!"},
       "|"},
  };
  for (const Case& c : cases) {
    ChestFixture f;
    f.Breeder().InventoryList = c.list;
    f.RunOnFirstEntry(ShowStoreItems, c.typed, c.keys);
    EXPECT_EQ(f.Lines(), c.lines) << c.name;
    EXPECT_EQ(f.Breeder().InventoryList, c.after) << c.name;
  }
  // No keys are scripted here: the flag must make the screen refuse with its sound and return at
  // once, even though there is a rod to store.
  ChestFixture refused;
  refused.Breeder().Flags = "|NO_INVENTORY|";
  refused.Breeder().InventoryList = "|ROD|";
  ShowStoreItems(refused.game, false);
  EXPECT_EQ(refused.Sounds(), std::vector<std::string>{ui_sound::kNoWay});
}

TEST(ShowRetrieveItems, ConfirmsFirstThenTakesTheLastUnitsOut) {
  ChestFixture f;
  f.Breeder().Name = "Ada";
  f.Breeder().Flags = "|NO_INVENTORY|";  // the chest does not look at it
  f.Breeder().InventoryList = "|";
  f.Breeder().ChestList = "|ROD|KIBBIXTREAT|ROD|";
  f.RunOnFirstEntry(ShowRetrieveItems, "1", {});
  // The order differs from storing: the sign comes before the item moves, and no flag is set
  // around it. The chest's own loss of the unit has no command line.
  EXPECT_EQ(f.Lines(),
            (Lines{"TYPED 1", "SEAM SIGN You retrieve a fishing rod from your chest. @12,34",
                   "SEAM ADDITEM ROD @12,34"}));
  // The rod behind the treat is the one that went, which shows that units leave from the end of
  // the list.
  EXPECT_EQ(f.Breeder().ChestList, "|ROD|KIBBIXTREAT|");
  EXPECT_EQ(f.Breeder().InventoryList, "|ROD|");
  ChestFixture last;
  last.Breeder().ChestList = "|ROD|";
  // With one unit in the chest there is no amount to type. Left and Enter say YES, and the last
  // Enter closes the message that the chest is now empty.
  last.RunOnFirstEntry(ShowRetrieveItems, "", {vk::kLeft, vk::kEnter, vk::kEnter});
  EXPECT_EQ(last.Lines(), (Lines{"SEAM SIGN Retrieve this item from your chest? @12,34", "ASK YES",
                                 "SEAM SIGN You retrieve a fishing rod from your chest. @12,34",
                                 "SEAM ADDITEM ROD @12,34", "MESSAGE Your chest is empty!"}));
  EXPECT_EQ(last.Breeder().ChestList, "|");
  ChestFixture empty;
  empty.Key(2, vk::kEnter);
  // A chest list that is an empty string is treated like the lone bar left above: the message is
  // shown, and Enter closes it.
  empty.Breeder().ChestList = "";
  ShowRetrieveItems(empty.game, false);
  EXPECT_EQ(empty.Lines(), Lines{"MESSAGE Your chest is empty!"});
}

}  // namespace
}  // namespace kv
