#include "games/card_state_set.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kv {
namespace {

// Keys seen stay seen through every growth of the table, including the key
// 0 the table uses for its empty places and keys that share a home slot;
// emptying forgets them all.
TEST(CardStateSet, RemembersEveryKeyThroughGrowthUntilEmptied) {
  CardStateSet set(4);
  const std::uint64_t special[] = {0, 1, 4, 8, 16, 0x9e3779b97f4a7c15ull, ~0ull};
  for (const std::uint64_t key : special) EXPECT_TRUE(set.Insert(key)) << key;
  for (std::uint64_t i = 0; i < 1000; ++i) EXPECT_TRUE(set.Insert(i * 0x100000001b3ull + 77)) << i;
  for (const std::uint64_t key : special) EXPECT_FALSE(set.Insert(key)) << key;
  for (std::uint64_t i = 0; i < 1000; ++i) EXPECT_FALSE(set.Insert(i * 0x100000001b3ull + 77)) << i;
  EXPECT_EQ(set.Size(), 1000u + std::size(special));
  set.Clear();
  EXPECT_EQ(set.Size(), 0u);
  for (const std::uint64_t key : special) EXPECT_TRUE(set.Insert(key)) << key;
}

}  // namespace
}  // namespace kv
