#pragma once

#include "util/data_path.h"
#include "util/folder_lock.h"

namespace kv {

// Start-up, before any saved file is read: finishes a commit that a crash
// cut short after it was made, then removes the temporary files of saves
// and commits that were not (see RemoveAbandonedSaveFiles), then puts an old
// version's kennel rewrite in place (see RecoverKennelFile). Those files may
// be another running copy's save in progress, so nothing is touched unless
// the lock held is the data folder's own; returns whether it ran.
bool RecoverInterruptedSaves(const DataFolder& data, const FolderLock& lock);

}  // namespace kv
