#pragma once

#include <memory>
#include <string>

#include "platform/audio_backend.h"

namespace kv {

struct SdlAudioOptions {
  // General MIDI instruments for the music; Debian's SDL2_mixer plays MIDI
  // through FluidSynth only, which needs a soundfont named to it.
  std::string soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  int frequency = 44100;
  int chunk_size = 1024;
};

// Sound and music through SDL2_mixer: 41 mixer channels for the voices, and
// MIDI music through its synthesizer. Without an audio device, a synthesizer
// or the soundfont the backend stays silent where it must, never failing.
class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(const SdlAudioOptions& options = {});
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool device_open() const;
  // False once the synthesizer has refused a track (no soundfont, no synth).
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
