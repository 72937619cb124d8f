#include "util/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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

// A ring worked out once and placed around a centre gives PointsOnCircle's
// points there: at centres of both parities (a half rounds to even, so a
// point near one rounds by its centre), beyond the table's angles, at the
// far centres and radii where offsets alone would not hold, and for a
// ring shorter than the points asked; and within the ring's block.
TEST(CircleRing, PlacedAroundACentreAsPointsOnCircle) {
  struct Centre {
    int x, y;
  };
  const Centre centres[] = {{0, 0},
                            {1, 1},
                            {320, 235},
                            {235 + 85, 150 + 85},
                            {-31, 7},
                            {101, -2000},
                            {1 << 20, -(1 << 20)},
                            {(1 << 20) + 1, 3},
                            {5, -(1 << 21)},
                            {2147483000, -2147483000}};
  struct Shape {
    int first_angle;
    std::size_t count;
  };
  const Shape shapes[] = {{1, 360}, {1, 90}, {-400, 1200}};
  std::vector<int> radii;
  for (int r = 0; r <= 160; ++r) radii.push_back(r);
  for (const int r : {1001, (1 << 20) - 1, (1 << 20) + 1, 2147483647}) radii.push_back(r);
  for (const Shape& shape : shapes) {
    std::vector<Point> placed(shape.count), expected(shape.count);
    for (const int radius : radii) {
      const CircleRing ring(radius, shape.first_angle, shape.count);
      ASSERT_EQ(ring.size(), shape.count);
      for (const Centre& c : centres) {
        SCOPED_TRACE(::testing::Message() << "radius " << radius << " centre " << c.x << "," << c.y
                                          << " from " << shape.first_angle);
        ring.PlaceAt(c.x, c.y, placed);
        PointsOnCircle(c.x, c.y, radius, shape.first_angle, expected);
        ASSERT_EQ(placed, expected);
        if (radius > 1001 || std::abs(c.x) > (1 << 21) || std::abs(c.y) > (1 << 21)) continue;
        for (const Point p : placed) {  // within the ring's block, placed
          ASSERT_TRUE(p.x >= c.x + ring.least().x && p.x <= c.x + ring.most().x &&
                      p.y >= c.y + ring.least().y && p.y <= c.y + ring.most().y);
        }
      }
    }
  }
  std::vector<Point> longer(5, Point{-9, -9});
  CircleRing(10, 0, 3).PlaceAt(100, 100, longer);
  EXPECT_EQ(longer, (std::vector<Point>{{100, 90}, {100, 90}, {100, 90}, {-9, -9}, {-9, -9}}));
}

}  // namespace
}  // namespace kv
