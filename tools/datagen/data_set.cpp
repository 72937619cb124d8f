/*
 * Builds the data set by running a table of named parts, each a function that reads the sources
 * and writes to the output folder. GenerateDataSet narrows the table to the requested names,
 * prepares the folders, then lets several threads draw parts from a shared counter. The parts run
 * at the same time and in no fixed finishing order, so none may rely on another's output. Totals
 * and the check for duplicate files wait until all threads have joined.
 */
#include "data_set.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "data_parts.h"

namespace kv::datagen {

// Binary mode keeps line endings as they are in the file; an empty file gives an empty string, one
// that cannot be opened throws.
std::string SourceFolder::ReadText(const std::filesystem::path& relative) const {
  const std::filesystem::path path = root_ / relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<DataPart> AllDataParts() {
  return {
      {"authored", MakeAuthoredFiles},
      {"sounds", MakeSoundFiles},
      {"music", MakeMusicFiles},
      {"title", MakeTitlePicture},
      {"intro", MakeIntroPicture},
      {"game", MakeGamePicture},
      {"credits", MakeCreditsPicture},
      {"kibbix-a", MakeKibbixSheetsFirstHalf},
      {"kibbix-b", MakeKibbixSheetsSecondHalf},
      {"barding", MakeBardingAndChrysalisSheets},
      {"portraits", MakePortraitPictures},
      {"items", MakeItemPictures},
      {"world", MakeWorldMap},
      {"world-tiles", MakeWorldTiles},
      {"towns", MakeTownMaps},
      {"npcs", MakeNpcFiles},
      {"death-texts", MakeDeathTexts},
      {"breed-texts", MakeBreedDescriptions},
      {"town-tiles", MakeTownTiles},
      {"characters", MakeCharacterSprites},
      {"backdrops-a", MakeBackdropsEven},
      {"backdrops-b", MakeBackdropsOdd},
  };
}

GenerateReport GenerateDataSet(const GenerateOptions& options) {
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();

  std::vector<DataPart> parts = AllDataParts();
  if (!options.only.empty()) {
    std::erase_if(parts, [&](const DataPart& part) {
      return std::find(options.only.begin(), options.only.end(), part.name) == options.only.end();
    });
    // Each name must match exactly one part, so a name given twice fails here as well: one part is
    // left against two names.
    if (parts.size() != options.only.size())
      throw std::runtime_error("unknown part name asked for");
  }

  OutputFolder out(options.gmdat);
  out.PrepareFolders();
  const SourceFolder sources(options.sources);

  GenerateReport report;
  report.seconds_per_part.resize(parts.size());
  std::atomic<std::size_t> next{0};
  std::mutex failure_mutex;
  std::string failure;
  auto worker = [&] {
    // The atomic increment hands each index to one thread only, which also lets the timing slots
    // be written without a lock.
    for (std::size_t i = next++; i < parts.size(); i = next++) {
      const auto part_started = Clock::now();
      try {
        parts[i].make(sources, out);
      } catch (const std::exception& error) {
        std::lock_guard lock(failure_mutex);
        // Only the first failure is kept; the remaining parts still run, and the error is thrown
        // after the join.
        if (failure.empty()) failure = parts[i].name + ": " + error.what();
      }
      report.seconds_per_part[i] = {
          parts[i].name, std::chrono::duration<double>(Clock::now() - part_started).count()};
    }
  };
  const int thread_count = std::clamp(options.threads, 1, static_cast<int>(parts.size()));
  std::vector<std::thread> threads;
  // Starts at 1 because the calling thread works too: 4 threads means 3 started here.
  for (int t = 1; t < thread_count; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& thread : threads) thread.join();
  if (!failure.empty()) throw std::runtime_error(failure);

  report.counts = out.counts();
  report.files = out.produced();
  std::sort(report.files.begin(), report.files.end());
  // Sorting has put equal paths side by side, so comparing neighbours finds any duplicate.
  if (std::adjacent_find(report.files.begin(), report.files.end()) != report.files.end())
    throw std::runtime_error("two parts made the same file: " +
                             *std::adjacent_find(report.files.begin(), report.files.end()));
  report.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  return report;
}

}  // namespace kv::datagen
