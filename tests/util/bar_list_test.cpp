#include "util/bar_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

using Entries = std::vector<std::string>;

// The forms a list takes when written by hand or damaged, each read as the
// sound list it stands for.
TEST(BarListEntries, ReadsEveryFormOfAList) {
  struct Case {
    const char* list;
    Entries entries;
    const char* sound;
  };
  const Case cases[] = {
      {"|NET_REGULAR|KIBBIXTREAT|", {"NET_REGULAR", "KIBBIXTREAT"}, "|NET_REGULAR|KIBBIXTREAT|"},
      {"NET_REGULAR|KIBBIXTREAT|", {"NET_REGULAR", "KIBBIXTREAT"}, "|NET_REGULAR|KIBBIXTREAT|"},
      {"|NET_REGULAR|KIBBIXTREAT", {"NET_REGULAR", "KIBBIXTREAT"}, "|NET_REGULAR|KIBBIXTREAT|"},
      {"NET_REGULAR|KIBBIXTREAT", {"NET_REGULAR", "KIBBIXTREAT"}, "|NET_REGULAR|KIBBIXTREAT|"},
      {"NET_REGULAR", {"NET_REGULAR"}, "|NET_REGULAR|"},
      {"|A||B|", {"A", "", "B"}, "|A||B|"},
      {"||A|B||", {"", "A", "B", ""}, "||A|B||"},
      {"A||B", {"A", "", "B"}, "|A||B|"},
      {"||", {""}, "||"},
      {"|||", {"", ""}, "|||"},
      {"|", {}, "|"},
      {"", {}, "|"},
      {"|A|A|", {"A", "A"}, "|A|A|"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BarListEntries(c.list), c.entries) << c.list;
    EXPECT_EQ(BarListText(BarListEntries(c.list)), c.sound) << c.list;
  }
}

// An entry is found only whole, at either end of a list that lost a bar as
// well as inside it; taking it out leaves the list sound.
TEST(BarListEntries, FindsCountsAndTakesOutWholeEntries) {
  struct Case {
    const char* list;
    const char* entry;
    int count;
    const char* first_out;  // the list without the first one
    const char* last_out;   // the list without the last one
  };
  const Case cases[] = {
      {"|A|AB|A|", "A", 2, "|AB|A|", "|A|AB|"},
      {"A|AB|A", "A", 2, "|AB|A|", "|A|AB|"},
      {"A", "A", 1, "|", "|"},
      {"|AB|BA|", "A", 0, "|AB|BA|", "|AB|BA|"},
      {"|A||B|", "", 1, "|A|B|", "|A|B|"},
      {"||", "", 1, "|", "|"},
      {"|A|", "", 0, "|A|", "|A|"},
      {"|", "", 0, "|", "|"},
      {"", "", 0, "", ""},
      {"|A|B|C|B|", "B|C", 1, "|A|B|", "|A|B|"},  // a run of entries, as "|B|C|"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " ? " + c.entry);
    EXPECT_EQ(BarListHolds(c.list, c.entry), c.count > 0);
    EXPECT_EQ(CountBarListEntry(c.list, c.entry), c.count);
    const std::string_view entry = c.entry;
    std::string first = c.list;
    const std::size_t at = FindBarListEntry(first, entry);
    if (at != std::string::npos) EraseBarListEntry(first, at, entry.size());
    EXPECT_EQ(first, c.first_out);
    std::string last = c.list;
    const std::size_t last_at = FindLastBarListEntry(last, entry);
    if (last_at != std::string::npos) EraseBarListEntry(last, last_at, entry.size());
    EXPECT_EQ(last, c.last_out);
  }
}

TEST(BarListEntries, TheSoundFormKeepsEveryEntry) {
  for (const char* list : {"A|B", "|A|B", "A|B|", "|A|B|", "A", "", "|", "||", "A||", "||A"}) {
    std::string sound = list;
    MakeBarListSound(sound);
    EXPECT_EQ(sound, BarListText(BarListEntries(list))) << list;
  }
}

}  // namespace
}  // namespace kv
