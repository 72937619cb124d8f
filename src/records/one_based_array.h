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

  constexpr T& operator[](std::size_t index) {
    if (index < 1 || index > N) ThrowOutOfRange(index);
    return items[index - 1];
  }
  constexpr const T& operator[](std::size_t index) const {
    if (index < 1 || index > N) ThrowOutOfRange(index);
    return items[index - 1];
  }

  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }

  void Fill(const T& value) { items.fill(value); }

  friend bool operator==(const OneBased&, const OneBased&) = default;

 private:
  [[noreturn]] static void ThrowOutOfRange(std::size_t index) {
    throw GameError(Failure::OutOfRange, "index " + std::to_string(static_cast<long long>(index)) +
                                             " outside 1 to " + std::to_string(N));
  }
};

}  // namespace kv
