#pragma once

// Comparison of a text dump with its reviewed copy under a golden/ folder.
// After a deliberate change, run the test with KV_UPDATE_GOLDEN=1 to rewrite
// the copies, and review their diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kv::testing {

inline bool UpdatingGoldenFiles() {
  return std::getenv("KV_UPDATE_GOLDEN") != nullptr;
}

// Fails the test at the first line where `actual` differs from the golden
// file, and leaves the whole of `actual` under the test output folder for a
// diff. With KV_UPDATE_GOLDEN set it rewrites the golden file instead.
inline void ExpectMatchesGoldenFile(const std::string& actual,
                                    const std::filesystem::path& golden) {
  if (UpdatingGoldenFiles()) {
    std::ofstream(golden, std::ios::binary) << actual;
    return;
  }
  std::ifstream file(golden, std::ios::binary);
  ASSERT_TRUE(file) << "missing " << golden;
  std::stringstream expected;
  expected << file.rdbuf();
  if (expected.str() == actual) return;

  std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
  const std::filesystem::path written =
      std::filesystem::path(KV_TEST_OUTPUT_DIR) / golden.filename();
  std::ofstream(written, std::ios::binary) << actual;
  std::istringstream want(expected.str());
  std::istringstream got(actual);
  std::string want_line;
  std::string got_line;
  for (int line = 1;; ++line) {
    const bool more_want = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    if (!more_want && !more_got) break;
    if (!more_want || !more_got || want_line != got_line) {
      ADD_FAILURE() << "dump differs from " << golden << " at line " << line
                    << "\n  golden: " << want_line << "\n  now:    " << got_line
                    << "\nwhole dump written to " << written;
      return;
    }
  }
}

}  // namespace kv::testing
