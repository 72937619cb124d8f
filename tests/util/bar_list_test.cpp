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

}  // namespace
}  // namespace kv
