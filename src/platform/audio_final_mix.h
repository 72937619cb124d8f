#pragma once

#include <cstddef>

namespace kv {

// Where the final mix starts to bend: below it samples pass unchanged.
inline constexpr float kLimiterKnee = 0.8f;

// A soft limiter on the final mix (float samples, full scale 1.0): samples
// under the knee pass as they are; louder ones bend smoothly towards full
// scale and never reach it, so that effects sounding together never clip.
float SoftLimit(float sample);
void SoftLimit(float* samples, std::size_t count);

}  // namespace kv
