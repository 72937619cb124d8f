// What the hands field under a rival's Prowess cap, and the catch that
// raises it: pure figures, the game's rules of fielding in small.

#include <gtest/gtest.h>

#include <vector>

#include "catch_plan.h"

namespace kv::testing {
namespace {

constexpr std::optional<int> kEmpty;
constexpr int kCap = 20;

TEST(CatchPlan, TheFieldedValueIsThePairWithinTheCapElseTwoThirdsOfTheBestSingle) {
  const struct {
    HandProwess hands;
    int expected;
  } cases[] = {
      {{8, 10}, 18},       // the pair fits
      {{10, 10}, 20},      // just at the cap
      {{12, 10}, 8},       // the pair is over: the stronger fits alone
      {{21, 10}, 6},       // one is over the cap by itself
      {{25, 30}, 0},       // neither fits
      {{15, kEmpty}, 10},  // one hand empty
      {{kEmpty, 16}, 10}, {{25, kEmpty}, 0}, {{kEmpty, kEmpty}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FieldedValue(c.hands, kCap), c.expected)
        << c.hands[0].value_or(-1) << " " << c.hands[1].value_or(-1);
}

TEST(CatchPlan, AWildKibbixIsCaughtOnlyWhenItFieldsMore) {
  using Kind = CatchPlan::Kind;
  const struct {
    HandProwess hands;
    int wild;
    CatchPlan expected;
  } cases[] = {
      {{kEmpty, kEmpty}, 5, {Kind::kFreeHand, 1}},
      {{kEmpty, kEmpty}, 30, {}},  // over the cap by itself
      {{8, kEmpty}, 10, {Kind::kFreeHand, 2}},
      {{8, kEmpty}, 25, {}},
      {{15, kEmpty}, 9, {}},                    // the pair would be over: 15 alone stays the value
      {{15, kEmpty}, 4, {Kind::kFreeHand, 2}},  // a pair of 19 beats 15 alone
      {{12, 10}, 8, {Kind::kReplace, 2}},       // 12 + 8 beats 8 + 10
      {{25, 9}, 10, {Kind::kReplace, 1}},       // the hand over the cap goes
      {{10, 8}, 5, {}},                         // 18 now beats either replacement
      {{10, 8}, 12, {Kind::kReplace, 1}},       // 12 + 8 reaches the cap; 10 + 12 is over
      {{25, 30}, 21, {}},                       // still nothing fits
  };
  for (const auto& c : cases) {
    const CatchPlan plan = PlanCatch(c.hands, c.wild, kCap);
    EXPECT_EQ(plan, c.expected) << c.hands[0].value_or(-1) << " " << c.hands[1].value_or(-1)
                                << " wild " << c.wild << ": kind " << static_cast<int>(plan.kind)
                                << " hand " << plan.hand;
  }
}

TEST(CatchPlan, AChallengeIsTakenWhenTheHandsFieldFourFifthsOfItsLimit) {
  const struct {
    HandProwess hands;
    int limit;
    bool taken;
  } cases[] = {
      {{8, 10}, 20, true},        // 18 of 20
      {{8, 8}, 20, true},         // just four fifths
      {{8, 7}, 20, false},        // 15 of 20: the fellow's kibbix stand far above
      {{12, 10}, 20, false},      // over the limit together: 12 alone is worth 8
      {{24, kEmpty}, 20, false},  // nothing fits
      {{30, kEmpty}, 30, false},  // alone at the limit is worth 20 of 30
      {{22, 20}, 45, true},       // 42 of 45
      {{kEmpty, kEmpty}, 10, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TakesChallenge(c.hands, c.limit), c.taken)
        << c.hands[0].value_or(-1) << " " << c.hands[1].value_or(-1) << " limit " << c.limit;
}

TEST(CatchPlan, AChallengeWhosePlatesAreSeenIsTakenWhenTheHandsFieldTheFellowsSum) {
  const struct {
    HandProwess hands;
    int limit;
    std::vector<int> fellow;
    bool taken;
  } cases[] = {
      {{10, 10}, 20, {16}, true},       // 20 against a lone 16
      {{10, 10}, 25, {20}, true},       // even
      {{10, 10}, 25, {21}, false},      // a lone 21 counts in full
      {{12, 12}, 25, {10, 9}, true},    // 24 against 19
      {{10, 10}, 25, {11, 11}, false},  // a pair near the limit stays on the road
      {{14, 14}, 25, {10}, false},      // over the limit together: 14 alone is worth 9
      {{4, 4}, 10, {6}, true},          // the barn's young pairs meet the smallest
      {{kEmpty, kEmpty}, 25, {5}, false},
      {{10, 10}, 25, {}, false},  // no plates read
  };
  for (const auto& c : cases)
    EXPECT_EQ(TakesChallenge(c.hands, c.limit, c.fellow), c.taken)
        << c.hands[0].value_or(-1) << " " << c.hands[1].value_or(-1) << " limit " << c.limit;
}

// The weaker hand by default, so that a pair grows together; the stronger
// one when a rung is entered by it alone.
TEST(CatchPlan, ATrainersLessonGoesToTheHandTheRouteNames) {
  const struct {
    HandProwess hands;
    LessonTo to;
    int hand;
  } cases[] = {
      {{8, 10}, LessonTo::kWeaker, 1},
      {{10, 8}, LessonTo::kWeaker, 2},
      {{9, 9}, LessonTo::kWeaker, 1},
      {{5, kEmpty}, LessonTo::kWeaker, 1},
      {{kEmpty, 7}, LessonTo::kWeaker, 2},
      {{kEmpty, kEmpty}, LessonTo::kWeaker, 0},
      {{8, 10}, LessonTo::kStronger, 2},
      {{10, 8}, LessonTo::kStronger, 1},
      {{19, 4}, LessonTo::kStronger, 1},
      {{9, 9}, LessonTo::kStronger, 1},
      {{kEmpty, 7}, LessonTo::kStronger, 2},
      {{5, kEmpty}, LessonTo::kStronger, 1},
      {{kEmpty, kEmpty}, LessonTo::kStronger, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TrainedHand(c.hands, c.to), c.hand)
        << c.hands[0].value_or(-1) << " " << c.hands[1].value_or(-1) << " to the "
        << (c.to == LessonTo::kStronger ? "stronger" : "weaker");
}

// A rung's drill follows the kibbix the route chose by its breed (lupi 7, its later forms ringo
// 8 and unihorn 9; heesquee 4), wherever the hands stand, and falls back on the stronger hand
// once no kibbix of that lineage is held.
TEST(CatchPlan, AHandNamedByItsBreedIsFoundInEitherHandElseTheStrongerStandsIn) {
  constexpr int kHeesquee = 4, kLupi = 7, kRingo = 8, kUnihorn = 9;
  const struct {
    HandProwess hands;
    HandBreeds breeds;
    int breed, hand;
  } cases[] = {
      {{9, 5}, {kHeesquee, kLupi}, kLupi, 2},    // the weaker hand, named
      {{5, 9}, {kLupi, kHeesquee}, kLupi, 1},    // in the first hand
      {{19, 5}, {kRingo, kHeesquee}, kLupi, 1},  // changed its form, still chosen
      {{5, 20}, {kHeesquee, kUnihorn}, kLupi, 2},
      {{6, 8}, {kLupi, kLupi}, kLupi, 2},          // two of it: the stronger of them
      {{9, 5}, {kHeesquee, kHeesquee}, kLupi, 1},  // none held: the stronger hand
      {{5, 9}, {kHeesquee, kLupi}, 0, 2},          // no breed named: the stronger hand
      {{kEmpty, 5}, {0, kLupi}, kLupi, 2},
      {{5, kEmpty}, {kLupi, kLupi}, kLupi, 1},  // an empty hand's stale breed is not read
      {{kEmpty, kEmpty}, {0, 0}, kLupi, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NamedHand(c.hands, c.breeds, c.breed), c.hand)
        << c.hands[0].value_or(-1) << " " << c.hands[1].value_or(-1) << " breed " << c.breed;
}

}  // namespace
}  // namespace kv::testing
