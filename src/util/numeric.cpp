#include "util/numeric.h"

#include <cmath>
#include <string>

#include "util/game_error.h"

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
  // nearbyint rounds halves to even under the default rounding mode.
  return Point{static_cast<int>(std::nearbyint(centre_x + radius * std::sin(t))),
               static_cast<int>(std::nearbyint(centre_y + radius * std::cos(t)))};
}

}  // namespace kv
