/*
 * Copies the hand-written files under gmdat to the output folder, keeping their relative paths.
 * The first path component decides the treatment: sdf is skipped, and esc scripts that hold a tile
 * marker pass through WithTileNumbers before they are written.
 */
#include <algorithm>
#include <fstream>
#include <iterator>

#include "data_parts.h"
#include "town_layout.h"
#include "util/text_edit.h"

namespace kv::datagen {

void MakeAuthoredFiles(const SourceFolder& sources, OutputFolder& out) {
  const std::filesystem::path root = sources.root() / "gmdat";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the order of writes repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    const std::string relative = std::filesystem::relative(path, root).generic_string();
    const std::string first = LowerCase(relative.substr(0, relative.find('/')));
    // Saved state belongs to the player, never to the sources.
    if (first == "sdf") continue;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // A file that fails to open sets the fail bit without end of file, so it stops the run here
    // instead of being written empty.
    if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + path.string());
    if (first == "esc") {
      // Scripts name indoor tiles by piece; the numbers are the generator's.
      const std::string text(bytes.begin(), bytes.end());
      if (text.find("{tile:") != std::string::npos) {
        const std::string numbered = WithTileNumbers(text);
        bytes.assign(numbered.begin(), numbered.end());
      }
    }
    out.Write(relative, bytes);
  }
}

}  // namespace kv::datagen
