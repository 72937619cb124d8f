#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_printer.h"

namespace kv {
namespace {

// One reviewed dump under golden/: every breed of a range of ids, every body.
struct GoldenRange {
  int first;
  int last;
  const char* file;
};

constexpr GoldenRange kGoldenRanges[] = {
    {1, 90, "breeds_001_090.txt"},
    {91, 180, "breeds_091_180.txt"},
    {181, 261, "breeds_181_261.txt"},
};

// The dump of every breed of the data, every body, compared with the
// reviewed copy under golden/. After a deliberate data change, run the test
// with KV_UPDATE_GOLDEN=1 to rewrite the copies, and review their diff.
TEST(BreedGoldenTest, DumpsOfTheDataAreUnchanged) {
  const bool update = std::getenv("KV_UPDATE_GOLDEN") != nullptr;
  for (const GoldenRange& range : kGoldenRanges) {
    SCOPED_TRACE(range.file);
    const std::string actual = DumpBreeds(BuiltInBreeds(), range.first, range.last);
    const std::filesystem::path golden = std::filesystem::path(KV_BREEDS_GOLDEN_DIR) / range.file;
    if (update) {
      std::ofstream(golden, std::ios::binary) << actual;
      continue;
    }
    std::ifstream file(golden, std::ios::binary);
    ASSERT_TRUE(file) << "missing " << golden;
    std::stringstream expected;
    expected << file.rdbuf();
    if (expected.str() == actual) continue;

    std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
    const std::filesystem::path written = std::filesystem::path(KV_TEST_OUTPUT_DIR) / range.file;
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
        break;
      }
    }
  }
  if (update) GTEST_SKIP() << "rewrote the golden dumps";
}

}  // namespace
}  // namespace kv
