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

// The dump of every breed of the data, every body, compared with the
// reviewed copy under golden/. After a deliberate data change, run the test
// with KV_UPDATE_GOLDEN=1 to rewrite the copy, and review its diff.
TEST(BreedGoldenTest, DumpOfBreedsOneToNinetyIsUnchanged) {
  const std::string actual = DumpBreeds(BuiltInBreeds(), 1, 90);
  const std::filesystem::path golden =
      std::filesystem::path(KV_BREEDS_GOLDEN_DIR) / "breeds_001_090.txt";
  if (std::getenv("KV_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << actual;
    GTEST_SKIP() << "rewrote " << golden;
  }
  std::ifstream file(golden, std::ios::binary);
  ASSERT_TRUE(file) << "missing " << golden;
  std::stringstream expected;
  expected << file.rdbuf();
  if (expected.str() == actual) return;

  std::filesystem::create_directories(KV_TEST_OUTPUT_DIR);
  const std::filesystem::path written =
      std::filesystem::path(KV_TEST_OUTPUT_DIR) / "breeds_001_090.txt";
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
      FAIL() << "dump differs from " << golden << " at line " << line << "\n  golden: " << want_line
             << "\n  now:    " << got_line << "\nwhole dump written to " << written;
    }
  }
}

}  // namespace
}  // namespace kv
