#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kv::testing {

// What one run of a program (most often `kibbix-inspect run-script`) printed
// and how it ended.
struct ToolRun {
  int exit_code = 0;
  std::string output;
};

// Runs a shell command line, keeping what it printed and how it ended.
inline ToolRun RunCommandLine(const std::string& command) {
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
    run.output += buffer;
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs the tool with the given arguments on the built data folder, or on
// another; neither is written (--save writes beside the careers file).
inline ToolRun RunTool(const std::string& arguments, const std::string& data = KV_DATA_DIR) {
  return RunCommandLine(std::string(KV_KIBBIX_INSPECT) + " run-script " + arguments + " --data " +
                        data + " 2>&1");
}

}  // namespace kv::testing
