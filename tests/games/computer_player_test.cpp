/*
 * Lays small tables by hand and checks what the computer decides for seat 2. A test places cards
 * through CardFixture, queues dice where the choice depends on them, and calls one chooser. The
 * answer comes back in two parts: the returned action says what kind of move it is, while the
 * cards meant for it are only marked IsSelected on the table, with their rank in GroupRank. The
 * checks therefore read the table after the call.
 */
#include "games/computer_player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/card_fixture.h"

namespace kv {
namespace {

using testing_cards::CardFixture;

// Pools the marked cards of hand and top cards and sorts them, so an expected list need not follow
// slot order: top cards 7, 6, 3 with the first two marked give {6, 7}. Rank 0 is an empty place
// and is skipped.
std::vector<int> ChosenRanks(const CardTable& table, int seat) {
  std::vector<int> out;
  for (const auto& c : table.ShitheadSeats[seat].Hand)
    if (c.Rank > 0 && c.IsSelected) out.push_back(c.Rank);
  for (const auto& c : table.ShitheadSeats[seat].TopCards)
    if (c.Rank > 0 && c.IsSelected) out.push_back(c.Rank);
  std::sort(out.begin(), out.end());
  return out;
}

// Value is not the printed rank: from 3 4 9 13 1 2 the ace, the two and the king go down and the
// nine stays in hand. Several seeds show that the result does not hang on the dice.
TEST(ComputerPlayer, LaysItsThreeMostValuableCardsAsTopCards) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    CardFixture f;
    f.rules.Seed(seed);
    f.Hand(2, {3, 4, 9, 13, 1, 2});
    ComputerChooseTopCards(f.table, 2, f.rules);
    std::vector<int> top;
    for (const auto& c : f.table.ShitheadSeats[2].TopCards) top.push_back(c.Rank);
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<int>{1, 2, 13}));
    EXPECT_EQ(f.HandRanks(2), (std::vector<int>{3, 4, 9}));
  }
}

struct HandCase {
  const char* what;
  std::vector<int> hand;
  int stack_top;
  bool burn_for_nothing;
  bool ten_rule;
  bool glass;
  std::vector<int> chosen;
};

// On a six, the 3 and 4 of the first case are refused, so the eights are the cheapest legal cards,
// yet the ten is played in their place. With Burn For Nothing on, Ten Burns The Stack off, or no
// cheaper card refused, the eights go.
TEST(ComputerPlayer, PlaysItsCheapestLegalRankOrATenInstead) {
  const HandCase cases[] = {
      {"a ten before the eights when cheaper cards were refused",
       {3, 4, 8, 8, 10},
       6,
       false,
       true,
       true,
       {10}},
      {"the eights when they are its cheapest cards", {8, 8, 10}, 6, false, true, true, {8, 8}},
      {"the eights under Burn For Nothing", {3, 4, 8, 8, 10}, 6, true, true, true, {8, 8}},
      {"the eights without Ten Burns The Stack", {3, 4, 8, 8, 10}, 6, false, false, true, {8, 8}},
      {"a six with both glass sevens on a six", {6, 7, 7, 9}, 6, false, true, true, {6, 7, 7}},
      {"a six alone on a five", {6, 7, 7, 9}, 5, false, true, true, {6}},
      {"no glass sevens without the Glass Card", {6, 7, 7, 9}, 6, false, true, false, {6}},
  };
  for (const HandCase& c : cases) {
    CardFixture f;
    f.table.BurnForNothing = c.burn_for_nothing;
    f.table.SpecialCardRules[10] = c.ten_rule;
    f.table.SpecialCardRules[7] = c.glass;
    f.Stack({c.stack_top});
    f.Hand(2, c.hand);
    f.rules.SetStrict(true);
    const CardAction action = ComputerChooseAction(f.table, 2, f.rules);
    EXPECT_EQ(action.kind, CardActionKind::kPlayHand) << c.what;
    EXPECT_EQ(ChosenRanks(f.table, 2), c.chosen) << c.what;
    // Asked after the choice, because GroupRank is what the chooser has just left in the table.
    EXPECT_TRUE(CanPlayCard(f.table, f.table.ValueToBeat, f.table.GroupRank)) << c.what;
  }
}

// Neither 3 nor 4 beats the king. A roll of 2 gambles only with the rule on and a card in the
// deck.
TEST(ComputerPlayer, WithNothingLegalItRollsTheGambleEveryTimeAndGamblesOnlyWhenItMay) {
  struct Case {
    const char* what;
    bool gambling;
    bool deck;
    int roll;
    CardActionKind kind;
  };
  const Case cases[] = {
      {"gambles on a 2", true, true, 2, CardActionKind::kGamble},
      {"picks up on a 1", true, true, 1, CardActionKind::kPickUpOrPass},
      {"picks up with an empty deck", true, false, 2, CardActionKind::kPickUpOrPass},
      {"picks up without the Gambling Rule", false, true, 2, CardActionKind::kPickUpOrPass},
  };
  for (const Case& c : cases) {
    CardFixture f;
    f.table.GamblingRule = c.gambling;
    f.Deck(c.deck ? std::vector<int>{4} : std::vector<int>{});
    f.Stack({13});
    f.Hand(2, {3, 4});
    f.rules.SetStrict(true);
    f.rules.Force({c.roll});
    EXPECT_EQ(ComputerChooseAction(f.table, 2, f.rules).kind, c.kind) << c.what;
    // The roll is used up even where gambling is impossible, so the sequence of later rolls does
    // not depend on the rule or the deck.
    EXPECT_EQ(f.rules.ForcedLeft(), 0u) << c.what;
    EXPECT_TRUE(ChosenRanks(f.table, 2).empty()) << c.what;
  }
}

TEST(ComputerPlayer, TopCardsJoinTheirRankAndGlassSevens) {
  struct Case {
    const char* what;
    std::vector<int> top;
    int stack_top;
    bool one_at_a_time;
    CardActionKind kind;
    std::vector<int> chosen;
    // The six leads its glass sevens, so the group's rank is 6 even when the seven lies in an
    // earlier slot.
    int group_rank;
  };
  const Case cases[] = {
      {"a pair", {9, 4, 9}, 6, false, CardActionKind::kPlayTop, {9, 9}, 9},
      {"one at a time", {9, 4, 9}, 6, true, CardActionKind::kPlayTop, {9}, 9},
      {"a six with a glass seven", {6, 7, 13}, 6, false, CardActionKind::kPlayTop, {6, 7}, 6},
      {"a glass seven first, then a six", {7, 6, 3}, 6, false, CardActionKind::kPlayTop, {6, 7}, 6},
  };
  for (const Case& c : cases) {
    CardFixture f;
    f.table.OneAtATime = c.one_at_a_time;
    f.Stack({c.stack_top});
    f.Top(2, c.top);
    f.FaceDown(2, {3, 3, 3});
    const CardAction action = ComputerChooseAction(f.table, 2, f.rules);
    EXPECT_EQ(action.kind, c.kind) << c.what;
    EXPECT_EQ(ChosenRanks(f.table, 2), c.chosen) << c.what;
    EXPECT_EQ(f.table.GroupRank, c.group_rank) << c.what;
  }
  // With no legal top card the computer still marks one at random: the second roll, 3, picks the
  // 4.
  CardFixture refused;
  refused.Stack({13});
  refused.Top(2, {3, 0, 4});
  refused.FaceDown(2, {3, 3, 3});
  refused.rules.SetStrict(true);
  refused.rules.Force({2, 3});  // slot 2 is empty, so it rolls again
  EXPECT_EQ(ComputerChooseAction(refused.table, 2, refused.rules).kind,
            CardActionKind::kRefusedTop);
  EXPECT_EQ(ChosenRanks(refused.table, 2), (std::vector<int>{4}));
}

TEST(ComputerPlayer, TurnsOverARandomFaceDownCard) {
  CardFixture f;
  f.FaceDown(2, {0, 0, 5});
  // Rolls 1 and 2 land on these cleared slots and are thrown again; 3 finds the five.
  f.table.ShitheadSeats[2].FaceDown[1] = {};
  f.table.ShitheadSeats[2].FaceDown[2] = {};
  f.rules.SetStrict(true);
  f.rules.Force({1, 2, 3});
  const CardAction action = ComputerChooseAction(f.table, 2, f.rules);
  EXPECT_EQ(action.kind, CardActionKind::kTurnFaceDown);
  EXPECT_EQ(action.face_down_slot, 3);
}

}  // namespace
}  // namespace kv
