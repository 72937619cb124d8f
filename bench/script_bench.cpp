// What the script interpreter costs where it runs most: panels expand their
// text on every frame, and map cells and screens run single lines.
// Targets: a 200-character text without "&" well under 1 us, with three
// placeholders under 2 us; one line prepared and dispatched under 2 us; a
// 500-line file of flag tests and skips, no screen, under 1 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless_backend.h"
#include "script/command_runner.h"
#include "script/install.h"
#include "script/placeholders.h"
#include "ui/game.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<kv::Game> BenchGame() {
  auto game = std::make_unique<kv::Game>(std::make_unique<kv::HeadlessBackend>());
  const fs::path root = fs::temp_directory_path() / "kv_script_bench" / "gmdat";
  fs::create_directories(root / "esc" / "msc");
  std::ofstream file(root / "esc" / "msc" / "Bench.dat", std::ios::binary);
  for (int i = 0; i < 250; ++i) file << "IF GOT_MAP,1\r\nFLAG NEVER_RUN\r\n";
  file.close();
  // FLAG reads the task file to tell a new task.
  fs::create_directories(root / "str");
  std::ofstream(root / "str" / "Tasks.dat", std::ios::binary) << "[GOT_MAP_2] Find the map\r\n";
  game->data = kv::DataFolder(root);
  kv::InstallScriptInterpreter(*game);
  game->model.CurrentSlot = 1;
  game->model.Careers[1].Name = "Ada";
  game->model.Careers[1].Flags = "|GOT_MAP|";
  game->model.Careers[1].Kibbix[1].Name = "Nib";
  return game;
}

void BM_ExpandWithoutPlaceholders(benchmark::State& state) {
  auto game = BenchGame();
  const std::string text(200, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(kv::ExpandScriptText(*game, text));
}
BENCHMARK(BM_ExpandWithoutPlaceholders);

void BM_ExpandThreePlaceholders(benchmark::State& state) {
  auto game = BenchGame();
  std::string text = "&PLAYERNAME& looks at &KIBNAME1& and says:&NEWLINE&";
  text += std::string(200 - text.size(), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(kv::ExpandScriptText(*game, text));
}
BENCHMARK(BM_ExpandThreePlaceholders);

void BM_RunOneLine(benchmark::State& state) {
  auto game = BenchGame();
  for (auto _ : state) kv::RunScriptCommand(*game, "  flag   GOT_MAP_2 ", 3, 4);
}
BENCHMARK(BM_RunOneLine);

void BM_RunFileOfTests(benchmark::State& state) {
  auto game = BenchGame();
  for (auto _ : state) kv::RunScriptCommand(*game, "SCRIPT Bench", 3, 4);
}
BENCHMARK(BM_RunFileOfTests)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
