/*
 * Runs the start-up repairs in order under the data folder's lock.
 */
#include "model/files/save_recovery.h"

#include "model/files/kennel.h"
#include "model/files/saved_files.h"
#include "model/files/saved_files_commit.h"

namespace kv {

bool RecoverInterruptedSaves(const DataFolder& data, const FolderLock& lock) {
  if (!lock.Holds(data.root())) return false;
  // First, since a made commit may still need files that the next call removes.
  FinishSavedFilesCommit(data, lock);
  RemoveAbandonedSaveFiles(data, lock);
  RecoverKennelFile(data);
  return true;
}

}  // namespace kv
