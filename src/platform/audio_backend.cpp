/*
 * Implements the audio interface without output: sound and music calls do nothing, while the clock
 * still runs so that music timing can go on.
 */
#include "platform/audio_backend.h"

#include <chrono>

namespace kv {
namespace {

class SilentAudioBackend final : public AudioBackend {
 public:
  void LoadVoice(SoundVoice, const AudioFile&) override {}
  void SetVoiceVolume(SoundVoice, int) override {}
  void SetVoicePan(SoundVoice, int) override {}
  void PlayVoice(SoundVoice, bool) override {}
  void StopVoice(SoundVoice) override {}
  void RewindVoice(SoundVoice) override {}
  // The default status is not playing, so a caller that polls a voice finds it finished at once.
  VoiceStatus GetVoiceStatus(SoundVoice) override { return {}; }
  void LoadMusic(const AudioFile&) override {}
  void PlayMusic(const MusicStart&) override {}
  void PauseMusic() override {}
  void StopMusic() override {}
  void SetMusicVolume(int) override {}
  std::int64_t NowMs() override {
    using namespace std::chrono;
    // Steady time never runs backwards; only differences between readings have meaning.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudioBackend() {
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace kv
