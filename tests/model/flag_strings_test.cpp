#include "model/rules/flag_strings.h"

#include <gtest/gtest.h>

#include <string>

#include "model/rules/item_list_order.h"
#include "util/game_error.h"

namespace kv {
namespace {

TEST(FlagStrings, AddNormalisesTheBarsAndKeepsEachTokenOnce) {
  struct Case {
    std::string before;
    std::string token;
    std::string after;
  };
  const Case cases[] = {
      {"", "Got_Map_1", "|GOT_MAP_1|"},
      {"|GOT_MAP_1|", "got_map_1", "|GOT_MAP_1|"},
      {"GOT_MAP_1", "GOT_MAP_1", "|GOT_MAP_1|"},  // bars put round it, then found
      {"|A|", "horsename:Dobbin", "|A|HORSENAME:DOBBIN|"},
      {"|A", "B", "|A|B|"},
      {"|", "A", "|A|"},
  };
  for (const Case& c : cases) {
    std::string flags = c.before;
    AddFlag(flags, c.token);
    EXPECT_EQ(flags, c.after) << c.before << " + " << c.token;
  }
}

TEST(FlagStrings, RemoveTakesTheFirstWholeTokenOnly) {
  struct Case {
    std::string before;
    std::string token;
    std::string after;
  };
  const Case cases[] = {
      {"|A|B|C|", "b", "|A|C|"},
      {"|A|B|B|", "B", "|A|B|"},
      {"|a|", "a", "|a|"},    // searched upper-cased: a lower-case token stays
      {"|AB|", "B", "|AB|"},  // never part of a token
      {"A|B", "C", "A|B"},    // absent: not even the bars change
      {"|HAD_FIRST_AID:12|HAD_FIRST_AID:5|", "had_first_aid:5", "|HAD_FIRST_AID:12|"},
  };
  for (const Case& c : cases) {
    std::string flags = c.before;
    RemoveFlag(flags, c.token);
    EXPECT_EQ(flags, c.after) << c.before << " - " << c.token;
  }
}

TEST(FlagStrings, ValuesAreFoundByWholeKey) {
  struct Case {
    std::string flags;
    std::string key;
    std::string value;
  };
  const Case cases[] = {
      {"|ALCOHOL_TOLERANCE:2|", "alcohol_tolerance", "2"},
      {"|ALCOHOL_TOLERANCE:2|", "  Alcohol_Tolerance\t", "2"},
      {"|ALCOHOL_TOLERANCE:2|", "TOLERANCE", ""},  // the opening bar is needed
      {"|HAD_FIRST_AID:5|HAD_FIRST_AID:12|", "HAD_FIRST_AID", "5"},
      {"|BRIGHTNESS:-14|VARIATION:3|", "BRIGHTNESS", "-14"},
      {"|NAME:|", "NAME", ""},
      {"|DRUNK|", "DRUNK", ""},                // a token without a value
      {"|SHIPNAME:ARGO", "SHIPNAME", "ARGO"},  // no closing bar: to the end
      {"", "ANY", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FlagValue(c.flags, c.key), c.value) << c.flags << " ? " << c.key;
  }
}

TEST(FlagStrings, BreederAndKibbixFlagsGoThroughTheSameRules) {
  ModelState model;
  AddViduzirFlag(model, 8, "HorseName:Dobbin");
  EXPECT_EQ(model.Careers[8].Flags, "|HORSENAME:DOBBIN|");
  EXPECT_EQ(ViduzirFlagValue(model, 8, "horsename"), "DOBBIN");
  RemoveViduzirFlag(model, 8, "HORSENAME:dobbin");
  EXPECT_EQ(model.Careers[8].Flags, "|");
  EXPECT_THROW(AddViduzirFlag(model, 9, "X"), GameError);
  EXPECT_THROW(ViduzirFlagValue(model, 0, "X"), GameError);

  KibbixRecord kibbix;
  AddKibbixFlag(kibbix, "Pill_Agility");
  EXPECT_TRUE(HasFlag(kibbix.Flags, "pill_agility"));
  EXPECT_EQ(KibbixFlagValue(kibbix, "PILL_AGILITY"), "");
  RemoveKibbixFlag(kibbix, "PILL_AGILITY");
  EXPECT_FALSE(HasFlag(kibbix.Flags, "PILL_AGILITY"));
}

TEST(ItemListOrder, GroupsSwapWithTheirNeighbours) {
  struct Case {
    std::string list;
    std::string entry;
    bool right;
    int count;
    std::string after;
  };
  const Case cases[] = {
      {"|A|A|B|C|", "A", true, 1, "|B|A|A|C|"},
      {"|A|B|B|C|", "A", true, 1, "|B|A|B|C|"},
      {"|A|B|C|", "C", true, 1, "|A|B|C|"},  // the last group stays
      {"|A|B|C|", "A", true, 9, "|B|C|A|"},  // stops at the end
      {"|A|B|C|", "C", false, 1, "|A|C|B|"},
      {"|B|B|C|", "C", false, 1, "|C|B|B|"},
      {"|B|C|C|", "C", false, 1, "|C|B|C|"},
      {"|A|B|C|", "A", false, 1, "|A|B|C|"},  // the first entry stays
      {"|A|B|C|", "C", false, 9, "|C|A|B|"},
      {"|A|B|", "a", true, 1, "|A|B|"},  // letter case counts
      {"|A|B|", "D", false, 1, "|A|B|"},
      {"", "A", true, 1, ""},
      {"|A|B|", "A", true, 0, "|A|B|"},
  };
  for (const Case& c : cases) {
    std::string list = c.list;
    if (c.right) {
      MoveListEntryRight(list, c.entry, c.count);
    } else {
      MoveListEntryLeft(list, c.entry, c.count);
    }
    EXPECT_EQ(list, c.after) << c.list << (c.right ? " >> " : " << ") << c.entry << " x" << c.count;
  }
}

}  // namespace
}  // namespace kv
