#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kv::datagen {

// A mono 16-bit PCM WAV file of the samples (-1..1, clipped).
std::vector<std::uint8_t> WriteWavFile(std::span<const float> samples, int sample_rate);

}  // namespace kv::datagen
