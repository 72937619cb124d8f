#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The lines of a text table, split at CR LF, LF or a lone CR; a last line
// without an ending counts, an ending after the last line adds no empty one.
// Errors as ReadWholeFile.
std::vector<std::string> ReadTextLines(const std::filesystem::path& path);

// The same split for text already in memory.
std::vector<std::string> SplitTextLines(std::string_view text);

}  // namespace kv
