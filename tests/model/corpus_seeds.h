#pragma once

// The fuzzers' seed files under tests/model/corpus/<reader>/ (or another
// corpus folder), and the sweep
// of their truncations and single-byte changes that the replay tests run on
// every build (under CI with the sanitizers, so a reader that reads out of
// bounds fails even without a fuzzer).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The folder of the corpus folders: the model's readers' by default.
#ifndef KV_CORPUS_DIR
#define KV_CORPUS_DIR KV_MODEL_CORPUS_DIR
#endif

namespace kv::testing {

using SeedBytes = std::vector<std::uint8_t>;
// Answers "" when the reader keeps its properties on the bytes, else what broke.
using SeedCheck = std::string (*)(std::span<const std::uint8_t> bytes);

// "careers/exact_two_careers" -> the seed file's full path.
inline std::string CorpusSeed(std::string_view relative) {
  return (std::filesystem::path(KV_CORPUS_DIR) / relative).string();
}

inline SeedBytes ReadSeed(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seeds of one reader, in name order.
inline std::vector<std::filesystem::path> Seeds(std::string_view reader) {
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(KV_CORPUS_DIR) / reader)) {
    if (entry.is_regular_file()) seeds.push_back(entry.path());
  }
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

inline std::vector<std::size_t> EveryPosition(std::size_t size) {
  std::vector<std::size_t> positions(size);
  for (std::size_t at = 0; at < size; ++at) positions[at] = at;
  return positions;
}

struct SeedSweep {
  const std::filesystem::path& seed;
  const SeedBytes& bytes;
  std::span<const std::size_t> positions;  // where to cut, then where to change a byte
  SeedCheck check;
  // Also shown every cut, for checks of its own.
  std::function<void(std::size_t length, const SeedBytes& cut)> on_cut = {};
};

// Runs the check on the seed cut short at each position, then on the seed
// with the byte at each position flipped. A broken reader stops the sweep
// after three failures, so it reports a few cases, not thousands.
inline void SweepCutsAndChanges(const SeedSweep& sweep) {
  int failures = 0;
  for (const std::size_t at : sweep.positions) {
    if (failures >= 3) break;
    const SeedBytes cut(sweep.bytes.begin(), sweep.bytes.begin() + static_cast<std::ptrdiff_t>(at));
    const std::string broken = sweep.check(cut);
    if (!broken.empty()) ++failures;
    EXPECT_EQ(broken, "") << sweep.seed << " cut to " << at << " bytes";
    if (sweep.on_cut) sweep.on_cut(at, cut);
  }
  for (const std::size_t at : sweep.positions) {
    if (failures >= 3) break;
    SeedBytes changed = sweep.bytes;
    changed[at] ^= 0xFF;
    const std::string broken = sweep.check(changed);
    if (!broken.empty()) ++failures;
    EXPECT_EQ(broken, "") << sweep.seed << " with byte " << at << " changed";
  }
}

}  // namespace kv::testing
