#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio_backend.h"
#include "util/data_path.h"

namespace kv {

// How a track of music goes on after its end.
enum class MusicRepeat {
  kOnce,
  // The game starts it again each time it ends (see
  // music_loop_timer_enabled), so the restart is seen and timed.
  kLoop,
  // The player repeats it by itself.
  kLoopInPlayer,
};

struct SoundOptions {
  bool dedicated = false;  // the 13 addressable channels instead of the round robin
  int channel = 0;         // 0 (or any number outside the bank): the next round-robin channel
  bool loop = false;
  int pan = 0;  // -10000 left to 10000 right
};

// What a sound channel does when the sounds are resumed.
enum class SoundResumeMode { kNone = 0, kOnce = 1, kLooping = 2 };

// The game's sound channels and its one music track, over a backend. The
// music is timed by our own clock, read from the backend, and the track's
// length from the MIDI file itself: whether a piece has ended must not depend
// on what the synthesizer reports (some keep reporting "playing" for seconds
// after the last note).
//
// Files are read from the data folder at every play, as the game's paths name
// them; a missing file throws GameError(FileNotFound) and a file that is not
// a WAV sound or a standard MIDI file GameError(BadFileFormat), both naming
// it. Everything else that cannot sound (no device, no synthesizer) is the
// backend's silence. Until a data folder is set nothing is read or played.
class AudioSystem {
 public:
  AudioSystem();  // silent until a real backend is set
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

  // Starts over with another backend: every channel empty, no track.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  void SetDataFolder(DataFolder folder) { data_folder_ = std::move(folder); }
  bool has_data_folder() const { return data_folder_.has_value(); }

  // --- Sound effects -------------------------------------------------------
  // Plays a sound effect file ("gmdat\sfx\mnu\move.dat") on a channel.
  void PlaySound(const std::string& path, const SoundOptions& options = {});
  void PlaySound(const AudioFile& file, const SoundOptions& options = {});
  // Channels of these calls must lie in their bank (1 to 28, 1 to 13), else
  // GameError(OutOfRange).
  void StopSound(int channel, bool dedicated, bool pause);
  void StopAllSounds(bool normal, bool dedicated, bool pause);
  void ResumeSounds(bool normal, bool dedicated);
  bool IsSoundPlaying(int channel, bool dedicated);
  bool IsSoundLooping(int channel, bool dedicated);

  int next_sound_channel() const { return next_sound_channel_; }
  SoundResumeMode resume_mode(int channel, bool dedicated) const;
  int sound_volume() const { return sound_volume_; }

  // --- Music ---------------------------------------------------------------
  // Stops the current track and plays this one from its start, repeated as
  // the MusicRepeat says.
  void PlayMusic(const std::string& path, MusicRepeat repeat);
  void PlayMusic(const AudioFile& file, MusicRepeat repeat);
  void StopMusic();
  // Pausing keeps how far the track has played, summed over pauses; resuming
  // plays it from there modulo its length. A second pause, or a resume
  // without a pause, changes nothing.
  void PauseMusic();
  void ResumeMusic();
  // Music volume setting 0 to 100 (the settings file's value): the master
  // volume becomes setting x 42 - 3000 hundredths of a decibel.
  void SetMusicVolume(int setting);
  // Whether the current track is sounding by our clock: false before the
  // first track, after a stop, while paused and once a one-off track is over.
  bool IsMusicPlaying();

  // Time into the current track, in milliseconds.
  std::int64_t MusicPositionMs();
  std::int64_t music_length_ms() const { return music_length_ms_; }
  const std::string& current_music_file() const { return current_music_file_; }
  bool music_paused() const { return music_paused_; }
  bool music_looping() const { return music_looping_; }
  int music_volume_millibels() const { return music_volume_millibels_; }
  // The 200 ms music-loop timer: on while a track loops by restart.
  bool music_loop_timer_enabled() const { return music_loop_timer_enabled_; }

  // --- The window going away and coming back -------------------------------
  // Ordinary effects stop for good; the dedicated channels and the music
  // pause and come back on restore.
  void PauseForMinimise();
  void ResumeAfterRestore();

 private:
  struct Channel {
    bool has_buffer = false;
    SoundResumeMode resume = SoundResumeMode::kNone;
  };
  SoundVoice VoiceFor(int channel, bool dedicated) const;
  Channel& ChannelOf(SoundVoice voice) { return channels_[voice.Index()]; }
  void ResetState();
  AudioFile ReadFile(const std::string& path) const;

  std::unique_ptr<AudioBackend> backend_;
  std::optional<DataFolder> data_folder_;

  std::array<Channel, kSoundVoices> channels_{};
  int next_sound_channel_ = 1;
  int sound_volume_ = 100;

  // The track the backend holds, so that playing it again needs no new load.
  std::string loaded_music_name_;
  std::vector<std::uint8_t> loaded_music_bytes_;

  bool music_ever_loaded_ = false;
  bool music_sounding_ = false;  // started or resumed, and neither stopped nor paused since
  std::string current_music_file_;
  std::int64_t music_played_ms_ = 0;        // played before the last pause, summed over pauses
  std::int64_t music_start_ms_ = 0;         // clock when last started or resumed
  std::int64_t music_start_offset_ms_ = 0;  // where in the track it was then
  std::int64_t music_length_ms_ = 0;
  bool music_paused_ = false;
  bool music_looping_ = false;
  bool music_repeats_forever_ = false;
  bool music_loop_timer_enabled_ = false;
  // Where the track stood at the last pause, if it was still sounding then.
  std::int64_t music_paused_at_ms_ = -1;
  int music_volume_millibels_ = 360;
};

}  // namespace kv
