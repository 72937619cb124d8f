#pragma once

#include <string>
#include <vector>

#include "script/command_line.h"
#include "script/script_verbs.h"
#include "util/data_path.h"

namespace kv {

// What a check of the scripts can tell about the arguments of the care,
// healing, reward, trade and ENHANCE verbs without running them: fields
// missing, HEAL kinds and ENHANCE words that do nothing, SELL of a kibbix
// other than 1 or 2, IDENTIFY of anything but NEW, barding a breed does
// not have, and trader lists that do not exist. Each text is one fault;
// none for a sound line.
// arguments: what the verb table says the line's verb names.
std::vector<std::string> CheckCareTradeArguments(const DataFolder& data, const CommandLine& line,
                                                 VerbArguments arguments);

}  // namespace kv
