#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The whole move file, used when no move list is named.
inline constexpr std::string_view kMoveFilePath = "gmdat\\str\\moves.dat";

// "gmdat\str\rml\<list>.dat", or the whole move file for an empty name.
std::string MoveListPath(std::string_view list);

// The move names of a move list or move file: a line is an entry when it
// holds a "[" with a "]" after it, and its name is the text between the
// first "[" and the first "]" after it. Other lines (blank lines, notes,
// the descriptions after the names) are passed over.
std::vector<std::string> MoveListEntries(const std::vector<std::string>& lines);

}  // namespace kv
