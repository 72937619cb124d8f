#include "util/numeric.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "util/game_error.h"
#include "util/rounding.h"

namespace kv {

double RoundUpTo(double value, int step) {
  if (step == 0) {
    throw GameError(Failure::DivisionByZero,
                    "cannot round " + std::to_string(value) + " up to a step of 0");
  }
  const double q = value / step;
  if (q == std::floor(q)) return q * step;
  return (std::floor(q) + 1) * step;
}

namespace {

double AngleRadians(int angle_degrees) {
  return (180.0 - angle_degrees) / 180.0 * Pi();
}

// The sine and cosine of every whole angle of a turn, worked out as a call
// for that angle would: the sprite overlays place hundreds of points a frame.
struct TurnAngles {
  static constexpr int kLast = 360;
  double sine[kLast + 1];
  double cosine[kLast + 1];

  TurnAngles() {
    for (int a = 0; a <= kLast; ++a) {
      sine[a] = std::sin(AngleRadians(a));
      cosine[a] = std::cos(AngleRadians(a));
    }
  }
};

// NearestInt without a library call: adding 1.5 x 2^52 to a value within
// 2^31 leaves no bits for a fraction, so the sum is the value rounded as
// nearbyint rounds it, and taking the constant away again is exact.
inline int NearestIntOnCircle(double value) {
#if FLT_EVAL_METHOD == 0
  constexpr double kNoFraction = 6755399441055744.0;
  constexpr double kInt = 2147483648.0;
  const double r = (value + kNoFraction) - kNoFraction;
  if (std::fabs(value) < kInt && r < kInt && r > -kInt) [[likely]]
    return static_cast<int>(r);
#endif
  return NearestInt(value);
}

const TurnAngles& Table() {
  static const TurnAngles table;
  return table;
}

}  // namespace

Point PointOnCircle(int centre_x, int centre_y, int radius, int angle_degrees) {
  double sine = 0, cosine = 0;
  if (angle_degrees >= 0 && angle_degrees <= TurnAngles::kLast) {
    sine = Table().sine[angle_degrees];
    cosine = Table().cosine[angle_degrees];
  } else {
    sine = std::sin(AngleRadians(angle_degrees));
    cosine = std::cos(AngleRadians(angle_degrees));
  }
  return Point{NearestIntOnCircle(centre_x + radius * sine),
               NearestIntOnCircle(centre_y + radius * cosine)};
}

void PointsOnCircle(int centre_x, int centre_y, int radius, int first_angle,
                    std::span<Point> points) {
  const TurnAngles& table = Table();
  int angle = first_angle;
  for (Point& point : points) {
    if (angle >= 0 && angle <= TurnAngles::kLast) {
      point = {NearestIntOnCircle(centre_x + radius * table.sine[angle]),
               NearestIntOnCircle(centre_y + radius * table.cosine[angle])};
    } else {
      point = PointOnCircle(centre_x, centre_y, radius, angle);
    }
    ++angle;
  }
}

}  // namespace kv
