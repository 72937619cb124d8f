#pragma once

#include <vector>

#include "script/content_check.h"
#include "util/data_path.h"

namespace kv {

// A purchase or service refused for want of Coins says why in the content's
// own voice: an IFHASCASH (or @IFHASCASH) whose false branch runs on to an
// EXIT or the end of its file without a SIGN, SPEAK, INFO (or a
// RANDOM speech) is reported. The
// branch is followed through SKIPs; any other verb that may branch or run
// another file (a test, a question, SCRIPT) ends the search unreported.
std::vector<ContentFinding> CheckCashRefusalsSayWhy(const DataFolder& data);

}  // namespace kv
