// The move sounds the match screen plays: every name of the closed set a
// resolved action can carry has its WAV file in the data set, found
// whatever the letter case the engine wrote it in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/data_folder_fixture.h"
#include "platform/audio_wav_info.h"
#include "testing/animation_names.h"

namespace kv::testing {
namespace {

std::string MovePath(const std::string& name) {
  return "gmdat\\sfx\\mov\\" + name + ".dat";
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

// The root mean square of the samples: how loud the sound is over its length.
double Energy(const std::vector<std::uint8_t>& bytes) {
  double sum = 0;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    const double v = static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8));
    sum += v * v;
  }
  return std::sqrt(sum);
}

TEST(MoveSounds, EverySoundOfTheClosedSetIsAShortDistinctWav) {
  // Keyed by the sound's bytes as text: GCC 12 at -O3 reads the comparison
  // of two byte vectors as a read past any object (a false
  // -Wstringop-overread).
  std::map<std::string, std::string> seen;
  for (const std::string& name : MoveSoundNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(BuiltData().Exists(MovePath(name)));
    ASSERT_TRUE(BuiltData().Exists(MovePath(Upper(name))));  // "Thunder", "Bite"
    const std::vector<std::uint8_t> bytes = DataBytes(MovePath(name));
    const WavInfo info = ReadWavInfo(bytes);
    EXPECT_GE(info.DurationMs(), 20);
    EXPECT_LE(info.DurationMs(), 1500);
    const std::string sound(bytes.begin(), bytes.end());
    EXPECT_TRUE(seen.emplace(sound, name).second) << "the same as " << seen[sound];
  }
}

TEST(MoveSounds, TheNumberedSoundsRiseInIntensity) {
  for (const std::string family : {"hit", "gnash", "whip", "snip"}) {
    double previous = 0;
    for (int n = 1; n <= 4; ++n) {
      const double energy = Energy(DataBytes(MovePath(family + std::to_string(n))));
      EXPECT_GT(energy, previous) << family << n;
      previous = energy;
    }
  }
}

}  // namespace
}  // namespace kv::testing
