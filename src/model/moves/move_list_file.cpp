/*
 * Turns a list name into a path, and the lines of such a file into move names; neither function
 * opens the file.
 */
#include "model/moves/move_list_file.h"

namespace kv {

std::string MoveListPath(std::string_view list) {
  if (list.empty()) return std::string(kMoveFilePath);
  return "gmdat\\str\\rml\\" + std::string(list) + ".dat";
}

std::vector<std::string> MoveListEntries(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    const std::size_t open = line.find('[');
    if (open == std::string::npos) continue;
    // Starts after the "[", so an earlier "]" is ignored: "a] [KICK]" gives KICK.
    const std::size_t close = line.find(']', open + 1);
    if (close == std::string::npos) continue;
    names.push_back(line.substr(open + 1, close - open - 1));
  }
  return names;
}

}  // namespace kv
