#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// Small sound and music files made by the tests themselves.
namespace kv::testing {

using Bytes = std::vector<std::uint8_t>;

inline void PutLittle(Bytes& out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void PutBig(Bytes& out, std::uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A 16-bit mono WAV of a sine tone.
inline Bytes MakeWav(double seconds, double frequency = 440.0, int sample_rate = 22050) {
  const auto samples = static_cast<std::uint32_t>(seconds * sample_rate);
  Bytes out = {'R', 'I', 'F', 'F'};
  PutLittle(out, 36 + samples * 2, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, 1, 2);  // mono
  PutLittle(out, static_cast<std::uint32_t>(sample_rate), 4);
  PutLittle(out, static_cast<std::uint32_t>(sample_rate) * 2, 4);
  PutLittle(out, 2, 2);
  PutLittle(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLittle(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double value = 12000.0 * std::sin(2.0 * 3.14159265358979 * frequency * i / sample_rate);
    PutLittle(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
  }
  return out;
}

// A standard MIDI file from hand-written track bodies (events without the
// chunk header), so that tests control every byte, running status included.
inline Bytes MakeSmf(int format, std::uint16_t division, const std::vector<Bytes>& tracks) {
  Bytes out = {'M', 'T', 'h', 'd'};
  PutBig(out, 6, 4);
  PutBig(out, static_cast<std::uint32_t>(format), 2);
  PutBig(out, static_cast<std::uint32_t>(tracks.size()), 2);
  PutBig(out, division, 2);
  for (const Bytes& body : tracks) {
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    PutBig(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
  }
  return out;
}

// A tune of `seconds` whole seconds at the default tempo (480 ticks a beat,
// 120 beats a minute: 960 ticks a second), a half-second note at the start of
// each second.
inline Bytes MakeTune(int seconds, int program = 0, int note = 60) {
  const auto key = static_cast<std::uint8_t>(note);
  // 480 ticks are 0x83 0x60 as a variable-length number. Whole runs of bytes
  // appended from named vectors: GCC 12 at -O3 misjudges the room a brace
  // list inserted into a vector needs (a false -Wstringop-overflow).
  const Bytes first_second = {0x00, 0x90, key, 100, 0x83, 0x60, 0x80, key, 0};
  const Bytes later_second = {0x83, 0x60, 0x90, key, 100, 0x83, 0x60, 0x80, key, 0};
  const Bytes end_of_track = {0x83, 0x60, 0xFF, 0x2F, 0x00};
  Bytes body = {0x00, 0xC0, static_cast<std::uint8_t>(program)};
  for (int s = 0; s < seconds; ++s) {
    const Bytes& events = s == 0 ? first_second : later_second;
    body.insert(body.end(), events.begin(), events.end());
  }
  body.insert(body.end(), end_of_track.begin(), end_of_track.end());
  return MakeSmf(0, 480, {body});
}

inline std::string AsText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace kv::testing
