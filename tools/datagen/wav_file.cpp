#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kv::datagen {

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Byte by byte, as the numbers: GCC 12 at -O3 reads a range inserted after
// the first tag as written past the reserved room (a false
// -Wstringop-overflow).
void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) {
  for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::uint8_t> WriteWavFile(std::span<const float> samples, int sample_rate) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  PutTag(out, "RIFF");
  PutLittleEndian(out, 36 + data_bytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLittleEndian(out, 16, 4);  // size of the format block
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, 1, 2);   // mono
  PutLittleEndian(out, static_cast<std::uint32_t>(sample_rate), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(sample_rate) * 2, 4);  // bytes per second
  PutLittleEndian(out, 2, 2);                                            // bytes per frame
  PutLittleEndian(out, 16, 2);                                           // bits per sample
  PutTag(out, "data");
  PutLittleEndian(out, data_bytes, 4);
  for (float sample : samples) {
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
    PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
  }
  return out;
}

}  // namespace kv::datagen
