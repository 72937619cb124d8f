// The item text lookups: which line a key finds, what is taken from it, and
// the data error of a required lookup without a line.

#include "screens/item_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "util/data_path.h"
#include "util/game_error.h"
#include "util/temp_folder.h"
#include "util/text_edit.h"
#include "world/catch_chances.h"

namespace kv {
namespace {

struct TextFiles {
  TextFiles() {
    temp.Write("gmdat/str/Inventory.dat",
               "[ROPE]  a coil of  rope  \r\n"
               "[NOTE] see also [LAMP] for light\r\n"
               "[LAMP] a brass lamp\r\n"
               "[lower] written small\r\n"
               "[TAB]\ta tabbed thing\t\r\n");
    temp.Write("gmdat/str/Value.dat", "[ROPE] 12\r\n[LAMP]\r\n[NOTE]3 coins\r\n");
    temp.Write("gmdat/str/Keeps.dat", "worldmap10\r\nNET_REGULAR\r\n[MAPS]\r\n");
    temp.Write("gmdat/str/Perishable.dat", "");
  }
  testing::TempFolder temp;
  DataFolder data{temp.path() / "gmdat"};
};

TEST(LookupItemText, TakesTheTextAfterTheFirstBracketOfTheFirstLineHoldingTheKey) {
  const TextFiles f;
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"ROPE", "a coil of  rope"},            // outer blanks go, inner spaces stay
      {"LAMP", "see also [LAMP] for light"},  // the key inside an earlier line wins
      {"LOWER", "written small"},             // the line is upper-cased, not the name
      {"TAB", "a tabbed thing"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LookupItemText(f.data, kItemTextFile, c.name, true), c.text) << c.name;
  // A name held in lower case matches nothing.
  EXPECT_EQ(LookupItemText(f.data, kItemTextFile, "lower", false), "");
}

TEST(LookupItemText, AMissingRequiredLineIsADataErrorNamingTheFileAndTheItem) {
  const TextFiles f;
  try {
    LookupItemText(f.data, kItemTextFile, "GHOST", true);
    FAIL() << "no error";
  } catch (const GameError& e) {
    EXPECT_EQ(e.failure(), Failure::ReadPastEnd);
    EXPECT_NE(std::string(e.what()).find("Inventory.dat"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("GHOST"), std::string::npos);
  }
  EXPECT_THROW(LookupItemText(f.data, kItemPluralFile, "ROPE", true), GameError);  // no file
}

TEST(LookupItemValue, ReadsTheLeadingNumberAndZeroWithoutALine) {
  const TextFiles f;
  EXPECT_EQ(LookupItemValue(f.data, "ROPE"), "12");
  EXPECT_EQ(LookupItemValue(f.data, "LAMP"), "0");   // the key alone
  EXPECT_EQ(LookupItemValue(f.data, "NOTE"), "3");   // a number before words
  EXPECT_EQ(LookupItemValue(f.data, "GHOST"), "0");  // no line: no error
}

TEST(IsListedItem, AnyLineHoldingTheNameInAnyCaseListsIt) {
  const TextFiles f;
  struct Case {
    const char* name;
    bool listed;
  };
  const Case cases[] = {
      {"WORLDMAP10", true}, {"WORLDMAP1", true},  // a part of a line counts
      {"NET", true},        {"NET_REGULAR", true}, {"net_regular", true},
      {"MAPS", true},       {"WORLDMAP2", false},  {"REGULAR_NET", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsListedItem(f.data, kKeptItemsFile, c.name), c.listed) << c.name;
  EXPECT_FALSE(IsListedItem(f.data, kPerishableItemsFile, "ROPE"));  // an empty file
}

// A net is called in the inventory, the shops and the chest what the catch
// calls it: a lone kind of net goes by "Kibbix Net", and a new breeder owns
// only the regular ones; each other kind by its text in the "Choose Net:"
// menu.
TEST(ItemTexts, EachNetIsNamedAsTheCatchNamesIt) {
  const DataFolder data(KV_DATA_DIR);
  for (const NetKindRow& net : NetKindTable()) {
    SCOPED_TRACE(net.item);
    const std::string catch_name =
        net.kind == NetKind::kRegular ? "kibbix net" : LowerCase(net.menu_text);
    EXPECT_EQ(LookupItemText(data, kItemTextFile, net.item, true), catch_name);
    EXPECT_EQ(LookupItemText(data, kItemPluralFile, net.item, true), catch_name + "s");
  }
}

}  // namespace
}  // namespace kv
