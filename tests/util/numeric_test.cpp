#include "util/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "util/game_error.h"
#include "util/rounding.h"

namespace kv {
namespace {

TEST(RoundUpTo, MultiplesOfTheStep) {
  struct Case {
    double value;
    int step;
    double expected;
  };
  const Case cases[] = {
      {10, 5, 10}, {11, 5, 15}, {0, 5, 0},        {-7, 5, -5},
      {-5, 5, -5}, {0.1, 1, 1}, {99.5, 100, 100}, {1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundUpTo(c.value, c.step), c.expected) << c.value << " step " << c.step;
  }
  EXPECT_THROW(RoundUpTo(3, 0), GameError);
}

TEST(Clamp, BoundsAndTheNoBoundValue) {
  EXPECT_EQ(Clamp(150, kNoBound, 100), 100);
  EXPECT_EQ(Clamp(-20, 0, kNoBound), 0);
  EXPECT_EQ(Clamp(5, kNoBound, kNoBound), 5);
  EXPECT_EQ(Clamp(50, 0, 100), 50);
  EXPECT_EQ(Clamp(5, 10, 3), 3);  // the maximum wins
  EXPECT_EQ(Clamp(-20, kNoBound, -13), -20);
  EXPECT_DOUBLE_EQ(Clamp(2.5, 0, 2), 2.0);
  static_assert(std::is_same_v<decltype(Clamp(1, 2, 3)), int>);
  static_assert(std::is_same_v<decltype(Clamp(1.0, 2, 3)), double>);
  static_assert(Clamp(120, -100, 100) == 100);
}

TEST(Pi, FourArcTangentOfOne) {
  EXPECT_DOUBLE_EQ(Pi(), 4 * std::atan(1.0));
}

TEST(PointOnCircle, ClockwiseFromTwelve) {
  struct Case {
    int angle;
    Point expected;
  };
  const Case cases[] = {
      {0, {100, 90}},   {90, {110, 100}}, {180, {100, 110}},
      {270, {90, 100}}, {360, {100, 90}}, {45, {107, 93}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointOnCircle(100, 100, 10, c.angle), c.expected) << c.angle;
  }
}

// The whole angles of a turn come from a table and a ring is worked out
// together; every angle, in the turn or beyond it, gives the point the sine
// and cosine give, rounded as NearestInt rounds, out to where it saturates.
TEST(PointOnCircle, EveryWholeAngleAsTheTrigonometryGivesIt) {
  constexpr int kFirst = -400, kLast = 800;
  std::vector<Point> ring(kLast - kFirst + 1);
  for (const int radius : {0, 1, 2, 57, 150, 1 << 20, 2147483647}) {
    PointsOnCircle(31, -7, radius, kFirst, ring);
    for (int angle = kFirst; angle <= kLast; ++angle) {
      const double t = (180.0 - angle) / 180.0 * Pi();
      const Point expected{NearestInt(31 + radius * std::sin(t)),
                           NearestInt(-7 + radius * std::cos(t))};
      ASSERT_EQ(PointOnCircle(31, -7, radius, angle), expected) << angle << " " << radius;
      ASSERT_EQ(ring[angle - kFirst], expected) << angle << " " << radius;
    }
  }
}

}  // namespace
}  // namespace kv
