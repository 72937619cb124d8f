#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <vector>

namespace kv {

// A bound of -13 means "no bound", the game-wide value for optional
// coordinates and limits. A value can therefore never be clamped to -13.
inline constexpr int kNoBound = -13;

// Raises the value to the minimum, then lowers it to the maximum, skipping a
// bound that is kNoBound; when minimum > maximum the maximum wins. The result
// has the common type of the arguments (int for ints, double when any is).
template <typename V, typename Lo, typename Hi>
constexpr std::common_type_t<V, Lo, Hi> Clamp(V value, Lo minimum, Hi maximum) {
  static_assert(std::is_signed_v<V> && std::is_signed_v<Lo> && std::is_signed_v<Hi>,
                "Clamp takes signed numbers: -13 must be representable");
  using T = std::common_type_t<V, Lo, Hi>;
  T result = static_cast<T>(value);
  if (minimum != kNoBound && result < static_cast<T>(minimum)) result = static_cast<T>(minimum);
  if (maximum != kNoBound && result > static_cast<T>(maximum)) result = static_cast<T>(maximum);
  return result;
}

// The value rounded up to a multiple of step (for a positive step the
// smallest multiple not below it, also for negative values). A step of 0
// throws GameError(DivisionByZero).
double RoundUpTo(double value, int step);

constexpr double Pi() {
  return 3.141592653589793238462643383279502884;
}

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The point at the given distance from the centre; angle 0 is straight up and
// angles run clockwise in screen coordinates (y down). Halves round to even.
Point PointOnCircle(int centre_x, int centre_y, int radius, int angle_degrees);
// PointOnCircle for the whole angles first_angle, first_angle + 1, ... (one
// for each of the points), worked out together: a ring of points.
void PointsOnCircle(int centre_x, int centre_y, int radius, int first_angle,
                    std::span<Point> points);

// A ring of PointsOnCircle worked out once around (0, 0), to be placed around
// any centre for an addition a point: a ring drawn again and again at one
// radius. A coordinate within a hair of a half rounds by its centre (halves
// go to even), so the few such points are worked out again at each centre.
class CircleRing {
 public:
  CircleRing(int radius, int first_angle, std::size_t count);

  int radius() const { return radius_; }
  std::size_t size() const { return offsets_.size(); }
  // PointsOnCircle(centre_x, centre_y, radius(), first_angle, points) for
  // points of the ring's size.
  void PlaceAt(int centre_x, int centre_y, std::span<Point> points) const;
  // The corners of a block holding the ring's points around (0, 0) and,
  // shifted, around any centre (a point near a half counts a pixel further
  // each way, as its centre may round it either way).
  Point least() const { return least_; }
  Point most() const { return most_; }

 private:
  int radius_ = 0;
  int first_angle_ = 0;
  Point least_{}, most_{};
  std::vector<Point> offsets_;
  std::vector<std::size_t> by_centre_;  // the points worked out at each centre
};

}  // namespace kv
