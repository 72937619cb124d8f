// Replays the saved-file fuzzers' seed files through the reader checks on
// every build, with every truncation and single-byte change of each seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "fuzz/reader_checks.h"
#include "model/corpus_seeds.h"

namespace kv::testing {
namespace {

TEST(ReaderCorpus, EverySeedKeepsTheReaderProperties) {
  for (const NamedReaderCheck& reader : kReaderChecks) {
    const std::vector<std::filesystem::path> seeds = Seeds(reader.name);
    EXPECT_FALSE(seeds.empty()) << reader.name;
    for (const std::filesystem::path& seed : seeds) {
      const SeedBytes bytes = ReadSeed(seed);
      EXPECT_EQ(reader.check(bytes), "") << seed;
      // Seeds named exact_* are files as the game writes them.
      if (seed.filename().string().starts_with("exact_")) {
        EXPECT_EQ(CheckGameWrittenFile(reader.name, bytes), "") << seed;
      }
    }
  }
}

TEST(ReaderCorpus, TruncatedAndAlteredSeedsKeepTheReaderProperties) {
  for (const NamedReaderCheck& reader : kReaderChecks) {
    for (const std::filesystem::path& seed : Seeds(reader.name)) {
      const SeedBytes bytes = ReadSeed(seed);
      const std::vector<std::size_t> positions = EveryPosition(bytes.size());
      SweepCutsAndChanges(
          {.seed = seed, .bytes = bytes, .positions = positions, .check = reader.check});
    }
  }
}

}  // namespace
}  // namespace kv::testing
