#pragma once

#include <string>
#include <vector>

#include "util/data_path.h"

namespace kv {

// What the check of the game's scripts found: an error the game would stop
// on or a script that cannot work as written, or a note worth a look (an
// unknown verb, which the game ignores).
struct ContentFinding {
  enum class Level { Error, Note };
  Level level = Level::Error;
  std::string where;  // "gmdat\esc\msc\X.dat line 3", "gmdat\map\Town.dat cell (4, 7)"
  std::string what;

  friend bool operator==(const ContentFinding&, const ContentFinding&) = default;
};

// Reads every script file under gmdat\esc and the cell texts of every map
// under gmdat\map, split as the runners split them, and reports malformed
// lines, skips past the end of their file, SCRIPT targets that do not exist
// and SCRIPT chains leading back to their own file, TALK lines on cells
// without a character, characters placed without their gmdat\npc and
// gmdat\esc\npc files, talk-only verbs outside talk files and ITEMSIGN
// outside item scripts, file-runner verbs in cell texts, and unknown verbs
// (notes). A map that cannot be read is itself a finding.
std::vector<ContentFinding> CheckScriptContent(const DataFolder& data);

}  // namespace kv
