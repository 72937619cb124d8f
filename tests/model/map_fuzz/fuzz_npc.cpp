// libFuzzer target: the town character reader on any bytes.
#include <cstdio>
#include <cstdlib>

#include "map_reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = kv::testing::CheckNpcReader({data, size});
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
