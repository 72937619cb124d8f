/*
 * Writes generated files below one root folder and keeps a record of them. Each game path first
 * goes through NormaliseGamePath, then the new bytes are compared with the file on disk, and only
 * a difference causes a write. Files that were already right are recorded too, so the list of
 * produced paths covers both cases. The mutex guards that list and the counts, not the work on
 * disk.
 */
#include "output_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "util/text_edit.h"

namespace kv::datagen {

namespace {

// A missing file makes file_size set the error code, which counts as different. Comparing sizes
// first spares reading a file that cannot match.
bool SameBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size != bytes.size()) return false;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  return std::equal(old.begin(), old.end(), bytes.begin(), bytes.end());
}

}  // namespace

// Turns "thm\1.dat" into "thm/1.dat" and throws for a path that is absolute, holds a colon, or has
// an empty, "." or ".." part. The "sdf" test looks at the first part only.
std::string NormaliseGamePath(std::string_view game_path) {
  std::string path(game_path);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.empty() || path.front() == '/' || path.find(':') != std::string::npos)
    throw std::runtime_error("not a data folder path: " + std::string(game_path));
  std::size_t start = 0;
  bool first = true;
  // With <= a trailing slash yields one last empty part, which is refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..")
      throw std::runtime_error("not a data folder path: " + std::string(game_path));
    if (first && LowerCase(part) == "sdf")
      throw std::runtime_error("the player's saved state is not the generator's: " +
                               std::string(game_path));
    first = false;
    start = end + 1;
  }
  return path;
}

OutputFolder::OutputFolder(std::filesystem::path gmdat) : root_(std::move(gmdat)) {}

void OutputFolder::PrepareFolders() {
  std::filesystem::create_directories(root_);
  // Only make the folders: whatever the player has saved there stays as it is.
  if (!std::filesystem::exists(root_ / "sdf")) std::filesystem::create_directory(root_ / "sdf");
  // The names are compared through LowerCase because a file system that tells cases apart would
  // otherwise get a second "Map" beside an existing "map".
  bool has_map = false;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / "sdf"))
    if (entry.is_directory() && LowerCase(entry.path().filename().string()) == "map")
      has_map = true;
  if (!has_map) std::filesystem::create_directory(root_ / "sdf" / "Map");
}

// Calls running at the same time must have different targets, since the name of the temporary file
// depends on the target alone.
void OutputFolder::Write(std::string_view game_path, std::span<const std::uint8_t> bytes) {
  const std::string relative = NormaliseGamePath(game_path);
  const std::filesystem::path target = root_ / relative;
  const bool unchanged = SameBytes(target, bytes);
  if (!unchanged) {
    std::filesystem::create_directories(target.parent_path());
    // Write beside the target and rename over it, so that an interrupted
    // build never leaves a half-written picture for the game to choke on.
    std::filesystem::path temporary = target;
    temporary += ".partial";
    {
      // The stream lives in its own block so that the file is closed before the rename; Windows
      // can refuse to rename a file that is still open.
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
      if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, target);
  }
  // Reached only when nothing above has thrown, so a failed write is neither counted nor listed.
  std::lock_guard lock(mutex_);
  (unchanged ? counts_.unchanged : counts_.written) += 1;
  produced_.push_back(relative);
}

// The characters go out byte for byte, with no conversion of line ends.
void OutputFolder::WriteText(std::string_view game_path, std::string_view text) {
  Write(game_path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

OutputFolder::Counts OutputFolder::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

// Returns a copy made under the lock, which later writes do not alter.
std::vector<std::string> OutputFolder::produced() const {
  std::lock_guard lock(mutex_);
  return produced_;
}

}  // namespace kv::datagen
