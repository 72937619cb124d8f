#include "platform/sdl/midi_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio_test_files.h"
#include "platform/sdl/audio_sdl_backend.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using testing::MakeTune;

constexpr int kRate = 22050;

struct Level {
  float peak = 0;
  float rms = 0;
};

Level LevelOf(const std::vector<float>& samples) {
  Level level;
  double sum = 0;
  for (const float s : samples) {
    level.peak = std::max(level.peak, std::abs(s));
    sum += static_cast<double>(s) * s;
  }
  if (!samples.empty()) level.rms = static_cast<float>(std::sqrt(sum / samples.size()));
  return level;
}

// Renders as the sound device asks, a buffer of 512 frames at a time.
std::vector<float> Render(MidiSynth& synth, double seconds, int channels = 2) {
  constexpr int kChunk = 512;
  const int frames = static_cast<int>(seconds * kRate) / kChunk * kChunk;
  std::vector<float> out(static_cast<std::size_t>(frames) * channels);
  for (int done = 0; done < frames; done += kChunk)
    synth.Render(out.data() + static_cast<std::ptrdiff_t>(done) * channels, kChunk, channels);
  return out;
}

class MidiSynthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(soundfont_)) GTEST_SKIP() << "no soundfont installed";
  }
  std::string soundfont_ = SdlAudioOptions{}.soundfont;
};

// Every track plays on the synthesizer made at the start: the soundfont may
// be gone from the disk by the second track and the third.
TEST_F(MidiSynthTest, TracksPlayOnTheSoundfontReadWhenTheSynthesizerWasMade) {
  testing::TempFolder folder;
  const auto copy = folder.path() / "font.sf2";
  std::filesystem::copy_file(soundfont_, copy);
  MidiSynth synth({.soundfont = copy.string(), .sample_rate = kRate});
  ASSERT_TRUE(synth.ready());
  std::filesystem::remove(copy);

  struct Track {
    int program;
    int note;
    bool repeat_forever;
  };
  for (const Track& track : {Track{0, 60, false}, Track{80, 72, true}, Track{40, 55, false}}) {
    SCOPED_TRACE(track.program);
    ASSERT_TRUE(synth.Start(MakeTune(1, track.program, track.note), track.repeat_forever));
    const Level level = LevelOf(Render(synth, 0.4));
    EXPECT_GT(level.rms, 0.005F) << "the track is heard";
    EXPECT_LT(level.peak, 1.0F) << "and not clipped";
  }
}

TEST_F(MidiSynthTest, PauseHoldsTheTrackAndStopEndsIt) {
  MidiSynth synth({.soundfont = soundfont_, .sample_rate = kRate});
  synth.SetGain(0.84F);  // the game's default volume
  ASSERT_TRUE(synth.Start(MakeTune(2), false));
  EXPECT_GT(LevelOf(Render(synth, 0.2)).peak, 0.01F);

  synth.SetPaused(true);
  EXPECT_EQ(LevelOf(Render(synth, 0.5)).peak, 0.0F) << "a paused track is silent";
  synth.SetPaused(false);
  EXPECT_GT(LevelOf(Render(synth, 0.2)).peak, 0.01F) << "and sounds again once resumed";

  synth.Stop();
  EXPECT_FALSE(synth.has_track());
  EXPECT_EQ(LevelOf(Render(synth, 0.2)).peak, 0.0F) << "a stopped track is cut at once";
  synth.SetPaused(true);
  EXPECT_FALSE(synth.paused()) << "nothing to pause";
}

// A one-second tune with its note in the first half: played once, it is
// over long before the fourth second; repeated, its note sounds again there.
TEST_F(MidiSynthTest, ATrackRepeatsOnlyWhenAskedTo) {
  for (const bool repeat_forever : {false, true}) {
    SCOPED_TRACE(repeat_forever);
    MidiSynth synth({.soundfont = soundfont_, .sample_rate = kRate});
    ASSERT_TRUE(synth.Start(MakeTune(1), repeat_forever));
    Render(synth, 3.05);
    const Level fourth_second = LevelOf(Render(synth, 0.3));
    if (repeat_forever) {
      EXPECT_GT(fourth_second.peak, 0.01F);
    } else {
      EXPECT_LT(fourth_second.peak, 0.001F);
    }
  }
}

// A device may give the mixer one channel or several: the music fills the
// first two (or the one), and leaves the others silent.
TEST_F(MidiSynthTest, MusicFillsTheFirstTwoChannelsOfAnyLayout) {
  for (const int channels : {1, 2, 6}) {
    SCOPED_TRACE(channels);
    MidiSynth synth({.soundfont = soundfont_, .sample_rate = kRate});
    ASSERT_TRUE(synth.Start(MakeTune(1), false));
    const std::vector<float> out = Render(synth, 0.3, channels);
    for (int c = 0; c < channels; ++c) {
      std::vector<float> one;
      for (std::size_t i = static_cast<std::size_t>(c); i < out.size(); i += channels)
        one.push_back(out[i]);
      if (c < 2) {
        EXPECT_GT(LevelOf(one).peak, 0.01F) << "channel " << c;
      } else {
        EXPECT_EQ(LevelOf(one).peak, 0.0F) << "channel " << c;
      }
    }
  }
}

TEST(MidiSynthWithoutSoundfont, StaysSilentAndRefusesTracks) {
  testing::TempFolder folder;
  MidiSynth synth({.soundfont = (folder.path() / "none.sf2").string(), .sample_rate = kRate});
  EXPECT_FALSE(synth.ready());
  EXPECT_FALSE(synth.Start(MakeTune(1), false));
  synth.SetGain(1.0F);
  synth.SetPaused(true);
  synth.Stop();
  std::vector<float> out(1024, 1.0F);
  synth.Render(out.data(), 512, 2);
  EXPECT_EQ(LevelOf(out).peak, 0.0F);
}

}  // namespace
}  // namespace kv
