/*
 * Maps the game's backslash paths onto the data folder for whole-file reads and writes, and clears
 * leftover temporary files. A write first makes the missing folders and then replaces the file
 * whole, so a crash may leave a dot-named temporary file behind. The cleaning recognises those by
 * name alone, so its name test must follow the naming used by the writers.
 */
#include "model/files/saved_files.h"

#include <filesystem>
#include <system_error>

#include "model/files/saved_files_commit.h"
#include "util/atomic_file.h"
#include "util/concat.h"
#include "util/number_text.h"
#include "util/text_edit.h"

namespace kv {

namespace fs = std::filesystem;

// The folders are spelled as the path spells them.
void MakeSavedFoldersOf(const DataFolder& data, std::string_view game_path) {
  // The first folder is taken to exist: for gmdat\sdf\map\3.dat the loop checks gmdat\sdf, then
  // gmdat\sdf\map, each made inside the one before.
  std::size_t bar = game_path.find('\\');
  while (bar != std::string_view::npos) {
    const std::size_t next = game_path.find('\\', bar + 1);
    if (next == std::string_view::npos) break;
    const std::string_view folder = game_path.substr(0, next);
    if (!data.Exists(folder)) {
      const std::string_view name = game_path.substr(bar + 1, next - bar - 1);
      fs::create_directory(data.Resolve(game_path.substr(0, bar)) / name);
    }
    bar = next;
  }
}

namespace {

// WriteFileAtomically and a commit name their temporary files "." + the
// file's name + "." and six more characters; the saved files all end in
// ".dat", and the commit record is the one other file they write.
bool IsAbandonedSaveFile(const std::string& name) {
  constexpr std::size_t kSuffix = 6;
  const std::string upper = UpperCase(name);
  // The shortest match has 13 characters, such as .a.dat.x1y2z3; testing the size first also keeps
  // the subtraction below from wrapping.
  if (upper.size() < 1 + 4 + 1 + kSuffix + 1 || upper.front() != '.') return false;
  if (upper.compare(upper.size() - kSuffix - 5, 5, ".DAT.") == 0) return true;
  const std::string record = Concat({".", UpperCase(kCommitRecordName), "."});
  return upper.size() == record.size() + kSuffix && upper.starts_with(record);
}

}  // namespace

std::string SavedTownCopyPath(int slot) {
  return "gmdat\\sdf\\map\\" + NumberText(slot) + ".dat";
}

std::vector<std::uint8_t> ReadSavedFile(const DataFolder& data, std::string_view game_path) {
  if (!data.Exists(game_path)) return {};
  return ReadWholeFile(data.Resolve(game_path));
}

void WriteSavedFile(const DataFolder& data, std::string_view game_path,
                    std::span<const std::uint8_t> bytes) {
  MakeSavedFoldersOf(data, game_path);
  WriteFileAtomically(data.ResolveForWrite(game_path), bytes);
}

void RemoveAbandonedSaveFiles(const DataFolder& data, const FolderLock& lock) {
  if (!lock.Holds(data.root())) return;
  for (const std::string_view folder_path : {kSavedFolderPath, kSavedTownFolderPath}) {
    if (!data.Exists(folder_path)) continue;
    std::error_code error;
    // Paths are gathered before any is removed, so the folder does not change while it is being
    // listed.
    std::vector<fs::path> abandoned;
    for (fs::directory_iterator it(data.Resolve(folder_path), error), end; !error && it != end;
         it.increment(error)) {
      if (IsAbandonedSaveFile(it->path().filename().string())) abandoned.push_back(it->path());
    }
    // A file that cannot be removed is passed over without an exception.
    for (const fs::path& path : abandoned) fs::remove(path, error);
  }
}

}  // namespace kv
