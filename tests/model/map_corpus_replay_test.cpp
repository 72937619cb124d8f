// Replays the map and character fuzzers' seed files through their reader
// checks on every build, with truncations and single-byte changes of each
// seed: a reader that gives half a file fails here too.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "map_fuzz/map_reader_checks.h"
#include "model/corpus_seeds.h"

namespace kv::testing {
namespace {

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
    const std::vector<std::filesystem::path> seeds = Seeds(reader.name);
    EXPECT_FALSE(seeds.empty()) << reader.name;
    for (const std::filesystem::path& seed : seeds) {
      const SeedBytes bytes = ReadSeed(seed);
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
    for (const std::filesystem::path& seed : Seeds(reader.name)) {
      const SeedBytes bytes = ReadSeed(seed);
      const auto whole = MapReaderReadLength(reader.name, bytes);
      const std::vector<std::size_t> positions = SweepPositions(bytes.size());
      SweepCutsAndChanges({.seed = seed,
                           .bytes = bytes,
                           .positions = positions,
                           .check = reader.check,
                           .on_cut = [&](std::size_t at, const SeedBytes& cut) {
                             // A whole file cut short is never taken for a whole file.
                             if (whole && at < *whole) {
                               EXPECT_FALSE(MapReaderReadLength(reader.name, cut).has_value())
                                   << seed << " cut to " << at;
                             }
                           }});
    }
  }
}

}  // namespace
}  // namespace kv::testing
