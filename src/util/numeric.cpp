#include "util/numeric.h"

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

}  // namespace

Point PointOnCircle(int centre_x, int centre_y, int radius, int angle_degrees) {
  static const TurnAngles table;
  double sine = 0, cosine = 0;
  if (angle_degrees >= 0 && angle_degrees <= TurnAngles::kLast) {
    sine = table.sine[angle_degrees];
    cosine = table.cosine[angle_degrees];
  } else {
    sine = std::sin(AngleRadians(angle_degrees));
    cosine = std::cos(AngleRadians(angle_degrees));
  }
  return Point{NearestInt(centre_x + radius * sine), NearestInt(centre_y + radius * cosine)};
}

}  // namespace kv
