#pragma once

#include <string>
#include <vector>

#include "script/command_line.h"
#include "script/script_verbs.h"
#include "util/data_path.h"

namespace kv {

// What the match verbs' lines name that the data folder must hold: the
// character files of MATCH, WATCH and SHITHEAD ids, and the move list of
// RANDOMMATCH and BETMATCH. Returns one message for each missing file.
// arguments: what the verb table says the line's verb names.
std::vector<std::string> MissingMatchData(const DataFolder& data, const CommandLine& line,
                                          VerbArguments arguments);

}  // namespace kv
