#pragma once

#include <filesystem>

namespace kv {

// An advisory lock (flock) on a folder itself, held for as long as this
// lives: a process that ends in any way, a crash included, drops it, so
// nothing stale is ever left behind. Locking the folder rather than a file
// in it needs nothing written, so the lock is in the same place whether or
// not the folders below exist yet, and on a read-only installation too.
class FolderLock {
 public:
  enum class Outcome {
    Held,         // this process holds the lock now
    HeldByOther,  // another process (or another lock in this one) holds it
    Unavailable,  // the folder cannot be opened or this file system has no locks
  };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Gives up a lock held before, then tries the folder without waiting.
  Outcome Acquire(const std::filesystem::path& folder);

  bool held() const { return fd_ >= 0; }
  // Whether the lock is held and is that folder's (by identity, not by
  // spelling).
  bool Holds(const std::filesystem::path& folder) const;

 private:
  void Release();
  int fd_ = -1;
  std::filesystem::path folder_;
};

}  // namespace kv
