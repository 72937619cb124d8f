#include "platform/audio_final_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace kv {
namespace {

// Quiet samples pass untouched; loud ones, however loud, stay under full
// scale, keep their sign and order, and the curve has no step at the knee.
TEST(SoftLimit, PassesQuietSamplesAndNeverReachesFullScale) {
  for (float x : {0.0f, 0.1f, -0.5f, kLimiterKnee, -kLimiterKnee}) EXPECT_EQ(SoftLimit(x), x);
  float previous = 0;
  for (float x = 0; x < 50; x += 0.01f) {
    const float y = SoftLimit(x);
    ASSERT_LT(y, 1.0f) << x;
    ASSERT_GE(y, previous) << x;
    ASSERT_LT(y - previous, 0.011f) << "no jump at " << x;
    EXPECT_EQ(SoftLimit(-x), -y);
    previous = y;
  }
  EXPECT_LT(SoftLimit(std::numeric_limits<float>::infinity()), 1.0f);
  EXPECT_EQ(SoftLimit(std::nanf("")), 0.0f);
  // Two full-scale effects at once come out loud but unclipped.
  std::vector<float> mix = {1.9f, -1.9f, 0.3f};
  SoftLimit(mix.data(), mix.size());
  EXPECT_GT(mix[0], 0.95f);
  EXPECT_LT(mix[0], 1.0f);
  EXPECT_EQ(mix[1], -mix[0]);
  EXPECT_EQ(mix[2], 0.3f);
}

}  // namespace
}  // namespace kv
