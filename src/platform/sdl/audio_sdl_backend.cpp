#include "platform/sdl/audio_sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <utility>
#include <vector>

#include "platform/audio_final_mix.h"
#include "platform/midi_timing.h"
#include "platform/sdl/midi_synth.h"

namespace kv {
namespace {

// Hundredths of a decibel to a linear gain; -10000 and below is silence.
double Gain(int millibels) {
  return millibels <= -10000 ? 0.0 : std::pow(10.0, millibels / 2000.0);
}

// The effects are recorded near full scale, and two of them often start
// together (the logo's attack and bite, a back sound twice): at half their
// level (-6 dB) such a pair fits under full scale, and the soft limiter on the
// final mix takes what more voices add.
constexpr double kEffectsGain = 0.5;

int ChannelVolume(int millibels) {
  return static_cast<int>(std::clamp(std::lround(Gain(millibels) * kEffectsGain * MIX_MAX_VOLUME),
                                     0L, long{MIX_MAX_VOLUME}));
}

// FluidSynth's own level is a quiet 0.2, well below the classic synths the
// game's volumes were made for, and it takes a gain of up to 1.2 here. So
// 0 dB is 0.7 of that range: the default setting (-4.8 dB) puts the music a
// few decibels under the effects, as the game intends, and the settings
// above about 79 (+3 dB) all give full volume. The steps of the mixer's
// volume scale are kept, so the levels are those the game was tuned with.
float MusicGain(int millibels) {
  constexpr double kFullGain = 1.2;
  const double at_zero_db = MIX_MAX_VOLUME * 0.7;
  const long steps =
      std::clamp(std::lround(Gain(millibels) * at_zero_db), 0L, long{MIX_MAX_VOLUME});
  return static_cast<float>(static_cast<double>(steps) * kFullGain / MIX_MAX_VOLUME);
}

Uint8 PanLevel(int attenuation) {
  return static_cast<Uint8>(std::lround(255.0 * Gain(-attenuation)));
}

}  // namespace

// What the sound device's thread needs to play the music. Outside the
// anonymous namespace: SdlAudioBackend::Impl, which has external linkage,
// holds it.
struct MusicOutput {
  MidiSynth* synth = nullptr;
  int channels = 2;
};

namespace {

// The music goes first into the device's buffer; the voices are mixed over it.
void RenderMusic(void* output, Uint8* stream, int bytes) {
  const auto& to = *static_cast<const MusicOutput*>(output);
  const int frames = bytes / static_cast<int>(sizeof(float)) / to.channels;
  to.synth->Render(reinterpret_cast<float*>(stream), frames, to.channels);
}

// The mix is made in floating point, where voices add without clipping;
// only the limited sum goes to the device.
void LimitFinalMix(void* /*unused*/, Uint8* stream, int bytes) {
  SoftLimit(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace

struct SdlAudioBackend::Impl {
  struct Voice {
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
    bool rewound = true;
    // Our own record of a pause: SDL_mixer marks a paused channel with the
    // tick count, so a pause in the first millisecond after start reads as
    // none.
    bool held = false;
  };

  bool subsystem_started = false;
  bool device_open = false;
  bool music_available = true;
  std::array<Voice, kSoundVoices> voices{};

  // The one synthesizer of the run, which every track plays on. Made when
  // the device opens, at the device's rate, on a thread of its own: reading
  // the soundfont takes about a tenth of a second, which the window and the
  // loading need not wait for. The first call about music takes it.
  std::future<std::unique_ptr<MidiSynth>> synth_coming;
  std::unique_ptr<MidiSynth> synth;
  int music_channels = 2;
  MusicOutput music_output;
  std::vector<std::uint8_t> music_bytes;
  bool music_paused = false;
  int music_millibels = 0;

  // The synthesizer plays float samples only into a float mix; the device
  // is asked for one, so anything else leaves the music silent.
  void StartSynth(const SdlAudioOptions& options) {
    int frequency = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &music_channels) == 0 || format != AUDIO_F32SYS ||
        music_channels <= 0)
      return;
    synth_coming = std::async(std::launch::async, [frequency, soundfont = options.soundfont] {
      return std::make_unique<MidiSynth>(
          MidiSynthOptions{.soundfont = soundfont, .sample_rate = frequency});
    });
  }

  // The synthesizer, once made (waiting for it), or null without one.
  MidiSynth* Synth() {
    if (!synth_coming.valid()) return synth.get();
    synth = synth_coming.get();
    if (!synth->ready()) {
      synth.reset();
      return nullptr;
    }
    synth->SetGain(MusicGain(music_millibels));
    music_output = {synth.get(), music_channels};
    Mix_HookMusic(RenderMusic, &music_output);
    return synth.get();
  }

  bool SynthArrived() const {
    return synth_coming.valid() &&
           synth_coming.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }

  bool CanPlayMusic() { return device_open && music_available && Synth() != nullptr; }

  // A start inside the track plays a copy of it cut to begin there, with
  // what was set before that point (instruments, tempo) kept.
  std::vector<std::uint8_t> TrackFrom(std::int64_t offset_ms) const {
    try {
      return WriteMidiFile(
          MidiFromStartPoint(ReadMidiFile(music_bytes), static_cast<double>(offset_ms) / 1000.0));
    } catch (const MidiFormatError&) {
      return music_bytes;  // checked before it came here; play it from its start
    }
  }
};

SdlAudioBackend::SdlAudioBackend(const SdlAudioOptions& options) : impl_(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  impl_->subsystem_started = true;
  if (Mix_OpenAudio(options.frequency, AUDIO_F32SYS, 2, options.chunk_size) != 0) return;
  impl_->device_open = true;
  Mix_AllocateChannels(kSoundVoices);
  Uint16 format = 0;
  if (Mix_QuerySpec(nullptr, &format, nullptr) != 0 && format == AUDIO_F32SYS)
    Mix_SetPostMix(LimitFinalMix, nullptr);
  impl_->StartSynth(options);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (impl_->device_open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HookMusic(nullptr, nullptr);  // the device's thread is done with the synthesizer
    Mix_HaltChannel(-1);
    for (auto& voice : impl_->voices)
      if (voice.chunk != nullptr) Mix_FreeChunk(voice.chunk);
    Mix_CloseAudio();
  }
  if (impl_->synth_coming.valid()) impl_->synth_coming.wait();
  impl_->synth.reset();
  if (impl_->subsystem_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::device_open() const {
  return impl_->device_open;
}

bool SdlAudioBackend::music_available() const {
  return impl_->CanPlayMusic();
}

std::int64_t SdlAudioBackend::NowMs() {
  return static_cast<std::int64_t>(SDL_GetTicks64());
}

// --- Voices ------------------------------------------------------------------

void SdlAudioBackend::LoadVoice(SoundVoice voice, const AudioFile& file) {
  if (!impl_->device_open) return;
  Impl::Voice& v = impl_->voices[voice.Index()];
  Mix_HaltChannel(voice.Index());
  if (v.chunk != nullptr) Mix_FreeChunk(v.chunk);
  SDL_RWops* source = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  v.chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;  // the samples are copied
  v.loop = false;
  v.rewound = true;
  v.held = false;
}

void SdlAudioBackend::SetVoiceVolume(SoundVoice voice, int millibels) {
  if (impl_->device_open) Mix_Volume(voice.Index(), ChannelVolume(millibels));
}

void SdlAudioBackend::SetVoicePan(SoundVoice voice, int pan) {
  if (!impl_->device_open) return;
  pan = std::clamp(pan, -10000, 10000);
  // A positive pan turns the left side down by that many hundredths of a decibel.
  Mix_SetPanning(voice.Index(), PanLevel(std::max(pan, 0)), PanLevel(std::max(-pan, 0)));
}

void SdlAudioBackend::PlayVoice(SoundVoice voice, bool loop) {
  if (!impl_->device_open) return;
  Impl::Voice& v = impl_->voices[voice.Index()];
  if (v.chunk == nullptr) return;
  const int channel = voice.Index();
  const bool in_channel = Mix_Playing(channel) != 0;
  if (in_channel && v.held && !v.rewound && v.loop == loop) {
    Mix_Resume(channel);
  } else if (!(in_channel && !v.held && v.loop == loop)) {
    Mix_PlayChannel(channel, v.chunk, loop ? -1 : 0);
  }
  v.loop = loop;
  v.rewound = false;
  v.held = false;
}

void SdlAudioBackend::StopVoice(SoundVoice voice) {
  if (!impl_->device_open) return;
  const int channel = voice.Index();
  Impl::Voice& v = impl_->voices[voice.Index()];
  if (Mix_Playing(channel) && !v.held) {
    Mix_Pause(channel);
    v.held = true;
  }
}

void SdlAudioBackend::RewindVoice(SoundVoice voice) {
  if (!impl_->device_open) return;
  Impl::Voice& v = impl_->voices[voice.Index()];
  const int channel = voice.Index();
  if (Mix_Playing(channel) && !v.held && v.chunk != nullptr) {
    Mix_PlayChannel(channel, v.chunk, v.loop ? -1 : 0);  // a sounding voice starts over
  } else {
    Mix_HaltChannel(channel);
    v.rewound = true;
    v.held = false;
  }
}

VoiceStatus SdlAudioBackend::GetVoiceStatus(SoundVoice voice) {
  if (!impl_->device_open) return {};
  const int channel = voice.Index();
  const Impl::Voice& v = impl_->voices[voice.Index()];
  const bool playing = Mix_Playing(channel) && !v.held;
  return {playing, playing && v.loop};
}

// --- Music -------------------------------------------------------------------

void SdlAudioBackend::LoadMusic(const AudioFile& file) {
  Impl& m = *impl_;
  if (!m.device_open) return;
  if (m.synth != nullptr) m.synth->Stop();  // one still coming has played nothing yet
  m.music_paused = false;
  m.music_bytes = file.bytes;
  m.music_available = true;
}

void SdlAudioBackend::PlayMusic(const MusicStart& start) {
  Impl& m = *impl_;
  if (!m.CanPlayMusic() || m.music_bytes.empty()) return;
  if (start.continues_pause && m.music_paused && m.synth->has_track()) {
    m.synth->SetPaused(false);
    m.music_paused = false;
    return;
  }
  m.music_paused = false;
  const bool started = start.offset_ms > 0
                           ? m.synth->Start(m.TrackFrom(start.offset_ms), start.repeat_forever)
                           : m.synth->Start(m.music_bytes, start.repeat_forever);
  m.music_available = started;
}

void SdlAudioBackend::PauseMusic() {
  Impl& m = *impl_;
  if (!m.CanPlayMusic() || !m.synth->has_track() || m.music_paused) return;
  m.synth->SetPaused(true);
  m.music_paused = true;
}

void SdlAudioBackend::StopMusic() {
  Impl& m = *impl_;
  if (m.synth != nullptr) m.synth->Stop();
  m.music_paused = false;
}

void SdlAudioBackend::SetMusicVolume(int millibels) {
  Impl& m = *impl_;
  m.music_millibels = millibels;
  // Set as the audio system starts, long before the synthesizer is made:
  // it takes the level when it comes.
  if (m.synth_coming.valid() && !m.SynthArrived()) return;
  if (m.Synth() != nullptr) m.synth->SetGain(MusicGain(millibels));
}

}  // namespace kv
