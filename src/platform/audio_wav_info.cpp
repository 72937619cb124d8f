/*
 * Walks the chunks of a RIFF file and takes the format fields and the size of the sample data,
 * without decoding samples.
 */
#include "platform/audio_wav_info.h"

#include <algorithm>
#include <cstring>

namespace kv {
namespace {

// Builds the value from the last byte down: 0x10 0x27 gives 0x2710. The caller must make sure the
// bytes exist.
std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

bool IdIs(std::span<const std::uint8_t> bytes, std::size_t at, const char* id) {
  return std::memcmp(bytes.data() + at, id, 4) == 0;
}

}  // namespace

// Rounds up in 64 bits: 22051 bytes at 22050 per second give 1001 ms.
std::int64_t WavInfo::DurationMs() const {
  if (byte_rate == 0) return 0;
  return (static_cast<std::int64_t>(data_bytes) * 1000 + byte_rate - 1) / byte_rate;
}

WavInfo ReadWavInfo(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "WAVE"))
    throw WavFormatError("not a WAV file (no RIFF WAVE header)");
  WavInfo info;
  bool have_format = false;
  bool have_data = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t length = Little(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk may claim more than the file holds, so its length is cut to what is left.
    const std::size_t present = std::min<std::size_t>(length, bytes.size() - body);
    if (IdIs(bytes, at, "fmt ")) {
      if (present < 16) throw WavFormatError("WAV format chunk shorter than 16 bytes");
      info.channels = static_cast<int>(Little(bytes, body + 2, 2));
      info.sample_rate = static_cast<int>(Little(bytes, body + 4, 4));
      info.byte_rate = Little(bytes, body + 8, 4);
      info.bits_per_sample = static_cast<int>(Little(bytes, body + 14, 2));
      have_format = true;
    } else if (IdIs(bytes, at, "data")) {
      info.data_bytes = static_cast<std::uint32_t>(present);
      have_data = true;
    }
    // Each pass moves on by at least 8 bytes, so the loop ends even on empty chunks.
    at = body + present + (present & 1);  // chunks are padded to an even length
  }
  if (!have_format) throw WavFormatError("WAV file without a format chunk");
  if (!have_data) throw WavFormatError("WAV file without a data chunk");
  // The byte rate is checked too, as DurationMs divides by it.
  if (info.channels == 0 || info.sample_rate == 0 || info.byte_rate == 0)
    throw WavFormatError("WAV format with no channels or no sample rate");
  return info;
}

}  // namespace kv
