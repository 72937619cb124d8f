// Replays the game readers' seed files through their checks on every build,
// with truncations and single-byte changes of each seed (under CI with the
// sanitizers, so a reader that reads out of bounds fails even without a
// fuzzer).
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "game_reader_checks.h"
#include "model/corpus_seeds.h"

namespace kv::testing {
namespace {

// All of a small seed; of a larger one (pictures, music) the first and last
// 200 bytes, where the headers and the closing chunks lie, and every 61st
// between.
std::vector<std::size_t> SweepPositions(std::size_t size) {
  std::vector<std::size_t> positions;
  for (std::size_t at = 0; at < size; ++at) {
    if (size <= 2048 || at < 200 || at + 200 >= size || at % 61 == 0) positions.push_back(at);
  }
  return positions;
}

// One test a reader, so that each runs (and is timed) on its own.
class GameReaderCorpus : public ::testing::TestWithParam<NamedGameReaderCheck> {};

TEST_P(GameReaderCorpus, EverySeedKeepsTheReaderProperties) {
  const NamedGameReaderCheck& reader = GetParam();
  const std::vector<std::filesystem::path> seeds = Seeds(reader.name);
  EXPECT_FALSE(seeds.empty()) << reader.name;
  for (const std::filesystem::path& seed : seeds) {
    EXPECT_EQ(reader.check(ReadSeed(seed)), "") << seed;
  }
}

TEST_P(GameReaderCorpus, TruncatedAndAlteredSeedsKeepTheReaderProperties) {
  const NamedGameReaderCheck& reader = GetParam();
  for (const std::filesystem::path& seed : Seeds(reader.name)) {
    const SeedBytes bytes = ReadSeed(seed);
    const std::vector<std::size_t> positions = SweepPositions(bytes.size());
    SweepCutsAndChanges(
        {.seed = seed, .bytes = bytes, .positions = positions, .check = reader.check});
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, GameReaderCorpus, ::testing::ValuesIn(kGameReaderChecks),
                         [](const ::testing::TestParamInfo<NamedGameReaderCheck>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kv::testing
