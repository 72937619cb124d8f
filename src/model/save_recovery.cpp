/*
 * Repairs an interrupted save under the folder lock: the pending commit is finished before
 * leftover temporary files are removed and the kennel file is recovered.
 */
#include "model/save_recovery.h"

#include "model/kennel.h"
#include "model/saved_files.h"
#include "model/saved_files_commit.h"

namespace kv {

bool RecoverInterruptedSaves(const DataFolder& data, const FolderLock& lock) {
  if (!lock.Holds(data.root())) return false;
  FinishSavedFilesCommit(data, lock);
  RemoveAbandonedSaveFiles(data, lock);
  RecoverKennelFile(data);
  return true;
}

}  // namespace kv
