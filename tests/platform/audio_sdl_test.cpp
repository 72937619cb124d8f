/*
 * Runs the SDL audio backend on two of SDL's own drivers. The dummy driver serves to check the
 * state of voices and music calls, while the disk driver writes the mix to a file whose loudest
 * sample shows whether anything was heard. Both groups of tests share one fixture, and its Use
 * must be called before a backend is made, because SDL looks at the environment when it opens its
 * audio. Playback takes real time, so the tests poll with a time limit, and they skip when a
 * driver or a needed soundfont is absent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio_system.h"
#include "platform/audio_test_files.h"
#include "platform/sdl/audio_sdl_backend.h"
#include "util/temp_folder.h"

namespace kv {
namespace {

using namespace std::chrono_literals;
using testing::MakeTune;
using testing::MakeWav;

constexpr SoundVoice kVoice{SoundBank::kDedicated, 4};

// Waits (in real time: the device mixes in real time) until the condition
// holds, for at most a few seconds.
template <typename Condition>
bool Eventually(Condition condition) {
  // The steady clock keeps the limit right even if the system time is changed. The condition is
  // asked before any waiting, so one that already holds returns at once.
  const auto give_up = std::chrono::steady_clock::now() + 5s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Chooses SDL's audio driver for one test, whatever the environment says.
class AudioDriver : public ::testing::Test {
 protected:
  void Use(const char* driver) {
    // The final 1 overwrites a value that is already set, so the test's choice wins over the
    // user's.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }
  void TearDown() override {
    // A variable that was unset before is removed again, not set to an empty text, so later tests
    // find the environment as it was.
    if (saved_driver_) {
      setenv("SDL_AUDIODRIVER", saved_driver_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
    unsetenv("SDL_DISKAUDIOFILE");
  }

  // The loudest sample the disk driver has written from `from_byte` on: the
  // device mixes in floating point.
  float Peak(std::uintmax_t from_byte = 0) const {
    std::ifstream in(output_, std::ios::binary);
    // The offset must fall on a sample boundary, a multiple of the size of a float, or the bytes
    // of neighbouring samples would be mixed into wrong values.
    in.seekg(static_cast<std::streamoff>(from_byte));
    float peak = 0;
    float sample = 0;
    // An incomplete sample at the end makes the read fail and is ignored. A file that does not
    // exist yet gives a peak of 0.
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
      peak = std::max(peak, std::abs(sample));
    return peak;
  }
  std::uintmax_t Written() const {
    std::error_code error;
    // The form with an error code does not throw when the driver has not created the file yet;
    // that case counts as 0 bytes.
    const auto size = std::filesystem::file_size(output_, error);
    return error ? 0 : size;
  }

  // The folder must be declared before the path, because members are initialised in this order and
  // the path is built from the folder.
  testing::TempFolder folder_;
  std::filesystem::path output_ = folder_.path() / "out.raw";
  // Taken when the fixture is constructed, before Use changes the variable. The text is copied,
  // since a pointer from getenv may not survive a later setenv.
  std::optional<std::string> saved_driver_ =
      std::getenv("SDL_AUDIODRIVER") ? std::optional<std::string>(std::getenv("SDL_AUDIODRIVER"))
                                     : std::nullopt;
};

using SdlAudioBackendTest = AudioDriver;

TEST_F(SdlAudioBackendTest, VoicesStopKeepTheirPlaceAndEnd) {
  Use("dummy");
  SdlAudioBackend backend;
  if (!backend.device_open()) GTEST_SKIP() << "SDL has no dummy audio driver";

  backend.LoadVoice(kVoice, {"tone", MakeWav(0.3)});
  backend.SetVoiceVolume(kVoice, -600);
  backend.SetVoicePan(kVoice, 2000);
  // Loading a voice and setting its volume and pan must not start it.
  EXPECT_FALSE(backend.GetVoiceStatus(kVoice).playing);
  backend.PlayVoice(kVoice, true);
  EXPECT_TRUE(backend.GetVoiceStatus(kVoice).playing);
  EXPECT_TRUE(backend.GetVoiceStatus(kVoice).looping);

  backend.StopVoice(kVoice);
  EXPECT_FALSE(backend.GetVoiceStatus(kVoice).playing);
  backend.PlayVoice(kVoice, true);
  EXPECT_TRUE(backend.GetVoiceStatus(kVoice).playing);

  backend.StopVoice(kVoice);
  backend.RewindVoice(kVoice);
  // Played without looping, so the voice can come to an end by itself and the wait below can
  // succeed.
  backend.PlayVoice(kVoice, false);
  EXPECT_TRUE(backend.GetVoiceStatus(kVoice).playing);
  EXPECT_FALSE(backend.GetVoiceStatus(kVoice).looping);
  EXPECT_TRUE(Eventually([&] { return !backend.GetVoiceStatus(kVoice).playing; }))
      << "a sound played once ends";
}

TEST_F(SdlAudioBackendTest, MusicCallsAreSafeWithOrWithoutASynthesizer) {
  Use("dummy");
  const std::string missing = (folder_.path() / "none.sf2").string();
  // The second path names a file that does not exist, so the same calls run once with the default
  // soundfont and once without any. They cover pausing, going on, starting at an offset and
  // starting again while already playing.
  for (const std::string& soundfont : {SdlAudioOptions{}.soundfont, missing}) {
    SCOPED_TRACE(soundfont);
    SdlAudioBackend backend({.soundfont = soundfont});
    backend.SetMusicVolume(-480);
    backend.LoadMusic({"gmdat\\thm\\2.dat", MakeTune(2)});
    backend.PlayMusic({});
    backend.PauseMusic();
    backend.PlayMusic({.offset_ms = 0, .continues_pause = true});
    backend.PlayMusic({.offset_ms = 1500});
    backend.PlayMusic({});  // from the start again
    backend.PlayMusic({});
    backend.StopMusic();
    // Music needs both an open device and an existing soundfont; either one missing must be
    // reported as no music.
    EXPECT_EQ(backend.music_available(),
              backend.device_open() && std::filesystem::exists(soundfont));
  }
}

// The headed check: SDL's disk audio driver writes what would have been heard
// to a file, which must hold sound. Real time, about a second each.
using DiskAudio = AudioDriver;

TEST_F(DiskAudio, ASoundEffectIsHeard) {
  Use("disk");
  AudioSystem audio(std::make_unique<SdlAudioBackend>());
  // The audio system owns the backend. The cast is valid because the line above created it as
  // exactly this type, and the reference must not outlive the audio system.
  auto& backend = static_cast<SdlAudioBackend&>(audio.backend());
  if (!backend.device_open()) GTEST_SKIP() << "SDL has no disk audio driver";
  audio.PlaySound(AudioFile{"gmdat\\sfx\\msc\\splut.dat", MakeWav(0.3)});
  EXPECT_TRUE(Eventually([&] { return !audio.IsSoundPlaying(1, false); }));
  std::this_thread::sleep_for(100ms);  // the last buffers reach the file
  EXPECT_GT(Peak(), 0.1F) << "the tone is written at about a third of full scale, halved";
}

TEST_F(DiskAudio, AMidiTrackIsHeardAtTheDefaultVolume) {
  if (!std::filesystem::exists(SdlAudioOptions{}.soundfont))
    GTEST_SKIP() << "no soundfont installed";
  Use("disk");
  AudioSystem audio(std::make_unique<SdlAudioBackend>());
  auto& backend = static_cast<SdlAudioBackend&>(audio.backend());
  if (!backend.device_open()) GTEST_SKIP() << "SDL has no disk audio driver";
  audio.SetMusicVolume(60);
  // The track must play only once: a repeating one would never stop, and the wait below would run
  // into its limit.
  audio.PlayMusic(AudioFile{"gmdat\\thm\\2.dat", MakeTune(1, 80)}, MusicRepeat::kOnce);
  EXPECT_TRUE(backend.music_available());
  EXPECT_TRUE(Eventually([&] { return !audio.IsMusicPlaying(); }));
  audio.StopMusic();
  std::this_thread::sleep_for(100ms);
  EXPECT_GT(Peak(), 0.03F) << "one note of a square lead at the default volume";
}

// The soundfont is read once, as the device opens: a track loaded after it
// has gone from the disk still sounds, as does one started inside itself.
TEST_F(DiskAudio, EveryTrackPlaysOnTheSoundfontReadWhenTheDeviceOpened) {
  const std::filesystem::path installed = SdlAudioOptions{}.soundfont;
  if (!std::filesystem::exists(installed)) GTEST_SKIP() << "no soundfont installed";
  // The test works on a copy because it deletes the soundfont later, and the installed one must
  // stay.
  const auto copy = folder_.path() / "font.sf2";
  std::filesystem::copy_file(installed, copy);
  Use("disk");
  SdlAudioBackend backend({.soundfont = copy.string()});
  if (!backend.device_open()) GTEST_SKIP() << "SDL has no disk audio driver";
  ASSERT_TRUE(backend.music_available()) << "the synthesizer is made, its soundfont read";
  // The copy goes before the first track is loaded, so a backend that opened the file again for
  // each track would stay silent below.
  std::filesystem::remove(copy);
  backend.SetMusicVolume(0);

  struct Start {
    int program;
    std::int64_t offset_ms;
  };
  for (const Start start : {Start{0, 0}, Start{80, 0}, Start{40, 1000}}) {
    SCOPED_TRACE(start.program);
    backend.LoadMusic({"gmdat\\thm\\2.dat", MakeTune(3, start.program)});
    // The output file keeps growing through all three starts. Measuring from its present length
    // keeps what an earlier track already wrote from counting for this one.
    const std::uintmax_t before = Written();
    backend.PlayMusic({.offset_ms = start.offset_ms});
    EXPECT_TRUE(backend.music_available());
    // Each poll reads the file again from that point, so the wait ends as soon as a loud enough
    // sample is written and need not last for the whole track.
    EXPECT_TRUE(Eventually([&] { return Peak(before) > 0.03F; })) << "the track is heard";
    backend.StopMusic();
  }
}

}  // namespace
}  // namespace kv
