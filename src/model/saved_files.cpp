/*
 * Reads and writes saved files by their game path and clears temporary files that an unfinished
 * write left in the save folder. Writing goes through WriteFileAtomically, whose temporary names
 * the cleanup recognises.
 */
#include "model/saved_files.h"

#include <filesystem>
#include <system_error>

#include "util/atomic_file.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace fs = std::filesystem;

std::string SavedTownCopyPath(int slot) {
  return "gmdat\\sdf\\map\\" + NumberText(slot) + ".dat";
}

std::vector<std::uint8_t> ReadSavedFile(const DataFolder& data, std::string_view game_path) {
  // A file that does not exist reads as no bytes, so the caller cannot tell it from an empty one.
  if (!data.Exists(game_path)) return {};
  return ReadWholeFile(data.Resolve(game_path));
}

void WriteSavedFile(const DataFolder& data, std::string_view game_path,
                    std::span<const std::uint8_t> bytes) {
  if (!data.Exists(kSavedFolderPath)) {
    std::error_code ignored;
    fs::create_directories(data.root() / "sdf", ignored);
  }
  WriteFileAtomically(data.ResolveForWrite(game_path), bytes);
}

void RemoveAbandonedSaveFiles(const DataFolder& data) {
  if (!data.Exists(kSavedFolderPath)) return;
  const fs::path folder = data.Resolve(kSavedFolderPath);
  // WriteFileAtomically names its temporary file "." + the file's name + "."
  // and six more characters; the name keeps the letter case of the file.
  const std::string_view saved_names[] = {"Config.dat", "Career.dat", "Kennel.dat"};
  std::error_code error;
  // Paths are gathered first and removed after the walk, so the folder does not change under its
  // iterator.
  std::vector<fs::path> abandoned;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = UpperCase(it->path().filename().string());
    for (std::string_view saved : saved_names) {
      const std::string prefix = "." + UpperCase(saved) + ".";
      // The exact length matters: ".CAREER.DAT." has 12 characters, so only an 18-character name
      // matches.
      if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
        abandoned.push_back(it->path());
      }
    }
  }
  // With an error code a failed removal does not throw, and the remaining files are still tried.
  for (const fs::path& path : abandoned) fs::remove(path, error);
}

}  // namespace kv
