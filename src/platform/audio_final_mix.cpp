#include "platform/audio_final_mix.h"

#include <cmath>

namespace kv {

float SoftLimit(float sample) {
  if (std::isnan(sample)) return 0.0f;
  const float size = std::fabs(sample);
  if (size <= kLimiterKnee) return sample;
  // tanh leaves the knee at slope 1 and approaches full scale from below.
  constexpr float kRoom = 1.0f - kLimiterKnee;
  const float bent = kLimiterKnee + kRoom * std::tanh((size - kLimiterKnee) / kRoom);
  const float below_full = std::nextafter(1.0f, 0.0f);
  const float limited = bent < below_full ? bent : below_full;
  return sample < 0 ? -limited : limited;
}

void SoftLimit(float* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) samples[i] = SoftLimit(samples[i]);
}

}  // namespace kv
