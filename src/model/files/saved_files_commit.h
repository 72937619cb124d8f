#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "util/data_path.h"
#include "util/file_commit.h"
#include "util/folder_lock.h"

namespace kv {

// The commit record of the saved files (see FileCommit); the game never had
// such a file, so it is ours alone.
inline constexpr std::string_view kCommitRecordName = "Pending.commit";
inline constexpr std::string_view kCommitRecordPath = "gmdat\\sdf\\Pending.commit";

// Every operation that changes more than one saved file changes them in one
// of these, so that a crash leaves all of them as they were or all as
// changed: deleting a career, moving a kibbix between a career and the
// kennel, and any later move of kibbix or coins between the careers and
// the kennel.
class SavedFilesCommit {
 public:
  explicit SavedFilesCommit(const DataFolder& data);

  // Makes the file's folders (gmdat\sdf, gmdat\sdf\Map) when they are
  // missing.
  void Replace(std::string_view game_path, std::vector<std::uint8_t> bytes);
  // Removes the saved file when the commit is made, if it exists then.
  void Remove(std::string_view game_path);

  void Run(const FileCommitHook& before_step = nullptr);

 private:
  const DataFolder& data_;
  FileCommit commit_;
};

// Start-up, before any saved file is read: finishes a commit that a crash
// cut short after it was made. Nothing is done unless the lock given is the
// data folder's own (a commit may be another running copy's, in
// progress). Returns whether a commit was finished.
bool FinishSavedFilesCommit(const DataFolder& data, const FolderLock& lock);

}  // namespace kv
