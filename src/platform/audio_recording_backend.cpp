/*
 * Simulates voices by arithmetic on a clock and logs play, stop, rewind and music calls for later
 * inspection. No timer ends a sound: StillSounding compares elapsed time with the length whenever
 * a method needs to know. Loading a voice and setting its volume or pan add no record of their
 * own, but their values appear in the voice's later records. Music is only logged, without
 * tracking its position.
 */
#include "platform/audio_recording_backend.h"

#include "platform/audio_wav_info.h"

namespace kv {

RecordingAudioBackend::RecordingAudioBackend(std::function<std::int64_t()> clock)
    : clock_(std::move(clock)) {}

std::int64_t RecordingAudioBackend::NowMs() {
  return clock_ ? clock_() : own_clock_ms_;
}

bool RecordingAudioBackend::StillSounding(const Voice& v) {
  if (!v.playing) return false;
  if (v.loop) return true;
  // A voice resumed at 300 ms of a 500 ms sound at clock 1000 sounds until clock 1200, when 300 +
  // 200 is no longer below 500.
  return v.position_ms + (NowMs() - v.started_at_ms) < v.length_ms;
}

AudioRecord RecordingAudioBackend::VoiceRecord(AudioCall call, SoundVoice voice, const Voice& v) {
  AudioRecord record;
  record.call = call;
  record.at_ms = NowMs();
  record.path = v.path;
  record.voice = voice;
  record.loop = v.loop;
  record.volume = v.volume;
  record.pan = v.pan;
  // Callers update the position first, so a play record shows where the sound starts and a stop
  // record the place it keeps.
  record.offset_ms = v.position_ms;
  return record;
}

void RecordingAudioBackend::LoadVoice(SoundVoice voice, const AudioFile& file) {
  Voice& v = At(voice);
  // This also resets volume and pan to 0, so they must be set after loading.
  v = Voice{};
  v.path = file.name;
  try {
    v.length_ms = ReadWavInfo(file.bytes).DurationMs();
  } catch (const WavFormatError&) {
    v.length_ms = 0;  // a sound no one can decode is over at once
  }
}

void RecordingAudioBackend::SetVoiceVolume(SoundVoice voice, int millibels) {
  At(voice).volume = millibels;
}

void RecordingAudioBackend::SetVoicePan(SoundVoice voice, int pan) {
  At(voice).pan = pan;
}

void RecordingAudioBackend::PlayVoice(SoundVoice voice, bool loop) {
  Voice& v = At(voice);
  // Playing a voice that still sounds changes nothing, not even its loop flag, and leaves no
  // record.
  if (StillSounding(v)) return;
  // A sound that played to its end starts again from its beginning.
  if (v.playing || v.position_ms >= v.length_ms) v.position_ms = 0;
  v.playing = true;
  v.loop = loop;
  v.started_at_ms = NowMs();
  records_.push_back(VoiceRecord(AudioCall::kPlaySound, voice, v));
}

void RecordingAudioBackend::StopVoice(SoundVoice voice) {
  Voice& v = At(voice);
  if (!v.playing) return;
  if (StillSounding(v)) {
    v.position_ms += NowMs() - v.started_at_ms;
    // A looping position is folded back into the sound: 1300 ms into a 500 ms loop becomes 300.
    // The length test avoids dividing by zero for a sound that could not be decoded.
    if (v.loop && v.length_ms > 0) v.position_ms %= v.length_ms;
  } else {
    v.position_ms = 0;
  }
  v.playing = false;
  records_.push_back(VoiceRecord(AudioCall::kStopSound, voice, v));
}

void RecordingAudioBackend::RewindVoice(SoundVoice voice) {
  Voice& v = At(voice);
  // Moving the start time along with the position lets a playing voice go on from its beginning.
  if (v.playing) v.started_at_ms = NowMs();
  v.position_ms = 0;
  records_.push_back(VoiceRecord(AudioCall::kRewindSound, voice, v));
}

VoiceStatus RecordingAudioBackend::GetVoiceStatus(SoundVoice voice) {
  Voice& v = At(voice);
  // The end of a sound is settled here, when asked. A later StopVoice then finds the voice stopped
  // and records nothing.
  if (v.playing && !StillSounding(v)) {
    v.playing = false;
    v.position_ms = 0;
  }
  return {v.playing, v.playing && v.loop};
}

void RecordingAudioBackend::LoadMusic(const AudioFile& file) {
  music_path_ = file.name;
  AudioRecord record;
  record.call = AudioCall::kLoadMusic;
  record.at_ms = NowMs();
  record.path = file.name;
  records_.push_back(record);
}

void RecordingAudioBackend::PlayMusic(const MusicStart& start) {
  AudioRecord record;
  record.call = AudioCall::kPlayMusic;
  record.at_ms = NowMs();
  record.path = music_path_;
  record.loop = start.repeat_forever;
  record.volume = music_volume_;
  record.offset_ms = start.offset_ms;
  record.continues_pause = start.continues_pause;
  records_.push_back(record);
}

void RecordingAudioBackend::PauseMusic() {
  AudioRecord record;
  record.call = AudioCall::kPauseMusic;
  record.at_ms = NowMs();
  record.path = music_path_;
  records_.push_back(record);
}

void RecordingAudioBackend::StopMusic() {
  AudioRecord record;
  record.call = AudioCall::kStopMusic;
  record.at_ms = NowMs();
  record.path = music_path_;
  records_.push_back(record);
}

void RecordingAudioBackend::SetMusicVolume(int millibels) {
  music_volume_ = millibels;
  AudioRecord record;
  record.call = AudioCall::kMusicVolume;
  record.at_ms = NowMs();
  record.path = music_path_;
  record.volume = millibels;
  records_.push_back(record);
}

std::vector<AudioRecord> RecordingAudioBackend::Records(AudioCall call) const {
  std::vector<AudioRecord> out;
  for (const AudioRecord& r : records_)
    if (r.call == call) out.push_back(r);
  return out;
}

}  // namespace kv
