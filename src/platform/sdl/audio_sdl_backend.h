#pragma once

#include <memory>
#include <string>

#include "platform/audio_backend.h"

namespace kv {

struct SdlAudioOptions {
  // General MIDI instruments for the music, read once when the device opens.
  std::string soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  // Every sound effect of the game is recorded at 22050 Hz, so mixing at
  // that rate loses nothing of them, and it halves what the synthesizer
  // spends on the music (about 3.7 to 1.9 % of a core in the menus), which
  // is most of what an idle screen costs.
  int frequency = 22050;
  int chunk_size = 512;  // about 23 ms, as 1024 frames were at 44100 Hz
};

// Sound and music through SDL2_mixer: 41 mixer channels for the voices, and
// MIDI music from one FluidSynth synthesizer for the run (MidiSynth) played
// as the mixer's music. Without an audio device, a synthesizer or the
// soundfont the backend stays silent where it must, never failing.
class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(const SdlAudioOptions& options = {});
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool device_open() const;
  // False without a synthesizer (no soundfont, a device that mixes in
  // integers), and once it has refused a track until the next is loaded.
  bool music_available() const;

  void LoadVoice(SoundVoice voice, const AudioFile& file) override;
  void SetVoiceVolume(SoundVoice voice, int millibels) override;
  void SetVoicePan(SoundVoice voice, int pan) override;
  void PlayVoice(SoundVoice voice, bool loop) override;
  void StopVoice(SoundVoice voice) override;
  void RewindVoice(SoundVoice voice) override;
  VoiceStatus GetVoiceStatus(SoundVoice voice) override;

  void LoadMusic(const AudioFile& file) override;
  void PlayMusic(const MusicStart& start) override;
  void PauseMusic() override;
  void StopMusic() override;
  void SetMusicVolume(int millibels) override;

  std::int64_t NowMs() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kv
