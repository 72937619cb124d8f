/*
 * Checks picking entries from lists separated by bars, and building comma lists that end up as
 * readable text. Forced rolls make each pick predictable, and ForcedLeft tells whether a pick used
 * one; a seeded run checks the weighted odds by counting. AddToList leaves ", " after the last
 * item, and JoinWithAnd takes that form and finishes it.
 */
#include "util/list_text.h"

#include <gtest/gtest.h>

#include <map>

#include "util/dice.h"

namespace kv {
namespace {

TEST(PickFromList, OuterBarsAreOptional) {
  for (const char* list : {"a|b|c", "|a|b|c|", "a|b|c|", "|a|b|c"}) {
    Dice dice;
    dice.Force({1, 2, 3});
    EXPECT_EQ(PickFromList(dice, list), "a") << list;
    EXPECT_EQ(PickFromList(dice, list), "b") << list;
    EXPECT_EQ(PickFromList(dice, list), "c") << list;
  }
}

TEST(PickFromList, DegenerateListsDrawNothing) {
  Dice dice;
  dice.Force({1});
  EXPECT_EQ(PickFromList(dice, ""), "");
  EXPECT_EQ(PickFromList(dice, "|"), "");
  EXPECT_EQ(PickFromList(dice, "x"), "x");
  EXPECT_EQ(PickFromList(dice, "|x|", 3), "x");
  EXPECT_EQ(PickFromList(dice, "||"), "");  // one empty entry
  // The single forced roll is still there, so none of the five picks drew, not even the one with a
  // weighting factor.
  EXPECT_EQ(dice.ForcedLeft(), 1u);
}

TEST(PickFromList, EmptyEntryInTheMiddle) {
  Dice dice;
  dice.Force({2});
  EXPECT_EQ(PickFromList(dice, "a||c"), "");
}

TEST(PickFromList, FrontWeightedWalk) {
  // Each roll of the top face moves one entry further.
  struct Case {
    std::vector<int> rolls;
    const char* expected;
  };
  // With factor 3, a roll of 1 or 2 stops at the current entry and a 3 moves on. Rolls 3, 3, 2
  // pass a and b and stop at c; 3, 3, 3 reach d, which is last and needs no further roll.
  const Case cases[] = {
      {{1}, "a"}, {{2}, "a"}, {{3, 1}, "b"}, {{3, 3, 2}, "c"}, {{3, 3, 3}, "d"},
  };
  for (const Case& c : cases) {
    Dice dice;
    dice.Force(c.rolls);
    EXPECT_EQ(PickFromList(dice, "|a|b|c|d|", 3), c.expected);
    EXPECT_EQ(dice.ForcedLeft(), 0u);
  }
}

TEST(PickFromList, FrontWeightedOddsShrinkByTheFactor) {
  Dice dice(1234);
  std::map<std::string, int> seen;
  // With this many picks the standard deviation of a share is at most about 0.003, so the
  // tolerance of 0.02 leaves ample room for chance.
  const int kPicks = 30000;
  for (int i = 0; i < kPicks; ++i) ++seen[PickFromList(dice, "a|b|c", 2)];
  // Expected shares 1/2, 1/4, 1/4.
  EXPECT_NEAR(seen["a"] / double(kPicks), 0.5, 0.02);
  EXPECT_NEAR(seen["b"] / double(kPicks), 0.25, 0.02);
  // As large as b's share because the walk ends at the last entry: two moves, 1/2 * 1/2, and no
  // roll to stop.
  EXPECT_NEAR(seen["c"] / double(kPicks), 0.25, 0.02);
}

TEST(AddToList, AppendsOnlyNewItemsIgnoringCase) {
  std::string list;
  AddToList(list, "horns");
  EXPECT_EQ(list, "horns, ");
  list = "claws, teeth, ";
  AddToList(list, "Teeth");
  EXPECT_EQ(list, "claws, teeth, ");
  AddToList(list, "horns");
  EXPECT_EQ(list, "claws, teeth, horns, ");
  AddToList(list, "CLAWS");
  EXPECT_EQ(list, "claws, teeth, horns, ");
  AddToList(list, "law");  // part of an entry is not the entry
  EXPECT_EQ(list, "claws, teeth, horns, law, ");
}

TEST(JoinWithAnd, FinishesTheList) {
  struct Case {
    const char* list;
    const char* expected;
  };
  const Case cases[] = {
      {"claws, teeth, horns, ", "claws, teeth and horns"},
      {"claws, teeth, ", "claws and teeth"},
      {"claws, ", "claws"},
      {"", ""},
      {"claws", "claws"},
  };
  for (const Case& c : cases) {
    std::string list = c.list;
    JoinWithAnd(list);
    EXPECT_EQ(list, c.expected) << '"' << c.list << '"';
  }
}

}  // namespace
}  // namespace kv
