/*
 * Tests two sets of rules for lists kept in one string as "|A|B|". The flag functions add, find,
 * remove and read tokens whatever their letter case, first on bare strings and then through the
 * wrappers that work on a kibbix's or a career's Flags. The item list functions move an entry
 * right or left among its neighbours, and there letter case does count. Most tests are tables
 * giving the string before, the call's arguments and the string after.
 */
#include "model/rules/flag_strings.h"

#include <gtest/gtest.h>

#include <string>

#include "model/rules/item_list_order.h"
#include "util/game_error.h"

namespace kv {
namespace {

// The new token is stored in capitals. Missing bars are supplied before the search, so a bare
// "GOT_MAP_1" is recognised as already held and only gains its bars. A lone "|" is an empty list
// and becomes "|A|", not "||A|".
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

// A token goes together with one of its two bars, so its neighbours still share one: "|A|B|C|"
// without B is "|A|C|". Removing the last token leaves "|", not an empty string. A token held
// twice needs two calls.
TEST(FlagStrings, RemoveTakesTheFirstWholeTokenOnly) {
  struct Case {
    std::string before;
    std::string token;
    std::string after;
  };
  const Case cases[] = {
      {"|A|B|C|", "b", "|A|C|"},
      {"|A|B|B|", "B", "|A|B|"},
      {"|a|", "A", "|"},      // a lower-case token is the flag it names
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

// The key is trimmed and matched from its opening bar to the colon, and the first match wins. An
// empty answer can mean an absent key, a token without a value or an empty value, so a caller who
// must tell these apart needs HasFlag or HasKeyedFlag.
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

// A token a hand or an old writer left in lower or mixed case is the flag it
// names for every operation, as the script's IF has always read it: found,
// never added a second time, removed, and its value read.
TEST(FlagStrings, EveryOperationReadsTheListWhateverItsLetterCase) {
  struct Held {
    const char* task;
    const char* keyed;
  };
  const Held spellings[] = {{"SEE_THE_MAYOR", "ALCOHOL:3"},
                            {"see_the_mayor", "alcohol:3"},
                            {"See_The_Mayor", "Alcohol:3"}};
  for (const Held& held : spellings) {
    // For the first spelling this gives task "|SEE_THE_MAYOR|", keyed "|ALCOHOL:3|" and flags
    // "|SEE_THE_MAYOR|ALCOHOL:3|". Removing either token from flags must leave exactly the other
    // string.
    const std::string task = std::string("|") + held.task + "|";
    const std::string keyed = std::string("|") + held.keyed + "|";
    const std::string flags = task + std::string(held.keyed) + "|";
    SCOPED_TRACE(flags);
    EXPECT_TRUE(HasFlag(flags, "see_the_mayor"));
    EXPECT_TRUE(HasFlag(flags, "SEE_THE_MAYOR"));
    EXPECT_TRUE(HasFlag(flags, "Alcohol:3"));
    EXPECT_FALSE(HasFlag(flags, "SEE_THE"));
    EXPECT_EQ(FlagValue(flags, "alcohol"), "3");
    EXPECT_TRUE(HasKeyedFlag(flags, "ALCOHOL"));

    // Adding a token already held in another letter case changes nothing: the held spelling stays
    // and is not turned into capitals.
    std::string added = flags;
    AddFlag(added, "See_the_Mayor");
    AddFlag(added, "ALCOHOL:3");
    EXPECT_EQ(added, flags);
    std::string removed = flags;
    RemoveFlag(removed, "SEE_THE_MAYOR");
    EXPECT_EQ(removed, keyed);
    // RemoveKeyedFlag takes the bare key, whatever the value; RemoveFlag needs the token with its
    // value, as in "alcohol:3" below.
    std::string key_removed = flags;
    RemoveKeyedFlag(key_removed, "Alcohol");
    EXPECT_EQ(key_removed, task);

    // The same rules through the wrappers, which change the record's own Flags.
    KibbixRecord kibbix;
    kibbix.Flags = flags;
    RemoveKibbixFlag(kibbix, "see_the_mayor");
    EXPECT_EQ(kibbix.Flags, keyed);
    EXPECT_EQ(KibbixFlagValue(kibbix, "ALCOHOL"), "3");
    ModelState model;
    model.Careers[3].Flags = flags;
    AddViduzirFlag(model, 3, "SEE_THE_MAYOR");
    EXPECT_EQ(model.Careers[3].Flags, flags);
    EXPECT_EQ(ViduzirFlagValue(model, 3, "Alcohol"), "3");
    RemoveViduzirFlag(model, 3, "alcohol:3");
    EXPECT_EQ(model.Careers[3].Flags, task);
  }
}

TEST(FlagStrings, BreederAndKibbixFlagsGoThroughTheSameRules) {
  ModelState model;
  // Slot 8 is accepted, while 9 and 0 throw GameError, whether the call writes or reads.
  AddViduzirFlag(model, 8, "HorseName:Dobbin");
  EXPECT_EQ(model.Careers[8].Flags, "|HORSENAME:DOBBIN|");
  // The value comes back in capitals because AddViduzirFlag stored the whole token that way.
  EXPECT_EQ(ViduzirFlagValue(model, 8, "horsename"), "DOBBIN");
  RemoveViduzirFlag(model, 8, "HORSENAME:dobbin");
  EXPECT_EQ(model.Careers[8].Flags, "|");
  EXPECT_THROW(AddViduzirFlag(model, 9, "X"), GameError);
  EXPECT_THROW(ViduzirFlagValue(model, 0, "X"), GameError);

  KibbixRecord kibbix;
  AddKibbixFlag(kibbix, "Pill_Agility");
  EXPECT_TRUE(HasFlag(kibbix.Flags, "pill_agility"));
  // A flag without a value reads as empty although HasFlag finds it.
  EXPECT_EQ(KibbixFlagValue(kibbix, "PILL_AGILITY"), "");
  RemoveKibbixFlag(kibbix, "PILL_AGILITY");
  EXPECT_FALSE(HasFlag(kibbix.Flags, "PILL_AGILITY"));
}

// The two directions are not alike when entries repeat. Moving right takes the whole run of equal
// entries past a single neighbour: "|A|A|B|C|" gives "|B|A|A|C|", and "|A|B|B|C|" gives
// "|B|A|B|C|". Moving left takes a single entry past the neighbour's whole run: "|B|B|C|" gives
// "|C|B|B|", and "|B|C|C|" gives "|C|B|C|". A count beyond the end stops there, and a count of 0
// or an entry not in the list changes nothing.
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
