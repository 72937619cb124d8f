// Replays the fuzzers' seed files (tests/model/corpus/<reader>/) through the
// reader checks on every build, and sweeps each seed's truncations and
// single-byte changes: under CI this runs with the sanitizers, so a reader
// that reads out of bounds or overflows fails here even without a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/reader_checks.h"

namespace kv::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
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

TEST(ReaderCorpus, EverySeedKeepsTheReaderProperties) {
  for (const NamedReaderCheck& reader : kReaderChecks) {
    const std::vector<fs::path> seeds = Seeds(reader.name);
    EXPECT_FALSE(seeds.empty()) << reader.name;
    for (const fs::path& seed : seeds) {
      const std::vector<std::uint8_t> bytes = ReadFile(seed);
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
    for (const fs::path& seed : Seeds(reader.name)) {
      const std::vector<std::uint8_t> bytes = ReadFile(seed);
      int failures = 0;
      for (std::size_t length = 0; length < bytes.size() && failures < 3; ++length) {
        const std::vector<std::uint8_t> cut(bytes.begin(),
                                            bytes.begin() + static_cast<std::ptrdiff_t>(length));
        const std::string broken = reader.check(cut);
        if (!broken.empty()) ++failures;
        EXPECT_EQ(broken, "") << seed << " cut to " << length << " bytes";
      }
      for (std::size_t at = 0; at < bytes.size() && failures < 3; ++at) {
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
