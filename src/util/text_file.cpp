/*
 * Splits text into lines in a single pass over its bytes; ReadTextLines loads the whole file and
 * hands its bytes to the same splitter.
 */
#include "util/text_file.h"

#include "util/atomic_file.h"

namespace kv {

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      // A moved-from string has no guaranteed content, so it is emptied before the next line is
      // gathered.
      line.clear();
      // Steps over the LF of a CR LF pair, which would otherwise add an empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> ReadTextLines(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  return SplitTextLines(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace kv
