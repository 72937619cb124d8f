// Replays the map and character fuzzers' seed files
// (tests/model/corpus/<reader>/) through their reader checks on every build,
// with truncations and single-byte changes of each seed: under CI this runs
// with the sanitizers, so a reader that reads out of bounds or gives half a
// file fails here even without a fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "map_fuzz/map_reader_checks.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadSeed(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Seeds(std::string_view reader) {
  std::vector<fs::path> seeds;
  for (const auto& entry : fs::directory_iterator(fs::path(KV_MODEL_CORPUS_DIR) / reader)) {
    if (entry.is_regular_file()) seeds.push_back(entry.path());
  }
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

// The positions a sweep visits: all of a small seed; of a town map (15 kB
// and more) the first and last 120 bytes and every 127th between, enough to
// cut or change every field of many cells, the music and the title.
std::vector<std::size_t> SweepPositions(std::size_t size) {
  std::vector<std::size_t> positions;
  for (std::size_t at = 0; at < size; ++at) {
    if (size <= 4096 || at < 120 || at + 120 >= size || at % 127 == 0) positions.push_back(at);
  }
  return positions;
}

TEST(MapReaderCorpus, SeedsKeepTheReaderPropertiesAndExactOnesReadWhole) {
  for (const NamedMapReaderCheck& reader : kMapReaderChecks) {
    const std::vector<fs::path> seeds = Seeds(reader.name);
    EXPECT_FALSE(seeds.empty()) << reader.name;
    for (const fs::path& seed : seeds) {
      const std::vector<std::uint8_t> bytes = ReadSeed(seed);
      EXPECT_EQ(reader.check(bytes), "") << seed;
      // exact_* seeds are whole files, cut_* ones are not.
      const std::string name = seed.filename().string();
      const auto read = MapReaderReadLength(reader.name, bytes);
      if (name.starts_with("exact_")) {
        EXPECT_EQ(read, bytes.size()) << seed;
      }
      if (name.starts_with("cut_")) {
        EXPECT_FALSE(read.has_value()) << seed;
      }
    }
  }
}

TEST(MapReaderCorpus, TruncatedAndAlteredSeedsKeepTheReaderProperties) {
  for (const NamedMapReaderCheck& reader : kMapReaderChecks) {
    for (const fs::path& seed : Seeds(reader.name)) {
      const std::vector<std::uint8_t> bytes = ReadSeed(seed);
      const auto whole = MapReaderReadLength(reader.name, bytes);
      int failures = 0;
      for (std::size_t at : SweepPositions(bytes.size())) {
        if (failures >= 3) break;
        const std::vector<std::uint8_t> cut(bytes.begin(),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(at));
        const std::string broken = reader.check(cut);
        if (!broken.empty()) ++failures;
        EXPECT_EQ(broken, "") << seed << " cut to " << at << " bytes";
        // A whole file cut short is never taken for a whole file.
        if (whole && at < *whole) {
          EXPECT_FALSE(MapReaderReadLength(reader.name, cut).has_value())
              << seed << " cut to " << at;
        }
      }
      for (std::size_t at : SweepPositions(bytes.size())) {
        if (failures >= 3) break;
        std::vector<std::uint8_t> changed = bytes;
        changed[at] ^= 0xFF;
        const std::string broken = reader.check(changed);
        if (!broken.empty()) ++failures;
        EXPECT_EQ(broken, "") << seed << " with byte " << at << " changed";
      }
    }
  }
}

}  // namespace
}  // namespace kv::testing
