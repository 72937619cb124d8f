#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio_backend.h"

namespace kv {

enum class AudioCall {
  kPlaySound,    // a voice starts (from its start or where it was stopped)
  kStopSound,    // a voice stops, keeping its place
  kRewindSound,  // a voice goes back to its start
  kLoadMusic,
  kPlayMusic,
  kPauseMusic,
  kStopMusic,
  kMusicVolume,
};

// One call the game made, with what the voice or track held at that moment.
struct AudioRecord {
  AudioCall call = AudioCall::kPlaySound;
  std::int64_t at_ms = 0;
  std::string path;   // the game's path of the sound or track
  SoundVoice voice;   // sound calls
  bool loop = false;  // sound: looping; music: the player repeats the track itself
  int volume = 0;     // hundredths of a decibel: the voice's volume, or the music volume
  int pan = 0;
  std::int64_t offset_ms = 0;  // music: where in the track it starts
  bool continues_pause = false;
};

// The headless backend: plays nothing, records every call, and times sounds
// and music by the clock it is given (the headless platform's virtual clock).
// A voice plays for the length its WAV header gives, or for ever when looping.
class RecordingAudioBackend final : public AudioBackend {
 public:
  // Without a clock the backend keeps its own, moved by AdvanceMs.
  explicit RecordingAudioBackend(std::function<std::int64_t()> clock = {});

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
  void AdvanceMs(std::int64_t ms) { own_clock_ms_ += ms; }

  const std::vector<AudioRecord>& records() const { return records_; }
  std::vector<AudioRecord> Records(AudioCall call) const;
  void ClearRecords() { records_.clear(); }
  int music_volume() const { return music_volume_; }

 private:
  struct Voice {
    std::string path;
    std::int64_t length_ms = 0;
    std::int64_t position_ms = 0;  // while stopped
    std::int64_t started_at_ms = 0;
    bool playing = false;
    bool loop = false;
    int volume = 0;
    int pan = 0;
  };
  Voice& At(SoundVoice voice) { return voices_[voice.Index()]; }
  bool StillSounding(const Voice& v);
  AudioRecord VoiceRecord(AudioCall call, SoundVoice voice, const Voice& v);

  std::function<std::int64_t()> clock_;
  std::int64_t own_clock_ms_ = 0;
  std::array<Voice, kSoundVoices> voices_;
  std::string music_path_;
  int music_volume_ = 0;
  std::vector<AudioRecord> records_;
};

}  // namespace kv
