// What the kennel club and the glossary cost on the generated data set:
// building the kennel list of a breeder with 200 kibbix among 400 (read from
// the file and sorted by name; target under 10 ms), and composing one frame
// of the kennel club over that list and of a scrolled glossary page (target
// under 1 ms each; a frame lasts 30 ms). Run it from the build folder, or
// name another data folder in KV_BENCH_GMDAT.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/files/kennel.h"
#include "platform/headless_backend.h"
#include "screens/glossary_reader.h"
#include "screens/kennel_club_list.h"
#include "screens/kennel_club_screen.h"
#include "ui/game.h"

namespace {

namespace fs = std::filesystem;

// The built data folder with an sdf of the benchmark's own.
struct BenchFolder {
  fs::path root = fs::temp_directory_path() / ("kv-bench-kennel-" + std::to_string(getpid()));
  BenchFolder() {
    const char* path = std::getenv("KV_BENCH_GMDAT");
    const fs::path built = fs::absolute(path ? path : "gmdat");
    fs::create_directories(root / "gmdat" / "sdf");
    for (const fs::directory_entry& entry : fs::directory_iterator(built))
      if (entry.is_directory() && entry.path().filename() != "sdf")
        fs::create_directory_symlink(entry.path(), root / "gmdat" / entry.path().filename());
  }
  ~BenchFolder() { fs::remove_all(root); }
  kv::DataFolder Data() const { return kv::DataFolder(root / "gmdat"); }
};

// 400 kibbix, every other one the breeder's, with names and Prowess mixed.
void LodgeKennel(const kv::DataFolder& data) {
  kv::KennelContents kennel;
  for (int i = 0; i < 400; ++i) {
    kv::KibbixRecord k;
    k.Breed = static_cast<std::int16_t>(1 + (i * 37) % 261);
    k.Name = "Kib" + std::to_string((i * 7919) % 1000);
    k.Prowess = static_cast<std::int16_t>((i * 13) % 120);
    for (kv::MoveSlot& m : k.Moves) m.Name = "NOTHING";
    kennel.entries.push_back({static_cast<std::int16_t>(1 + i % 2), k});
  }
  kv::SaveKennel(data, kennel);
}

struct ScreenBench {
  BenchFolder folder;
  std::unique_ptr<kv::Game> game =
      std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
  ScreenBench() {
    game->data = folder.Data();
    LodgeKennel(game->data);
    game->model.CurrentSlot = 1;
    game->model.Careers[1].Name = "Ada";
    game->model.Careers[1].KnownBreeds = "|1|4|7|10|";
  }
};

void BM_BuildKennelList(benchmark::State& state) {
  ScreenBench bench;
  for (auto _ : state) {
    auto rows = kv::BuildKennelList(bench.game->data, 1, {.key = kv::kSortByName, .direction = 1},
                                    bench.game->model.Careers[1]);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_BuildKennelList)->Unit(benchmark::kMillisecond);

void BM_KennelClubFrame(benchmark::State& state) {
  ScreenBench bench;
  kv::KennelClubScreen screen{.game = *bench.game};
  kv::RebuildKennelClub(screen);
  screen.s.TopOffset = 50;
  screen.s.Selected = 53;
  for (auto _ : state) kv::DrawKennelClub(screen);
}
BENCHMARK(BM_KennelClubFrame)->Unit(benchmark::kMicrosecond);

void BM_GlossaryFrame(benchmark::State& state) {
  ScreenBench bench;
  const std::string text = kv::ReadGlossaryPage(*bench.game, "WorldControls");
  const int range = kv::GlossaryScrollRange(*bench.game, text);
  for (auto _ : state) kv::DrawGlossaryFrame(*bench.game, text, "Game Controls", range, range / 2);
}
BENCHMARK(BM_GlossaryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
