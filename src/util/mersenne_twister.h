#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kv {

// The 32-bit Mersenne Twister (MT19937): for a seed, the very sequence of
// std::mt19937. Its state is refilled four words at a time, whatever the
// compiler's settings: the overlays of one sprite draw well over a thousand
// values a frame, and the standard library's refill was a fifth of that.
class MersenneTwister {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  MersenneTwister() { Seed(kDefaultSeed); }
  explicit MersenneTwister(std::uint32_t seed) { Seed(seed); }

  void Seed(std::uint32_t seed);

  std::uint32_t operator()() {
    if (next_ >= kWords) Refill();
    return Tempered(state_[next_++]);
  }

  // The next values, in order, as calling it once for each would give them
  // and leave it; a block of words at a time between refills.
  void Generate(std::span<std::uint32_t> values);

 private:
  // The output of a state word; written for one word or a block alike.
  template <typename Word>
  static Word Tempered(Word y) {
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
  }

  static constexpr int kWords = 624;
  static constexpr int kShift = 397;

  void Refill();

  std::array<std::uint32_t, kWords> state_{};
  int next_ = kWords;
};

}  // namespace kv
