#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kv {

// A plain-text record of what the player was shown and answered, in the
// order it happened: signs, messages and speech, menus with their entries
// and choice, yes/no answers, typed text, sounds and music, and the seams
// called. Off unless a test or a tool turns it on, so a normal run pays
// nothing for it.
struct Transcript {
  bool on = false;
  // Also each script file line as it runs: "LINE <file>:<n> <text>".
  bool trace_lines = false;
  std::vector<std::string> lines;

  void Add(std::string line) {
    if (on) lines.push_back(std::move(line));
  }
};

}  // namespace kv
