// libFuzzer target: KV_FUZZ_SCRIPT names the check, "lines" or "files", as
// its corpus folder does.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/script_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kv::testing::ScriptRunEnvironment env;
  constexpr std::string_view kCheck = KV_FUZZ_SCRIPT;
  const std::string broken = kCheck == "lines" ? kv::testing::CheckLineParser(env, {data, size})
                                               : kv::testing::CheckScriptFile(env, {data, size});
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
