#pragma once

#include <memory>

#include "platform/headless_backend.h"
#include "platform/platform.h"

namespace kv::testing {

// A platform on the headless device, with the device kept at hand for
// scripting input and looking at frames.
struct HeadlessPlatform {
  explicit HeadlessPlatform(const HeadlessOptions& options = {})
      : owned(std::make_unique<HeadlessBackend>(options)), device(*owned), p(std::move(owned)) {}

  std::unique_ptr<HeadlessBackend> owned;
  HeadlessBackend& device;
  Platform p;
};

}  // namespace kv::testing
