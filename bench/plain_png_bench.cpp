// How long one picture takes to become PNG bytes: the headless mode's shots
// (--frames) write one per frame, so this is most of a try's time. The
// pictures are the generated full screens (run it from the build folder, or
// name another data folder in KV_BENCH_GMDAT) and, when KV_BENCH_FRAME names
// a PNG, that frame too (a shot of a try shows a busier screen). The counter
// png_bytes is the size written, to weigh speed against file size; the
// second argument is the packing (0 smallest, as the data set; 1 quick, as
// shots).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture_file.h"
#include "platform/plain_png.h"
#include "util/game_error.h"

namespace {

std::string DataFolderPath() {
  const char* path = std::getenv("KV_BENCH_GMDAT");
  return path ? path : "gmdat";
}

// The picture of each case: a screen of the data folder, or the named frame.
std::string PicturePath(int which) {
  if (which == 0) return DataFolderPath() + "/pxl/scr/Game.dat";
  if (which == 1) return DataFolderPath() + "/pxl/scr/Title.dat";
  const char* frame = std::getenv("KV_BENCH_FRAME");
  return frame ? frame : "";
}

void BM_EncodePng(benchmark::State& state) {
  const std::string path = PicturePath(static_cast<int>(state.range(0)));
  const auto packing = static_cast<kv::PngPacking>(state.range(1));
  if (path.empty()) {
    state.SkipWithError("KV_BENCH_FRAME names no frame");
    return;
  }
  std::optional<kv::Surface> picture;
  try {
    picture = kv::LoadPicture(path);
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  std::size_t written = 0;
  for (auto _ : state) {
    const std::optional<std::vector<unsigned char>> bytes = kv::EncodePng(*picture, packing);
    written = bytes ? bytes->size() : 0;
    benchmark::DoNotOptimize(written);
  }
  state.SetLabel(path);
  state.counters["png_bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_EncodePng)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
