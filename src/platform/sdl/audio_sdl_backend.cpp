#include "platform/sdl/audio_sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <future>
#include <utility>

#include "platform/audio_final_mix.h"
#include "platform/midi_timing.h"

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

// SDL2_mixer hands the music volume to FluidSynth as a gain of up to 1.2,
// and FluidSynth's own level is a quiet 0.2, well below the classic synths
// the game's volumes were made for. So 0 dB is 0.7 of the mixer's range: the
// default setting (-4.8 dB) puts the music a few decibels under the effects,
// as the game intends, and the settings above about 79 (+3 dB) all give full
// volume.
int MusicVolume(int millibels) {
  const double at_zero_db = MIX_MAX_VOLUME * 0.7;
  return static_cast<int>(
      std::clamp(std::lround(Gain(millibels) * at_zero_db), 0L, long{MIX_MAX_VOLUME}));
}

Uint8 PanLevel(int attenuation) {
  return static_cast<Uint8>(std::lround(255.0 * Gain(-attenuation)));
}

}  // namespace

// One loaded music track with the bytes it was made from, which must outlive
// it. Outside the anonymous namespace: SdlAudioBackend::Impl, which has
// external linkage, holds it.
struct LoadedMusic {
  Mix_Music* music = nullptr;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
};

namespace {

LoadedMusic LoadMusicFrom(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  LoadedMusic loaded;
  loaded.bytes = std::move(bytes);
  SDL_RWops* source =
      SDL_RWFromConstMem(loaded.bytes->data(), static_cast<int>(loaded.bytes->size()));
  if (source != nullptr) loaded.music = Mix_LoadMUS_RW(source, 1);
  return loaded;
}

void Free(LoadedMusic& loaded) {
  if (loaded.music != nullptr) Mix_FreeMusic(loaded.music);
  loaded = {};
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

  // The synthesizer in this SDL2_mixer cannot rewind or seek a track, and
  // loading one takes long (the soundfont is read again each time). So every
  // start from the beginning takes a track that has never played, and the
  // next such copy is loaded in the background meanwhile; a start inside the
  // track plays a copy cut to begin there.
  std::shared_ptr<const std::vector<std::uint8_t>> music_bytes;
  LoadedMusic current;
  bool current_played = false;
  bool music_paused = false;
  std::future<LoadedMusic> spare;

  void DropSpare() {
    if (!spare.valid()) return;
    LoadedMusic loaded = spare.get();
    Free(loaded);
  }

  void LoadSpare() {
    if (spare.valid() || !music_bytes || !music_available) return;
    spare = std::async(std::launch::async, [bytes = music_bytes] {
      LoadedMusic loaded = LoadMusicFrom(bytes);
      SDL_TLSCleanup();  // SDL keeps its error text per thread; this thread is not SDL's own
      return loaded;
    });
  }

  LoadedMusic FreshTrack() {
    if (current.music != nullptr && !current_played) return std::exchange(current, {});
    if (spare.valid()) return spare.get();
    return LoadMusicFrom(music_bytes);
  }

  // The synthesizer's loader is not safe on two threads at once: a load or
  // a free here waits until the spare copy is made.
  void WaitForSpare() const {
    if (spare.valid()) spare.wait();
  }

  LoadedMusic TrackFrom(std::int64_t offset_ms) {
    WaitForSpare();
    try {
      const MidiFile cut =
          MidiFromStartPoint(ReadMidiFile(*music_bytes), static_cast<double>(offset_ms) / 1000.0);
      return LoadMusicFrom(std::make_shared<const std::vector<std::uint8_t>>(WriteMidiFile(cut)));
    } catch (const MidiFormatError&) {
      return LoadMusicFrom(music_bytes);  // checked before it came here; play it from its start
    }
  }
};

SdlAudioBackend::SdlAudioBackend(const SdlAudioOptions& options) : impl_(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  impl_->subsystem_started = true;
  // FluidSynth takes the soundfont only from here, and only before the device opens.
  std::error_code error;
  if (std::filesystem::exists(options.soundfont, error))
    Mix_SetSoundFonts(options.soundfont.c_str());
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(options.frequency, AUDIO_F32SYS, 2, options.chunk_size) != 0) return;
  impl_->device_open = true;
  Mix_AllocateChannels(kSoundVoices);
  Uint16 format = 0;
  if (Mix_QuerySpec(nullptr, &format, nullptr) != 0 && format == AUDIO_F32SYS)
    Mix_SetPostMix(LimitFinalMix, nullptr);
}

SdlAudioBackend::~SdlAudioBackend() {
  if (impl_->device_open) {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& voice : impl_->voices)
      if (voice.chunk != nullptr) Mix_FreeChunk(voice.chunk);
    impl_->DropSpare();
    Free(impl_->current);
    Mix_CloseAudio();
  }
  if (impl_->subsystem_started) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlAudioBackend::device_open() const {
  return impl_->device_open;
}

bool SdlAudioBackend::music_available() const {
  return impl_->device_open && impl_->music_available;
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
  if (!impl_->device_open) return;
  Mix_HaltMusic();
  impl_->DropSpare();
  Free(impl_->current);
  impl_->music_paused = false;
  impl_->music_bytes = std::make_shared<const std::vector<std::uint8_t>>(file.bytes);
  impl_->current = LoadMusicFrom(impl_->music_bytes);
  impl_->current_played = false;
  impl_->music_available = impl_->current.music != nullptr;
}

void SdlAudioBackend::PlayMusic(const MusicStart& start) {
  Impl& m = *impl_;
  if (!m.device_open || !m.music_available || !m.music_bytes) return;
  if (start.continues_pause && m.music_paused && m.current.music != nullptr) {
    Mix_ResumeMusic();
    m.music_paused = false;
    return;
  }
  Mix_HaltMusic();
  m.music_paused = false;
  LoadedMusic next = start.offset_ms > 0 ? m.TrackFrom(start.offset_ms) : m.FreshTrack();
  m.WaitForSpare();
  Free(m.current);
  m.current = next;
  m.current_played = true;
  if (m.current.music != nullptr) Mix_PlayMusic(m.current.music, start.repeat_forever ? -1 : 0);
  m.LoadSpare();
}

void SdlAudioBackend::PauseMusic() {
  if (!impl_->device_open) return;
  if (Mix_PlayingMusic() && !Mix_PausedMusic()) {
    Mix_PauseMusic();
    impl_->music_paused = true;
  }
}

void SdlAudioBackend::StopMusic() {
  if (!impl_->device_open) return;
  Mix_HaltMusic();
  impl_->music_paused = false;
}

void SdlAudioBackend::SetMusicVolume(int millibels) {
  if (impl_->device_open) Mix_VolumeMusic(MusicVolume(millibels));
}

}  // namespace kv
