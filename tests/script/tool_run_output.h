#pragma once

#include <string>

#include "run_script_tool.h"

namespace kv::testing {

// Whether the tool's run printed the text.
inline bool Holds(const ToolRun& run, const std::string& text) {
  return run.output.find(text) != std::string::npos;
}

}  // namespace kv::testing
