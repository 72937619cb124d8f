#include "util/mersenne_twister.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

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

// Values drawn a block at a time are those drawn one by one, and leave the
// generator where one by one would: blocks short and long, across refills,
// from a fresh state and from part way through one.
TEST(MersenneTwister, ABlockOfValuesAsOneByOne) {
  for (const std::size_t skipped : {0u, 1u, 623u, 624u, 1000u}) {
    SCOPED_TRACE(skipped);
    MersenneTwister blocks(2026), single(2026);
    for (std::size_t n = 0; n < skipped; ++n) ASSERT_EQ(blocks(), single());
    for (const std::size_t length : {0u, 1u, 3u, 4u, 7u, 256u, 624u, 625u, 2000u}) {
      std::vector<std::uint32_t> values(length);
      blocks.Generate(values);
      for (std::size_t n = 0; n < length; ++n) ASSERT_EQ(values[n], single()) << length << " " << n;
    }
    for (int n = 0; n < 700; ++n) ASSERT_EQ(blocks(), single()) << n;
  }
}

}  // namespace
}  // namespace kv
