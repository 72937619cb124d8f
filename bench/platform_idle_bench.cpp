// Processor time of a screen that only waits: the frame loop of a menu at
// 0.03 s a frame on the real SDL window. Run it under a display (for example
// `Xvfb :99 -screen 0 1280x1024x24 &` and DISPLAY=:99); KV_IDLE_SECONDS sets
// the length of each run (default 5). KV_IDLE_MUSIC names a MIDI track (such
// as build/gmdat/thm/41.dat) to play meanwhile at the default music setting,
// as the menus do. The figure to read is cpu_percent: process CPU time over
// wall time; frame_ms checks that frames keep their 30 ms.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/platform.h"
#include "platform/sdl/audio_sdl_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// The music setting a new player starts with, as the audio system turns it
// into hundredths of a decibel.
constexpr int kDefaultMusicMillibels = 60 * 42 - 3000;

double ProcessCpuSeconds() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

double IdleSeconds() {
  const char* value = std::getenv("KV_IDLE_SECONDS");
  const double seconds = value ? std::atof(value) : 5.0;
  return seconds > 0 ? seconds : 5.0;
}

// The menu music, when a track is named; nothing otherwise.
std::unique_ptr<kv::SdlAudioBackend> StartMusic() {
  const char* path = std::getenv("KV_IDLE_MUSIC");
  if (path == nullptr || *path == '\0') return nullptr;
  std::ifstream in(path, std::ios::binary);
  kv::AudioFile track{path, {std::istreambuf_iterator<char>(in), {}}};
  if (track.bytes.empty()) return nullptr;
  auto audio = std::make_unique<kv::SdlAudioBackend>();
  audio->LoadMusic(track);
  audio->SetMusicVolume(kDefaultMusicMillibels);
  audio->PlayMusic({.repeat_forever = true});
  return audio;
}

enum Scene { kStill = 0, kEveryColumn = 1, kShakingEntry = 2 };

// One frame of the scene: kStill leaves the picture as it is (a menu waiting
// for a key); kEveryColumn changes a column across the whole picture each
// frame (an animated screen); kShakingEntry moves a 200 x 20 menu entry by a
// pixel up or down at random, so that two frames in three change, as the
// selected entry of a title menu does.
void DrawScene(kv::Platform& p, Scene scene, int frame, std::uint32_t& random) {
  if (scene == kEveryColumn) {
    kv::FillRect(p.GFXPage, {frame % 640, 0, 1, 480}, 0xFFFFFF, kv::pen::kXor);
  } else if (scene == kShakingEntry) {
    random = random * 1664525u + 1013904223u;
    const int shake = static_cast<int>((random >> 16) % 3) - 1;
    kv::FillRect(p.GFXPage, {220, 199, 201, 23}, kv::Rgb(24, 0, 0), kv::pen::kCopy);
    for (int x = 224; x < 416; x += 12)
      kv::FillRect(p.GFXPage, {x, 202 + shake, 8, 16}, 0xFFFFFF, kv::pen::kCopy);
  }
}

void BM_IdleFrameLoop(benchmark::State& state) {
  const auto scene = static_cast<Scene>(state.range(0));
  for (auto _ : state) {
    kv::Platform p(kv::MakeSdlBackend(kv::SdlBackendOptions::FromEnvironment()));
    kv::InitDirectX(p);
    kv::SetDisplayMode(p, p.ScreenWidth, p.ScreenHeight);
    kv::InitTimer(p);
    const std::unique_ptr<kv::SdlAudioBackend> music = StartMusic();
    for (int y = 0; y < 480; ++y) {
      kv::FillRect(p.GFXPage, {0, y, 640, 1}, kv::Rgb(y / 2, 64, 255 - y / 2), kv::pen::kCopy);
    }
    const int frames = static_cast<int>(IdleSeconds() / kv::kMenuFrameTime);
    std::uint32_t random = 12345;
    const double cpu0 = ProcessCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    kv::StartFrame(p);
    for (int i = 0; i < frames; ++i) {
      DrawScene(p, scene, i, random);
      kv::EndFrame(p, kv::kMenuFrameTime);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double cpu = ProcessCpuSeconds() - cpu0;
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["frame_ms"] = 1000.0 * wall / frames;
    kv::ShutdownDirectX(p);
  }
}
BENCHMARK(BM_IdleFrameLoop)
    ->Arg(kStill)
    ->Arg(kEveryColumn)
    ->Arg(kShakingEntry)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
