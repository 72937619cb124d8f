#pragma once

#include <string>
#include <vector>

#include "script/command_line.h"
#include "script/script_verbs.h"

namespace kv {

class DataFolder;

// What a check of the scripts can tell about one line of the state, travel,
// presentation and map editing verbs without running it: the files it
// names (documents, sounds, tracks, town maps), the cells it names lying in
// the town grid, and the character it places.
struct VerbArgumentCheck {
  std::vector<std::string> errors;
  int character = 0;  // a character UPDATENPC places, whose files must exist
};

// arguments: what the verb table says the line's verb names.
VerbArgumentCheck CheckVerbArguments(const DataFolder& data, const CommandLine& line,
                                     VerbArguments arguments);

}  // namespace kv
