// Processor time of a screen that only waits: the frame loop of a menu at
// 0.03 s a frame on the real SDL window. Run it under a display (or
// `xvfb-run -a`); KV_IDLE_SECONDS sets the length of each run (default 5).
// The figure to read is cpu_percent: process CPU time over wall time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "platform/display_mode.h"
#include "platform/frame_pacing.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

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

// state.range(0): 0 = the same picture every frame (a menu waiting for a
// key), 1 = a picture that changes every frame (an animated screen).
void BM_IdleFrameLoop(benchmark::State& state) {
  const bool animated = state.range(0) != 0;
  for (auto _ : state) {
    kv::Platform p(kv::MakeSdlBackend(kv::SdlBackendOptions::FromEnvironment()));
    kv::InitDirectX(p);
    kv::SetDisplayMode(p, p.ScreenWidth, p.ScreenHeight);
    kv::InitTimer(p);
    for (int y = 0; y < 480; ++y) {
      kv::FillRect(p.GFXPage, 0, y, 639, y, kv::Rgb(y / 2, 64, 255 - y / 2), kv::pen::kCopy);
    }
    const int frames = static_cast<int>(IdleSeconds() / kv::kMenuFrameTime);
    const double cpu0 = ProcessCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    kv::StartFrame(p);
    for (int i = 0; i < frames; ++i) {
      if (animated) kv::FillRect(p.GFXPage, i % 640, 0, i % 640, 479, 0xFFFFFF, kv::pen::kXor);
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
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
