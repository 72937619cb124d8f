#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

namespace kv {

// What the game needs to know of a WAV sound effect without decoding it.
struct WavInfo {
  int channels = 0;
  int sample_rate = 0;
  int bits_per_sample = 0;
  std::uint32_t byte_rate = 0;
  std::uint32_t data_bytes = 0;  // the sample data present, even when the header claims more

  std::int64_t DurationMs() const;
};

class WavFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the RIFF WAVE header; throws WavFormatError when the bytes are not a
// WAV file with a format and a data chunk.
WavInfo ReadWavInfo(std::span<const std::uint8_t> bytes);

}  // namespace kv
