#include <gtest/gtest.h>

#include <filesystem>

#include "breeds/breed_catalogue.h"
#include "breeds/breed_printer.h"
#include "testing/golden_file.h"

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
// reviewed copies under golden/.
TEST(BreedGoldenTest, DumpsOfTheDataAreUnchanged) {
  for (const GoldenRange& range : kGoldenRanges) {
    SCOPED_TRACE(range.file);
    testing::ExpectMatchesGoldenFile(DumpBreeds(BuiltInBreeds(), range.first, range.last),
                                     std::filesystem::path(KV_BREEDS_GOLDEN_DIR) / range.file);
  }
  if (testing::UpdatingGoldenFiles()) GTEST_SKIP() << "rewrote the golden dumps";
}

}  // namespace
}  // namespace kv
