// What the item list screens cost per frame and per rebuild.
//
// IconFrame: composing one frame of the inventory's icon view on the
// generated data set, eight cells, seven with their pictures (from the
// picture cache after the first frame) and one whose picture file does not
// exist, the existence tests of every cell included. A frame lasts 30 ms;
// this one must take under 1 ms. Run it from the build folder, or name
// another data folder in KV_BENCH_GMDAT.
//
// Rebuild: grouping a list of 200 units of 40 names against Inventory.dat,
// Multi.dat and Value.dat of 300 lines each, the names keyed near the end of
// the files, every lookup reading its file again as the screens do: under
// 5 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/headless_backend.h"
#include "screens/item_list_frame.h"
#include "ui/game.h"
#include "util/data_path.h"
#include "util/game_error.h"

namespace {

namespace fs = std::filesystem;

const std::string kEightItems =
    "|KIBBIXTREAT|KIBBIXTREAT|WORLDMAP1|NET_REGULAR|TORCHLIGHT|CAMPINGEQUIPMENT|KIBBIXEGG|"
    "KIBNIPPENDANT|PILL_STAMINA|";

struct IconFrameBench {
  std::unique_ptr<kv::Game> game =
      std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
  std::string list = kEightItems;
  kv::ItemListFrame frame{
      *game, {.title = "INVENTORY"}, [this]() -> const std::string& { return list; }};

  IconFrameBench() {
    const char* path = std::getenv("KV_BENCH_GMDAT");
    game->data = kv::DataFolder(path ? path : "gmdat");
    frame.Rebuild();
    // The last cell names an item without a picture file: its existence test
    // misses every frame, as a hand-written unit's would.
    frame.entries.back().Name = "NO_SUCH_PICTURE";
    frame.state.Selected = 3;
  }

  void Frame() {
    kv::StepPulse(frame.state);
    frame.Draw({.selection = frame.PulseGreen(), .help = frame.StandardHelp()});
  }
};

void BM_IconFrame(benchmark::State& state) {
  IconFrameBench bench;
  try {
    bench.Frame();  // fills the picture cache
  } catch (const kv::GameError& error) {
    state.SkipWithError(error.what());
    return;
  }
  for (auto _ : state) {
    bench.Frame();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_IconFrame)->Unit(benchmark::kMicrosecond);

// Text tables of 300 lines with the 40 names keyed on the last 40 lines.
struct RebuildBench {
  fs::path root = fs::temp_directory_path() / ("kv_item_list_bench_" + std::to_string(getpid()));
  std::string list = "|";

  RebuildBench() {
    fs::create_directories(root / "str");
    std::ofstream text(root / "str" / "Inventory.dat", std::ios::binary);
    std::ofstream plural(root / "str" / "Multi.dat", std::ios::binary);
    std::ofstream value(root / "str" / "Value.dat", std::ios::binary);
    for (int line = 1; line <= 300; ++line) {
      const std::string name = "ITEM_" + std::to_string(line);
      text << "[" << name << "] a thing of line " << line << "\r\n";
      plural << "[" << name << "] things of line " << line << "\r\n";
      value << "[" << name << "] " << line * 3 << "\r\n";
    }
    for (int unit = 0; unit < 200; ++unit) list += "ITEM_" + std::to_string(261 + unit % 40) + "|";
  }
  ~RebuildBench() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
};

void BM_Rebuild(benchmark::State& state) {
  RebuildBench bench;
  const kv::DataFolder data(bench.root);
  for (auto _ : state) {
    kv::ItemEntries entries = kv::GroupItemList(data, bench.list, {.with_value = true});
    benchmark::DoNotOptimize(entries);
  }
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
