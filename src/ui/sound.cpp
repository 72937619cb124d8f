#include "ui/sound.h"

#include <algorithm>
#include <memory>

#include "platform/audio_backend.h"
#include "platform/audio_recording_backend.h"
#include "platform/frame_pacing.h"
#include "ui/game.h"
#include "util/data_path.h"

namespace kv {
namespace {

// Whether the music loop timer's interval starts afresh, as it does when a
// track starts.
enum class LoopInterval { kKeep, kRestart };

// The platform's MusicLoopTimer follows the music: on while a track loops by
// restart.
void SyncMusicLoopTimer(Game& game, LoopInterval interval) {
  PollTimer& timer = game.platform.MusicLoopTimer;
  const bool enabled = game.audio.music_loop_timer_enabled();
  if (enabled && (interval == LoopInterval::kRestart || !timer.Enabled)) timer.Armed = false;
  timer.Enabled = enabled;
}

// The music operations end by letting the window process its events, as the
// game has always done; not when they run inside an event already.
void FinishMusicOperation(Game& game, LoopInterval interval = LoopInterval::kKeep) {
  SyncMusicLoopTimer(game, interval);
  ProcessEvents(game.platform);
}

std::int64_t PlatformClockMs(Platform& p) {
  const std::int64_t counter = p.Device->PerformanceCounter();
  const std::int64_t frequency = p.Device->PerformanceFrequency();
  if (frequency % 1000 == 0) return counter / (frequency / 1000);
  return static_cast<std::int64_t>(static_cast<double>(counter) * 1000.0 /
                                   static_cast<double>(frequency));
}

}  // namespace

// --- Sound effects -----------------------------------------------------------

void PlaySound(Game& game, const std::string& path, const SoundOptions& options) {
  game.transcript.Add("SOUND " + path);
  game.audio.PlaySound(path, options);
}

void StopSound(Game& game, int channel, bool dedicated, bool pause) {
  game.audio.StopSound(channel, dedicated, pause);
}

void StopAllSounds(Game& game, bool normal, bool dedicated, bool pause) {
  game.audio.StopAllSounds(normal, dedicated, pause);
}

void ResumeSounds(Game& game, bool normal, bool dedicated) {
  game.audio.ResumeSounds(normal, dedicated);
}

bool IsSoundPlaying(Game& game, int channel, bool dedicated) {
  return game.audio.IsSoundPlaying(channel, dedicated);
}

bool IsSoundLooping(Game& game, int channel, bool dedicated) {
  return game.audio.IsSoundLooping(channel, dedicated);
}

// --- Music -------------------------------------------------------------------

void PlayMusic(Game& game, const std::string& path, MusicRepeat repeat) {
  game.transcript.Add("MUSIC " + path);
  game.audio.PlayMusic(path, repeat);
  FinishMusicOperation(game, LoopInterval::kRestart);
}

void StopMusic(Game& game) {
  game.audio.StopMusic();
  FinishMusicOperation(game);
}

void PauseMusic(Game& game) {
  game.audio.PauseMusic();
  FinishMusicOperation(game);
}

void ResumeMusic(Game& game) {
  game.audio.ResumeMusic();
  FinishMusicOperation(game, LoopInterval::kRestart);
}

void SetMusicVolume(Game& game, int setting) {
  game.audio.SetMusicVolume(setting);
}

void FadeMusic(Game& game, int from, int to, int step, int restore) {
  if (restore == 0) restore = from;
  // Every step is held at 0 at the least, so a target below 0 could never be
  // passed; and a step of 0 would never move. Both would fade for ever.
  to = std::max(to, 0);
  if (step == 0) step = from >= to ? std::max(from - to, 1) : -(to - from);

  int v = from;
  const auto in_range = [&] { return step > 0 ? v >= to : v <= to; };
  for (; in_range(); v -= step) {
    if (v < 0) v = 0;
    SetMusicVolume(game, v);
    WaitSeconds(game.platform, 0.05f);
  }
  if (v <= 0) {
    StopMusic(game);
    WaitSeconds(game.platform, 0.1f);
    SetMusicVolume(game, restore);
  }
}

void FadeOutMusic(Game& game) {
  const int volume = game.model.GameConfig.MusicVolume;
  FadeMusic(game, volume, 0, 5, volume);
}

bool IsMusicPlaying(Game& game) {
  return game.audio.IsMusicPlaying();
}

void MusicLoopTimer_Timer(Game& game) {
  if (!game.audio.music_loop_timer_enabled()) return;
  if (!game.audio.IsMusicPlaying())
    PlayMusic(game, game.audio.current_music_file(), MusicRepeat::kLoop);
}

// --- Wiring ------------------------------------------------------------------

void ConnectAudio(Game& game, const DataFolder& data) {
  game.audio.SetDataFolder(data);
  PlatformHooks& hooks = game.platform.Hooks;
  hooks.StartAudio = [&game] {
    Platform& p = game.platform;
    game.audio.SetBackend(p.Device->MakeAudioBackend([&p] { return PlatformClockMs(p); }));
    SyncMusicLoopTimer(game, LoopInterval::kKeep);
  };
  hooks.StopAudio = [&game] {
    game.audio.StopAllSounds(true, true, false);
    game.audio.StopMusic();
    SyncMusicLoopTimer(game, LoopInterval::kKeep);
    // The headless record stays for the test to read; a real device closes.
    if (RecordedAudio(game) == nullptr) game.audio.SetBackend(nullptr);
  };
  // These run inside the event pump already, so they do not pump again.
  hooks.PauseAudio = [&game] {
    game.audio.PauseForMinimise();
    SyncMusicLoopTimer(game, LoopInterval::kKeep);
  };
  hooks.ResumeAudio = [&game] {
    game.audio.ResumeAfterRestore();
    SyncMusicLoopTimer(game, LoopInterval::kRestart);
  };
  hooks.MusicLoopTick = [&game] { MusicLoopTimer_Timer(game); };
}

RecordingAudioBackend* RecordedAudio(Game& game) {
  return dynamic_cast<RecordingAudioBackend*>(&game.audio.backend());
}

}  // namespace kv
