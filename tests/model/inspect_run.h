#pragma once

// Runs the kibbix-inspect program the build made (KV_KIBBIX_INSPECT) and
// keeps what it printed, as a reviewer at a terminal would see it.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kv::testing {

struct ToolRun {
  int exit_code = -1;
  std::string output;  // stdout and stderr together
};

inline ToolRun Inspect(const std::string& arguments) {
  const std::string command = std::string(KV_KIBBIX_INSPECT) + " " + arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace kv::testing
