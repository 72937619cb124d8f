#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "util/game_error.h"

namespace kv {

// A fixed array indexed from 1 to N, as every table of the game's records is
// numbered (body-part types 1 to 60, skills 1 to 61, move slots 1 to 5).
// Indexing outside 1..N throws GameError(OutOfRange) instead of reaching
// into a neighbouring field. Iteration runs over the N elements in order.
template <typename T, std::size_t N>
struct OneBased {
  std::array<T, N> items{};

  static constexpr std::size_t size() { return N; }

  // A signed index, so that an int indexes it without a cast and a negative
  // one is out of range as it stands.
  constexpr T& operator[](std::ptrdiff_t index) { return items[Checked(index)]; }
  constexpr const T& operator[](std::ptrdiff_t index) const { return items[Checked(index)]; }

  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }

  void Fill(const T& value) { items.fill(value); }

  friend bool operator==(const OneBased&, const OneBased&) = default;

 private:
  static constexpr std::size_t Checked(std::ptrdiff_t index) {
    if (index < 1 || index > static_cast<std::ptrdiff_t>(N)) ThrowOutOfRange(index);
    return static_cast<std::size_t>(index - 1);
  }

  [[noreturn]] static void ThrowOutOfRange(std::ptrdiff_t index) {
    throw GameError(Failure::OutOfRange, "index " + std::to_string(static_cast<long long>(index)) +
                                             " outside 1 to " + std::to_string(N));
  }
};

}  // namespace kv
