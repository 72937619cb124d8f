#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/script_checks.h"

namespace kv::testing {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every seed and finding of the two fuzz targets keeps its property, each
// in an environment of its own.
TEST(ScriptCorpus, EverySeedEndsNormallyOrWithTheScriptError) {
  int seeds = 0;
  for (const char* folder : {"lines", "files"}) {
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(KV_SCRIPT_CORPUS_DIR) / folder)) {
      SCOPED_TRACE(entry.path().string());
      const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
      ScriptRunEnvironment env;  // each seed its own, as a fuzz run starts
      const std::string broken = std::string(folder) == "lines" ? CheckLineParser(env, bytes)
                                                                : CheckScriptFile(env, bytes);
      EXPECT_EQ(broken, "");
      ++seeds;
    }
  }
  EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace kv::testing
