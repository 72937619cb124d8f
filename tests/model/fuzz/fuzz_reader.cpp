// libFuzzer target: one file reader on any bytes. KV_FUZZ_READER names the
// reader as its corpus folder does ("kennel", "town_map", "picture", ...).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/reader_checks.h"
#include "map_fuzz/map_reader_checks.h"
#include "reader_fuzz/game_reader_checks.h"

namespace {

// Searches the three tables in turn, and the first entry with the name wins. The name is fixed
// when the target is built; one that no table holds aborts on the first input, so a misspelt
// target cannot run on without testing anything.
kv::testing::ReaderCheck FuzzedCheck() {
  constexpr std::string_view kReader = KV_FUZZ_READER;
  for (const kv::testing::NamedReaderCheck& reader : kv::testing::kReaderChecks) {
    if (reader.name == kReader) return reader.check;
  }
  for (const kv::testing::NamedMapReaderCheck& reader : kv::testing::kMapReaderChecks) {
    if (reader.name == kReader) return reader.check;
  }
  for (const kv::testing::NamedGameReaderCheck& reader : kv::testing::kGameReaderChecks) {
    if (reader.name == kReader) return reader.check;
  }
  std::fprintf(stderr, "no reader check named %s\n", KV_FUZZ_READER);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = FuzzedCheck()({data, size});
  if (!broken.empty()) {
    // Printed before the abort, which libFuzzer reports as a crash without knowing which property
    // broke.
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
