#include "util/numeric.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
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

struct SineCosine {
  double sine = 0;
  double cosine = 0;
};

SineCosine AngleSineCosine(int angle_degrees) {
  if (angle_degrees >= 0 && angle_degrees <= TurnAngles::kLast)
    return {Table().sine[angle_degrees], Table().cosine[angle_degrees]};
  return {std::sin(AngleRadians(angle_degrees)), std::cos(AngleRadians(angle_degrees))};
}

// Within kFarCentre, a centre plus a point's offset from it is worked out
// off by less than 2^-31, so the sum rounds as the offset does, shifted by
// the centre, unless the offset lies within a hair of a half (NearHalf).
// Beyond it a ring is worked out whole at each centre.
constexpr int kFarCentre = 1 << 20;
bool Far(int value) {
  return value > kFarCentre || value < -kFarCentre;
}
bool NearHalf(double value) {
  return std::fabs(value - std::floor(value) - 0.5) < 1e-6;
}

}  // namespace

Point PointOnCircle(int centre_x, int centre_y, int radius, int angle_degrees) {
  const SineCosine angle = AngleSineCosine(angle_degrees);
  return Point{NearestIntOnCircle(centre_x + radius * angle.sine),
               NearestIntOnCircle(centre_y + radius * angle.cosine)};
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

CircleRing::CircleRing(int radius, int first_angle, std::size_t count)
    : radius_(radius), first_angle_(first_angle), offsets_(count) {
  PointsOnCircle(0, 0, radius, first_angle, offsets_);
  std::int64_t least_x = INT64_MAX, least_y = INT64_MAX, most_x = INT64_MIN, most_y = INT64_MIN;
  for (std::size_t i = 0; i < count; ++i) {
    bool by_centre = Far(radius);
    if (!by_centre) {
      const SineCosine angle = AngleSineCosine(first_angle + static_cast<int>(i));
      by_centre = NearHalf(radius * angle.sine) || NearHalf(radius * angle.cosine);
      if (by_centre) by_centre_.push_back(i);
    }
    const int spread = by_centre ? 1 : 0;  // it may round a pixel either way
    least_x = std::min(least_x, std::int64_t{offsets_[i].x} - spread);
    least_y = std::min(least_y, std::int64_t{offsets_[i].y} - spread);
    most_x = std::max(most_x, std::int64_t{offsets_[i].x} + spread);
    most_y = std::max(most_y, std::int64_t{offsets_[i].y} + spread);
  }
  if (count == 0) return;
  const auto in_int = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
  };
  least_ = {in_int(least_x), in_int(least_y)};
  most_ = {in_int(most_x), in_int(most_y)};
}

void CircleRing::PlaceAt(int centre_x, int centre_y, std::span<Point> points) const {
  if (Far(radius_) || Far(centre_x) || Far(centre_y)) {
    PointsOnCircle(centre_x, centre_y, radius_, first_angle_, points);
    return;
  }
  const std::size_t count = std::min(points.size(), offsets_.size());
  for (std::size_t i = 0; i < count; ++i)
    points[i] = {centre_x + offsets_[i].x, centre_y + offsets_[i].y};
  for (const std::size_t i : by_centre_) {
    if (i < count)
      points[i] = PointOnCircle(centre_x, centre_y, radius_, first_angle_ + static_cast<int>(i));
  }
}

}  // namespace kv
