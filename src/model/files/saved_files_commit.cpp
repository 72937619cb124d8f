/*
 * Translates game paths for a FileCommit whose record lies in the saved folder, and finishes such
 * a commit at start-up.
 */
#include "model/files/saved_files_commit.h"

#include <filesystem>

#include "model/files/saved_files.h"

namespace kv {

namespace {

std::filesystem::path RecordPath(const DataFolder& data) {
  MakeSavedFoldersOf(data, kCommitRecordPath);
  return data.ResolveForWrite(kCommitRecordPath);
}

}  // namespace

// Constructing this already makes gmdat\sdf if it is missing. The DataFolder is kept by reference
// and must outlive the commit.
SavedFilesCommit::SavedFilesCommit(const DataFolder& data)
    : data_(data), commit_(RecordPath(data)) {}

void SavedFilesCommit::Replace(std::string_view game_path, std::vector<std::uint8_t> bytes) {
  MakeSavedFoldersOf(data_, game_path);
  commit_.Replace(data_.ResolveForWrite(game_path), std::move(bytes));
}

void SavedFilesCommit::Remove(std::string_view game_path) {
  if (data_.Exists(game_path)) commit_.Remove(data_.Resolve(game_path));
}

void SavedFilesCommit::Run(const FileCommitHook& before_step) {
  commit_.Run(before_step);
}

bool FinishSavedFilesCommit(const DataFolder& data, const FolderLock& lock) {
  // The lock is tested before the record is looked at, which may belong to another running copy.
  if (!lock.Holds(data.root()) || !data.Exists(kCommitRecordPath)) return false;
  return FinishFileCommit(data.Resolve(kCommitRecordPath));
}

}  // namespace kv
