#pragma once

#include <filesystem>

#include "util/folder_lock.h"

namespace kv {

// Holds the lock that marks this as the running copy of the game for as long
// as it lives: a lock on the data folder itself (see FolderLock), the one
// place that exists before the game has written anything, so two copies
// always contend for the same lock whatever they save meanwhile.
class SingleInstanceLock {
 public:
  // Returns whether this is the only running copy. Where no lock can be
  // taken at all the game runs rather than refusing to start, but without
  // the lock (held() is false), so it tidies nothing another copy may be
  // writing.
  bool Acquire(const std::filesystem::path& data_folder);

  // True when this process holds the lock.
  bool held() const { return lock_.held(); }
  const FolderLock& folder_lock() const { return lock_; }

 private:
  FolderLock lock_;
};

}  // namespace kv
