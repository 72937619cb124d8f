#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kv {
namespace {

TEST(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
  const auto data = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "platform" / "lock-gmdat";
  std::filesystem::create_directories(data / "sdf");

  auto first = std::make_unique<SingleInstanceLock>();
  ASSERT_TRUE(first->Acquire(data));
  SingleInstanceLock second;
  EXPECT_FALSE(second.Acquire(data));
  EXPECT_FALSE(second.held());

  first.reset();
  EXPECT_TRUE(second.Acquire(data));

  // A data folder whose sdf cannot hold the lock falls back to another place.
  const auto read_only = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "platform" / "no-sdf-gmdat";
  std::filesystem::create_directories(read_only);
  SingleInstanceLock a, b;
  EXPECT_TRUE(a.Acquire(read_only));
  EXPECT_FALSE(b.Acquire(read_only));
}

}  // namespace
}  // namespace kv
