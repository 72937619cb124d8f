/*
 * Checks the card rules one function at a time on small laid-out tables: what may be played, what
 * a stack asks for, how cards are valued and sorted, and how deck and stack change hands. The
 * tests build their tables with CardFixture and change rule switches directly on it. Sorting and
 * playability both lean on card values, so the expected hands and the value figures below must
 * agree with each other.
 */
#include "games/card_rules.h"

#include <gtest/gtest.h>

#include "games/card_fixture.h"

namespace kv {
namespace {

using testing_cards::CardFixture;

struct PlayCase {
  const char* what;
  bool super_cards;
  std::vector<int> rules_off;
  // A rank as it lies on the stack, so an ace is 1 here and not 14; 0 stands for an empty stack.
  int value_to_beat;
  int rank;
  bool playable;
};

TEST(CardRules, CanPlayCardFollowsItsOrderWithTheSpecialCardsOverriding) {
  // Many rows come in pairs that differ in one switch, so a failure points at one rule. A seven
  // beats a king until rule 7 is off; then it is compared as a plain 7, losing to 13 but beating
  // 6. Equal ranks may be played, as the nine on a nine shows once rule 9 is off.
  const PlayCase cases[] = {
      {"anything on an empty stack", false, {}, 0, 4, true},
      {"anything on an empty stack, even an ace", false, {}, 0, 1, true},
      {"an empty slot never", false, {}, 0, 0, false},
      {"a ten on a nine under Under A Nine!", false, {}, 9, 10, false},
      {"an ace on a nine under Under A Nine!", false, {}, 9, 1, false},
      {"a three on a nine under Under A Nine!", false, {}, 9, 3, true},
      {"a magic two on a nine", false, {}, 9, 2, true},
      {"a glass seven on a nine", false, {}, 9, 7, true},
      {"a king on an ace under You're Aced!", false, {}, 1, 13, false},
      {"an ace on an ace", false, {}, 1, 1, true},
      {"a two on an ace", false, {}, 1, 2, true},
      {"a seven on an ace", false, {}, 1, 7, true},
      {"a seven on a king without The Glass Card", false, {7}, 13, 7, false},
      {"a seven on a six without The Glass Card", false, {7}, 6, 7, true},
      {"a king on an ace without You're Aced!", false, {1}, 1, 13, true},
      {"a nine on a nine without Under A Nine!", false, {9}, 9, 9, true},
      {"a five on a nine without Under A Nine!", false, {9}, 9, 5, false},
      {"an ace on a nine without Under A Nine!", false, {9}, 9, 1, true},
      {"a two on a king without Magic Two", false, {2}, 13, 2, false},
      {"a five on a king", false, {}, 13, 5, false},
      {"a super five on a king", true, {}, 13, 5, true},
      {"a super ten on a king", true, {}, 13, 10, true},
      {"a super eight on a king", true, {}, 13, 8, true},
      {"a super nine on a king", true, {}, 13, 9, true},
      {"a super ace on a king", true, {}, 13, 1, true},
      {"a super ten without its rule", true, {10}, 13, 10, false},
      {"a six is never super", true, {}, 13, 6, false},
  };
  for (const PlayCase& c : cases) {
    // A new table for each row, so that rules switched off for one case don't leak into the next.
    CardFixture f;
    f.table.SuperCards = c.super_cards;
    for (int r : c.rules_off) f.table.SpecialCardRules[r] = false;
    EXPECT_EQ(CanPlayCard(f.table, c.value_to_beat, c.rank), c.playable) << c.what;
  }
}

TEST(CardRules, StackTopValueLooksThroughSevensWhateverTheGlassCard) {
  for (bool glass : {true, false}) {
    CardFixture f;
    f.table.SpecialCardRules[7] = glass;
    f.Stack({});
    EXPECT_EQ(StackTopValue(f.table), 0);
    // Both sevens are skipped and the king beneath counts. With nothing but sevens the answer is
    // 0, the same as for an empty stack.
    f.Stack({13, 7, 7});
    EXPECT_EQ(StackTopValue(f.table), 13);
    f.Stack({7, 7});
    EXPECT_EQ(StackTopValue(f.table), 0);
    f.Stack({4, 9});
    EXPECT_EQ(StackTopValue(f.table), 9);
  }
}

TEST(CardRules, HandsSortByTheirSeatsValues) {
  CardFixture f;
  f.Hand(2, {2, 13, 7, 1});
  // Seat 2 sorts by the computer's values: king 13, ace 14, two 15, seven 16. Seat 1 below keeps
  // the two and the seven at their plain places, with the ace still above the king.
  EXPECT_EQ(f.HandRanks(2), (std::vector<int>{13, 1, 2, 7}));
  f.Hand(1, {2, 13, 7, 1});
  EXPECT_EQ(f.HandRanks(1), (std::vector<int>{2, 7, 13, 1}));
  f.table.SuperCards = true;
  f.Hand(2, {10, 5, 13, 3, 6});
  // With super cards the five counts 18 and the ten 23, so both go above the king's 13, while the
  // six stays at 6.
  EXPECT_EQ(f.HandRanks(2), (std::vector<int>{3, 6, 13, 5, 10}));
  // A gap in the hand goes to the end and equal values keep their order.
  auto& hand = f.table.ShitheadSeats[2].Hand;
  // Empties the six's slot. Sorting closes the gap, leaving four cards in slots 1 to 4 and slot 5
  // empty.
  hand[2] = {};
  SortHand(f.table, 2);
  EXPECT_EQ(f.HandRanks(2), (std::vector<int>{3, 13, 5, 10}));
  EXPECT_EQ(CountHand(f.table, 2), 4);
  EXPECT_EQ(hand[5].Rank, 0);
}

TEST(CardRules, CardValuesOfTheComputer) {
  CardFixture f;
  EXPECT_EQ(CardValue(f.table, 1, false), 14);
  EXPECT_EQ(CardValue(f.table, 2, false), 15);
  EXPECT_EQ(CardValue(f.table, 7, false), 16);
  EXPECT_EQ(CardValue(f.table, 0, false), 0);
  f.table.SuperCards = true;
  // Super cards add 13 to a special card's value: the ace goes from 14 to 27, the two from 15 to
  // 28, the five from 5 to 18. That puts each of them above a king, and the six, having no rule,
  // gains nothing.
  EXPECT_EQ(CardValue(f.table, 1, false), 27);
  EXPECT_EQ(CardValue(f.table, 2, false), 28);
  EXPECT_EQ(CardValue(f.table, 5, false), 18);
  EXPECT_EQ(CardValue(f.table, 7, false), 29);
  EXPECT_EQ(CardValue(f.table, 10, false), 23);
  EXPECT_EQ(CardValue(f.table, 6, false), 6);
  // A card whose rule is off loses both its special value and the super bonus. Passing true as the
  // last argument ignores them too, even with the rule on: the ace is 14 and the seven 7.
  f.table.SpecialCardRules[2] = false;
  EXPECT_EQ(CardValue(f.table, 2, false), 2);
  EXPECT_EQ(CardValue(f.table, 1, true), 14);
  EXPECT_EQ(CardValue(f.table, 7, true), 7);
}

TEST(CardRules, CardNamesAndOrdinals) {
  EXPECT_EQ(CardName(8, 1), "an 8");
  EXPECT_EQ(CardName(1, 1), "an Ace");
  EXPECT_EQ(CardName(13, 1), "a King");
  EXPECT_EQ(CardName(13, 2), "two Kings");
  EXPECT_EQ(CardName(6, 3), "three 6s");
  EXPECT_EQ(CardName(13, 1, true), "King");
  EXPECT_EQ(CardName(10, 1, true), "10");
  EXPECT_EQ(OrdinalWord(2), "second");
  EXPECT_EQ(OrdinalWord(6), "");
}

TEST(CardRules, FindTenInHandTakesTheLastTen) {
  CardFixture f;
  f.Hand(2, {3, 10, 10, 13});
  // The sorted hand has its tens in slots 2 and 3, and the later one is returned. Slots count from
  // 1, which leaves 0 free to mean no ten.
  EXPECT_EQ(FindTenInHand(f.table, 2), 3);
  f.Hand(2, {3, 4});
  EXPECT_EQ(FindTenInHand(f.table, 2), 0);
}

TEST(CardRules, AShuffledDeckHoldsEveryCardOnceAndDrawsFromItsEnd) {
  CardFixture f;
  BuildDeck(f.table, f.rules, &f.looks, true);
  std::vector<int> seen(52, 0);
  for (const auto& c : f.table.ShitheadDeck) {
    // Stops the test before an empty card could give a negative index into seen.
    ASSERT_GT(c.Rank, 0);
    // Gives each card its own place: the ace of suit 1 goes to 0, the king of suit 4 to 12 * 4 + 3
    // = 51. Since there are 52 places, all of them holding 1 means no card is doubled or lost.
    ++seen[static_cast<std::size_t>((c.Rank - 1) * 4 + c.Suit - 1)];
    EXPECT_GE(c.X, 1);
    EXPECT_LE(c.Y, 10);
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 52);
  // Copied before the draw, which takes the card out of the deck.
  const ShitheadCard last = f.table.ShitheadDeck[52];
  EXPECT_EQ(DrawFromDeck(f.table), last);
  EXPECT_EQ(CountDeck(f.table), 51);
  BuildDeck(f.table, f.rules, &f.looks, false);
  EXPECT_EQ(f.table.ShitheadDeck[1], (ShitheadCard{.Rank = 1, .Suit = 1}));
  EXPECT_EQ(f.table.ShitheadDeck[52], (ShitheadCard{.Rank = 13, .Suit = 4}));
}

TEST(CardRules, TheShuffleRollsOnlyTheRulesDiceForTheOrder) {
  CardFixture f;
  // Logging must be on before the deck is built. A roll for a card's place on the screen, if taken
  // from these dice, would show up as a die of another size and shift the order of later games.
  f.rules.SetLogging(true);
  BuildDeck(f.table, f.rules, &f.looks, true);
  for (const DiceDraw& draw : f.rules.DrawLog()) EXPECT_EQ(draw.sides, 52);
  EXPECT_GE(f.rules.DrawLog().size(), 52u);
}

TEST(CardRules, PickingUpTheStackAppendsAndSorts) {
  CardFixture f;
  f.Hand(2, {4, 9});
  f.Stack({3, 13, 7});
  PickUpStack(f.table, 2);
  // The stack's 3, 13 and 7 are merged by value with 4 and 9; the seven ends last because it
  // counts 16 for seat 2.
  EXPECT_EQ(f.HandRanks(2), (std::vector<int>{3, 4, 9, 13, 7}));
  EXPECT_EQ(CountStack(f.table), 0);
}

}  // namespace
}  // namespace kv
