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

  // The lock is the data folder's own, so it is the same lock before and
  // after sdf is made, and needs nothing written.
  const auto fresh = std::filesystem::path(KV_TEST_OUTPUT_DIR) / "platform" / "fresh-gmdat";
  std::filesystem::remove_all(fresh);
  std::filesystem::create_directories(fresh);
  SingleInstanceLock a, b;
  EXPECT_TRUE(a.Acquire(fresh));
  EXPECT_TRUE(a.held());
  std::filesystem::create_directories(fresh / "sdf");
  EXPECT_FALSE(b.Acquire(fresh));
  EXPECT_TRUE(std::filesystem::is_empty(fresh / "sdf"));

  // No folder to lock: the game runs, but holds no lock.
  SingleInstanceLock nowhere;
  EXPECT_TRUE(nowhere.Acquire(fresh / "missing"));
  EXPECT_FALSE(nowhere.held());
}

}  // namespace
}  // namespace kv
