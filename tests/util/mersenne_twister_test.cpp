#include "util/mersenne_twister.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace kv {
namespace {

// The dice's runs are repeatable from a seed only while the generator gives
// the standard's sequence: several refills of the state, from seeds that
// reach both ends of the seeding.
TEST(MersenneTwister, GivesTheStandardSequence) {
  for (const std::uint32_t seed : {0u, 1u, 7u, 2026u, 5489u, 0x80000000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(seed);
    MersenneTwister ours(seed);
    std::mt19937 standard(seed);
    for (int n = 0; n < 3000; ++n) ASSERT_EQ(ours(), standard()) << n;
    ours.Seed(seed + 1);  // seeding again starts over
    standard.seed(seed + 1);
    for (int n = 0; n < 700; ++n) ASSERT_EQ(ours(), standard()) << n;
  }
  MersenneTwister unseeded;
  std::mt19937 standard_unseeded;
  for (int n = 0; n < 700; ++n) ASSERT_EQ(unseeded(), standard_unseeded()) << n;
}

}  // namespace
}  // namespace kv
