#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

// The two channel banks of the sound effects: 28 channels shared round robin
// by fire-and-forget effects, and 13 addressed by number for sounds that must
// be found again (an arena's looping ambience, a growl).
enum class SoundBank { kNormal, kDedicated };

constexpr int kNormalSoundChannels = 28;
constexpr int kDedicatedSoundChannels = 13;
constexpr int kSoundVoices = kNormalSoundChannels + kDedicatedSoundChannels;

// One of the 41 voices; channels count from 1 within their bank.
struct SoundVoice {
  SoundBank bank = SoundBank::kNormal;
  int channel = 1;

  // 0 to 40: the normal bank first.
  int Index() const {
    return bank == SoundBank::kNormal ? channel - 1 : kNormalSoundChannels + channel - 1;
  }
  bool operator==(const SoundVoice&) const = default;
};

// A sound or music file as read from the data folder. `name` is the game's
// own path ("gmdat\sfx\mnu\move.dat"), kept for records and messages.
struct AudioFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

struct VoiceStatus {
  bool playing = false;
  bool looping = false;  // only meaningful while playing
};

// Where a music track starts playing.
struct MusicStart {
  std::int64_t offset_ms = 0;   // position inside the track
  bool repeat_forever = false;  // the player itself repeats the track without end
  // The track goes on exactly where the last PauseMusic stopped it, so a
  // player that can hold its place may simply continue.
  bool continues_pause = false;
};

// Plays sounds and music for the game, on the game's one thread. Volumes are
// in hundredths of a decibel (0 full, -10000 silent; music may go above 0);
// pans run from -10000 (left only) to 10000 (right only). A backend that
// cannot make sound (no device, no synthesizer) accepts every call silently.
// Nothing here calls back into the game.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Sound voices behave like sound buffers: loading gives the voice a new
  // sound at position 0 (a sound still playing on it stops); stopping keeps
  // the position, so playing again continues, unless the voice was rewound.
  virtual void LoadVoice(SoundVoice voice, const AudioFile& file) = 0;
  virtual void SetVoiceVolume(SoundVoice voice, int millibels) = 0;
  virtual void SetVoicePan(SoundVoice voice, int pan) = 0;
  virtual void PlayVoice(SoundVoice voice, bool loop) = 0;
  virtual void StopVoice(SoundVoice voice) = 0;
  virtual void RewindVoice(SoundVoice voice) = 0;
  virtual VoiceStatus GetVoiceStatus(SoundVoice voice) = 0;

  // One music track at a time. Loading replaces the track (stopping it);
  // stopping and pausing both silence it, pausing keeping its place for a
  // MusicStart that continues the pause.
  virtual void LoadMusic(const AudioFile& file) = 0;
  virtual void PlayMusic(const MusicStart& start) = 0;
  virtual void PauseMusic() = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(int millibels) = 0;

  // The clock the music is timed by, in milliseconds.
  virtual std::int64_t NowMs() = 0;
};

// A backend that plays nothing, timed by the system's steady clock.
std::unique_ptr<AudioBackend> MakeSilentAudioBackend();

}  // namespace kv
