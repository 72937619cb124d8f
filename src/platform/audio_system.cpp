/*
 * Keeps the state of the sound channels and the one music track, and turns requests into calls on
 * a backend that does the sounding. A sound is checked as a WAV file, given a voice, loaded,
 * rewound, set in volume and pan and then played. Music is followed by arithmetic on the backend's
 * clock and the length read from the MIDI file. The start time, the start offset and the played
 * time together give the position, so starting, pausing and resuming must keep them in step.
 * Minimise and restore are built on the same pause and resume calls.
 */
#include "platform/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_wav_info.h"
#include "platform/midi_timing.h"
#include "util/atomic_file.h"
#include "util/game_error.h"

namespace kv {
namespace {

// The master volume before the settings are applied.
constexpr int kInitialMusicMillibels = 360;

// Rounds up, so that the track does not count as over before its last fraction of a millisecond:
// 1.2341 seconds become 1235. A parser error is turned into a GameError that names the file.
std::int64_t TrackLengthMs(const AudioFile& file) {
  try {
    return static_cast<std::int64_t>(std::ceil(MidiLengthSeconds(file.bytes) * 1000.0));
  } catch (const MidiFormatError& e) {
    throw GameError(Failure::BadFileFormat,
                    "Music file " + file.name + " is not a MIDI file: " + e.what());
  }
}

}  // namespace

AudioSystem::AudioSystem() : AudioSystem(MakeSilentAudioBackend()) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) {
  SetBackend(std::move(backend));
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // A null backend becomes the silent one, so the other methods can use backend_ without a check.
  backend_ = backend ? std::move(backend) : MakeSilentAudioBackend();
  // The reset comes first because it puts the volume back to its initial value, which the new
  // backend is then told.
  ResetState();
  backend_->SetMusicVolume(music_volume_millibels_);
}

// The data folder and sound_volume_ outlast a reset. If the loaded name and bytes stayed,
// PlayMusic could skip the load on a backend that was not given the track.
void AudioSystem::ResetState() {
  channels_ = {};
  next_sound_channel_ = 1;
  loaded_music_name_.clear();
  loaded_music_bytes_.clear();
  music_ever_loaded_ = false;
  music_sounding_ = false;
  current_music_file_.clear();
  music_played_ms_ = 0;
  music_start_ms_ = 0;
  music_start_offset_ms_ = 0;
  music_length_ms_ = 0;
  music_paused_ = false;
  music_looping_ = false;
  music_repeats_forever_ = false;
  music_loop_timer_enabled_ = false;
  music_paused_at_ms_ = -1;
  music_volume_millibels_ = kInitialMusicMillibels;
}

// Needs data_folder_ to be set; both callers test it first.
AudioFile AudioSystem::ReadFile(const std::string& path) const {
  return {path, ReadWholeFile(data_folder_->Resolve(path))};
}

// --- Sound effects -----------------------------------------------------------

SoundVoice AudioSystem::VoiceFor(int channel, bool dedicated) const {
  const int count = dedicated ? kDedicatedSoundChannels : kNormalSoundChannels;
  if (channel < 1 || channel > count)
    throw GameError(Failure::OutOfRange, "Sound channel " + std::to_string(channel) + " of the " +
                                             (dedicated ? "dedicated" : "normal") + " bank");
  return {dedicated ? SoundBank::kDedicated : SoundBank::kNormal, channel};
}

void AudioSystem::PlaySound(const std::string& path, const SoundOptions& options) {
  if (data_folder_) PlaySound(ReadFile(path), options);
}

void AudioSystem::PlaySound(const AudioFile& file, const SoundOptions& options) {
  try {
    // The result is dropped, as only the check counts. It runs before a channel is chosen, so a
    // bad file neither moves the round robin nor disturbs a sounding voice.
    ReadWavInfo(file.bytes);
  } catch (const WavFormatError& e) {
    throw GameError(Failure::BadFileFormat,
                    "Sound file " + file.name + " is not a WAV file: " + e.what());
  }
  SoundVoice voice;
  if (options.dedicated) {
    // A dedicated channel number outside the bank falls back to channel 1.
    voice = {
        SoundBank::kDedicated,
        options.channel >= 1 && options.channel <= kDedicatedSoundChannels ? options.channel : 1};
  } else if (options.channel >= 1 && options.channel <= kNormalSoundChannels) {
    // A channel asked for by number does not move the round robin, which may reach the same
    // channel next.
    voice = {SoundBank::kNormal, options.channel};
  } else {
    voice = {SoundBank::kNormal, next_sound_channel_};
    // Channels count from 1, so the remainder is taken before adding 1: with 28 channels, 27 goes
    // on to 28 and 28 to 1.
    next_sound_channel_ = next_sound_channel_ % kNormalSoundChannels + 1;
  }
  backend_->LoadVoice(voice, file);
  ChannelOf(voice).has_buffer = true;
  backend_->RewindVoice(voice);
  // Volume 100 gives 0 and each point below takes off another 100, so 70 would give -3000.
  backend_->SetVoiceVolume(voice, -((100 - sound_volume_) * 100));
  backend_->SetVoicePan(voice, std::clamp(options.pan, -10000, 10000));
  backend_->PlayVoice(voice, options.loop);
}

void AudioSystem::StopSound(int channel, bool dedicated, bool pause) {
  const SoundVoice voice = VoiceFor(channel, dedicated);
  // A second pause ends here and so keeps the resume mode that the first one noted.
  if (!IsSoundPlaying(channel, dedicated)) return;
  Channel& c = ChannelOf(voice);
  if (pause) {
    // The loop state must be read before the voice stops, since IsSoundLooping is false for a
    // voice that is not playing.
    c.resume =
        IsSoundLooping(channel, dedicated) ? SoundResumeMode::kLooping : SoundResumeMode::kOnce;
    backend_->StopVoice(voice);
  } else {
    c.resume = SoundResumeMode::kNone;
    backend_->StopVoice(voice);
    backend_->RewindVoice(voice);
  }
}

void AudioSystem::StopAllSounds(bool normal, bool dedicated, bool pause) {
  if (normal)
    for (int n = 1; n <= kNormalSoundChannels; ++n) StopSound(n, false, pause);
  if (dedicated)
    for (int n = 1; n <= kDedicatedSoundChannels; ++n) StopSound(n, true, pause);
}

void AudioSystem::ResumeSounds(bool normal, bool dedicated) {
  auto resume_bank = [this](bool is_dedicated, int count) {
    for (int n = 1; n <= count; ++n) {
      const SoundVoice voice = VoiceFor(n, is_dedicated);
      const SoundResumeMode mode = ChannelOf(voice).resume;
      if (mode != SoundResumeMode::kNone)
        backend_->PlayVoice(voice, mode == SoundResumeMode::kLooping);
    }
  };
  if (normal) resume_bank(false, kNormalSoundChannels);
  if (dedicated) resume_bank(true, kDedicatedSoundChannels);
}

bool AudioSystem::IsSoundPlaying(int channel, bool dedicated) {
  const SoundVoice voice = VoiceFor(channel, dedicated);
  // A channel with nothing loaded since the last reset is silent, and the backend is not asked
  // about it.
  if (!ChannelOf(voice).has_buffer) return false;
  return backend_->GetVoiceStatus(voice).playing;
}

bool AudioSystem::IsSoundLooping(int channel, bool dedicated) {
  const SoundVoice voice = VoiceFor(channel, dedicated);
  if (!ChannelOf(voice).has_buffer) return false;
  const VoiceStatus status = backend_->GetVoiceStatus(voice);
  return status.playing && status.looping;
}

SoundResumeMode AudioSystem::resume_mode(int channel, bool dedicated) const {
  const SoundVoice voice = VoiceFor(channel, dedicated);
  return channels_[voice.Index()].resume;
}

// --- Music -------------------------------------------------------------------

void AudioSystem::StopMusic() {
  backend_->StopMusic();
  music_sounding_ = false;
  music_played_ms_ = 0;
  current_music_file_.clear();
  music_paused_ = false;
  music_looping_ = false;
  music_paused_at_ms_ = -1;
  music_loop_timer_enabled_ = false;
}

void AudioSystem::PlayMusic(const std::string& path, MusicRepeat repeat) {
  if (data_folder_) PlayMusic(ReadFile(path), repeat);
}

void AudioSystem::PlayMusic(const AudioFile& file, MusicRepeat repeat) {
  const std::int64_t length_ms = TrackLengthMs(file);  // a bad file fails before anything stops
  StopMusic();
  // The bytes are compared as well as the name, because a file is read afresh at each play by path
  // and may have changed.
  if (file.name != loaded_music_name_ || file.bytes != loaded_music_bytes_) {
    backend_->LoadMusic(file);
    loaded_music_name_ = file.name;
    loaded_music_bytes_ = file.bytes;
  }
  music_ever_loaded_ = true;
  music_repeats_forever_ = repeat == MusicRepeat::kLoopInPlayer;
  backend_->PlayMusic({0, music_repeats_forever_, false});
  music_sounding_ = true;
  // Read after the start, so that time spent inside the backend's call does not count as played.
  music_start_ms_ = backend_->NowMs();
  music_start_offset_ms_ = 0;
  music_length_ms_ = length_ms;
  current_music_file_ = file.name;
  // Only kLoop needs the timer to restart the track; music_looping_ is also true for
  // kLoopInPlayer.
  music_loop_timer_enabled_ = repeat == MusicRepeat::kLoop;
  music_looping_ = repeat != MusicRepeat::kOnce;
}

std::int64_t AudioSystem::MusicPositionMs() {
  if (!music_sounding_) return music_length_ms_ > 0 ? music_played_ms_ % music_length_ms_ : 0;
  // A track resumed at 25000 ms stands at 35000 ten seconds later. One that the player does not
  // repeat is held at its length once that has passed.
  const std::int64_t position = music_start_offset_ms_ + (backend_->NowMs() - music_start_ms_);
  if (music_repeats_forever_) return music_length_ms_ > 0 ? position % music_length_ms_ : 0;
  return std::min(position, music_length_ms_);
}

bool AudioSystem::IsMusicPlaying() {
  if (!music_ever_loaded_ || !music_sounding_) return false;
  if (music_repeats_forever_) return true;
  return music_start_offset_ms_ + (backend_->NowMs() - music_start_ms_) < music_length_ms_;
}

void AudioSystem::PauseMusic() {
  if (!music_ever_loaded_ || music_paused_) return;
  music_loop_timer_enabled_ = false;
  const std::int64_t now = backend_->NowMs();
  const bool was_sounding = IsMusicPlaying();
  // Must be read while music_sounding_ is still true and before music_played_ms_ grows; -1 marks a
  // track that was already over.
  music_paused_at_ms_ = was_sounding ? MusicPositionMs() : -1;
  music_played_ms_ += now - music_start_ms_;
  backend_->PauseMusic();
  music_sounding_ = false;
  music_paused_ = true;
}

void AudioSystem::ResumeMusic() {
  if (!music_paused_) return;
  // A track of no length has no place to resume at: it starts from its start.
  const std::int64_t offset = music_length_ms_ > 0 ? music_played_ms_ % music_length_ms_ : 0;
  // With a length of 40000 ms and 50000 played, a track repeated by the player resumes at 10000,
  // the position noted at the pause, and so counts as continuing. A noted -1 does not.
  const bool continues = music_paused_at_ms_ >= 0 && music_paused_at_ms_ == offset;
  backend_->PlayMusic({offset, music_repeats_forever_, continues});
  music_sounding_ = true;
  music_start_ms_ = backend_->NowMs();
  music_start_offset_ms_ = offset;
  music_paused_ = false;
  music_paused_at_ms_ = -1;
  if (music_looping_) music_loop_timer_enabled_ = true;
}

// Setting 80 gives 360, and 120 would give 2040 but is held to 2000. The inner clamp keeps the
// multiplication from overflowing.
void AudioSystem::SetMusicVolume(int setting) {
  // Settings far outside 0 to 100 would overflow the classic 16-bit master
  // volume; they are held to what a player can hear instead.
  music_volume_millibels_ = std::clamp(std::clamp(setting, -1000, 1000) * 42 - 3000, -10000, 2000);
  backend_->SetMusicVolume(music_volume_millibels_);
}

// --- Minimise and restore ----------------------------------------------------

void AudioSystem::PauseForMinimise() {
  // A full stop sets the resume mode of the sounding channels to kNone, so ResumeSounds passes
  // over them on restore.
  StopAllSounds(true, false, false);
  StopAllSounds(false, true, true);
  // The name is empty after StopMusic. Without this test PauseMusic would mark a stopped track as
  // paused, and the restore would start it.
  if (!current_music_file_.empty()) PauseMusic();
}

void AudioSystem::ResumeAfterRestore() {
  if (!current_music_file_.empty()) ResumeMusic();
  ResumeSounds(true, true);
}

}  // namespace kv
