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

Point PointOnCircle(int centre_x, int centre_y, int radius, int angle_degrees) {
  const double t = (180.0 - angle_degrees) / 180.0 * Pi();
  return Point{NearestInt(centre_x + radius * std::sin(t)),
               NearestInt(centre_y + radius * std::cos(t))};
}

}  // namespace kv
