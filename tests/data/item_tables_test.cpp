// The item tables and the texts the possessions and help screens open: every
// item a list can hold must have its wording, plural, use script and picture,
// since a missing line or file ends the game when the screen meets the item.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data_folder_fixture.h"
#include "table_text.h"

namespace kv {
namespace {

using testing::BuiltData;
using testing::DataLines;

using testing::Trim;
using testing::Upper;

// The keys of a "[NAME] text" table, each with its text.
std::vector<std::pair<std::string, std::string>> KeyedLines(const char* path) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& line : DataLines(path)) {
    const std::size_t close = line.find(']');
    EXPECT_TRUE(line.size() > 2 && line[0] == '[' && close != std::string::npos) << line;
    if (close == std::string::npos) continue;
    out.emplace_back(line.substr(1, close - 1), Trim(line.substr(close + 1)));
  }
  return out;
}

std::set<std::string> BarredNames(const std::string& path) {
  std::set<std::string> names;
  for (const std::string& raw : DataLines(path)) {
    const std::string line = Trim(raw);
    if (line.size() > 2) names.insert(line.substr(1, line.size() - 2));
  }
  return names;
}

// Every item name that a breeder, a trader, the chest or a thief can hold.
std::set<std::string> ListedItems() {
  std::set<std::string> items = BarredNames("gmdat\\str\\floatable.dat");
  for (const std::string& n : BarredNames("gmdat\\str\\theft.dat")) items.insert(n);
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\str\\trd")))
    for (const std::string& raw : ReadTextLines(entry.path())) {
      const std::string line = Trim(raw);
      if (line.size() > 2) items.insert(line.substr(1, line.size() - 2));
    }
  // The items the rules name themselves.
  for (const char* n : {"CAMPINGEQUIPMENT", "NET_REGULAR", "KIBBIXTREAT", "ROD", "POUCHOFKIBNIP1",
                        "POUCHOFKIBNIP2", "POUCHOFKIBNIP3", "POUCHOFKIBNIP4", "BINOCULARS",
                        "TELESCOPE", "THEONERING", "KIBNIPPENDANT", "HYPNOTICPENDANT"})
    items.insert(n);
  for (int level = 1; level <= 10; ++level) items.insert("WORLDMAP" + std::to_string(level));
  return items;
}

TEST(ItemTables, EveryItemHasItsWordsPluralScriptAndPicture) {
  std::set<std::string> worded, plural;
  for (const auto& [key, text] : KeyedLines("gmdat\\str\\Inventory.dat")) {
    EXPECT_EQ(key, Upper(key)) << "the screens look items up by their upper-case name";
    EXPECT_FALSE(text.empty()) << key;
    EXPECT_TRUE(worded.insert(key).second) << "twice: " << key;
  }
  for (const auto& [key, text] : KeyedLines("gmdat\\str\\Multi.dat")) {
    EXPECT_FALSE(text.empty()) << key;
    plural.insert(key);
  }
  EXPECT_EQ(worded, plural);
  for (const std::string& item : ListedItems()) EXPECT_TRUE(worded.count(item)) << item;
  for (const std::string& item : worded) {
    SCOPED_TRACE(item);
    EXPECT_TRUE(BuiltData().Exists("gmdat\\esc\\itm\\" + item + ".dat"));
    EXPECT_TRUE(BuiltData().Exists("gmdat\\pxl\\itm\\Default\\" + item + ".dat"));
  }
}

TEST(ItemTables, TradedItemsHaveAValueAndTheListsAreNotEmpty) {
  std::set<std::string> valued;
  for (const auto& [key, text] : KeyedLines("gmdat\\str\\Value.dat")) {
    EXPECT_GT(std::stoi(text), 0) << key;
    valued.insert(key);
  }
  for (const auto& entry :
       std::filesystem::directory_iterator(BuiltData().Resolve("gmdat\\str\\trd")))
    for (const std::string& raw : ReadTextLines(entry.path())) {
      const std::string line = Trim(raw);
      if (line.size() > 2) {
        EXPECT_TRUE(valued.count(line.substr(1, line.size() - 2))) << line;
      }
    }
  // Both lists are read a first line before any end-of-file test.
  for (const char* path : {"gmdat\\str\\Keeps.dat", "gmdat\\str\\Perishable.dat"})
    EXPECT_FALSE(DataLines(path).empty()) << path;
  // A kept item is never worth selling, and the maps are kept: a breeder
  // without one cannot leave town.
  const std::vector<std::string> keeps = DataLines("gmdat\\str\\Keeps.dat");
  for (int level = 1; level <= 10; ++level) {
    const std::string map = "WORLDMAP" + std::to_string(level);
    EXPECT_FALSE(valued.count(map)) << map;
    bool kept = false;
    for (const std::string& line : keeps) kept |= Upper(line).find(map) != std::string::npos;
    EXPECT_TRUE(kept) << map;
  }
}

TEST(ItemTables, WornItemsTakeTheirFlagOffWhenTheyGo) {
  // The flag of a worn item outlives the item unless its removal script
  // drops it, and a thief or a sale takes the item through REMOVEITEM.
  for (const char* item : {"KIBNIPPENDANT", "HYPNOTICPENDANT", "THEONERING", "TORCHLIGHT"}) {
    SCOPED_TRACE(item);
    const std::string flag =
        std::string(item) == "TORCHLIGHT" ? "TORCHLIGHT" : "WEARING_" + std::string(item);
    bool unflags = false;
    for (const std::string& line :
         DataLines(std::string("gmdat\\esc\\itm\\rmv\\") + item + ".dat")) {
      EXPECT_EQ(Upper(line).find("ADD"), std::string::npos) << "gives the item back: " << line;
      unflags |= Upper(Trim(line)) == "UNFLAG " + flag;
    }
    EXPECT_TRUE(unflags);
    bool sets = false;
    for (const std::string& line : DataLines(std::string("gmdat\\esc\\itm\\") + item + ".dat"))
      sets |= Upper(Trim(line)) == "FLAG " + flag;
    EXPECT_TRUE(sets);
  }
}

TEST(HelpTexts, GlossaryPagesAndMapDocumentsExist) {
  for (const char* page :
       {"WorldControls", "FishWorldControls", "LocalControls", "FishLocalControls", "kib", "psykib",
        "char", "fishingchar", "seamanchar", "fishingseamanchar", "Move"}) {
    const std::vector<std::string> lines =
        DataLines(std::string("gmdat\\str\\gsy\\") + page + ".dat");
    EXPECT_GT(lines.size(), 3u) << page;
    // The reader draws its first line under the header panel.
    EXPECT_TRUE(!lines.empty() && Trim(lines[0]).empty())
        << page << ": the first line is hidden under the GLOSSARY header";
  }
  // Every map item reads the document its use script names.
  for (int level = 1; level <= 10; ++level) {
    const std::string item = "WORLDMAP" + std::to_string(level);
    bool reads = false;
    for (const std::string& line : DataLines("gmdat\\esc\\itm\\" + item + ".dat"))
      if (Upper(line).rfind("READ ", 0) == 0) {
        reads = true;
        EXPECT_TRUE(BuiltData().Exists("gmdat\\str\\doc\\" + Trim(line.substr(5)) + ".dat"))
            << line;
      }
    EXPECT_TRUE(reads) << item;
  }
  // The first map's document runs over more than one page of 15 lines, so
  // the reader's paging is met in play.
  EXPECT_GT(DataLines("gmdat\\str\\doc\\WorldMap1.dat").size(), 15u);
}

}  // namespace
}  // namespace kv
