#pragma once

#include <filesystem>

namespace kv {

// Holds the lock that marks this as the running copy of the game for as long
// as it lives. The lock is an advisory flock, so a copy that crashed leaves
// nothing stale behind.
class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  ~SingleInstanceLock();
  SingleInstanceLock(SingleInstanceLock&& other) noexcept;
  SingleInstanceLock& operator=(SingleInstanceLock&& other) noexcept;
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // True when this process holds the lock.
  bool held() const { return fd_ >= 0; }

  // Takes the lock of the installation whose data folder is given: a file in
  // its sdf folder, or in the user's runtime folder when sdf cannot be
  // written. Returns whether this is the only running copy; when no lock file
  // can be made at all, the game runs rather than refusing to start.
  bool Acquire(const std::filesystem::path& data_folder);

  // Takes the lock on one file; false when another process holds it.
  bool AcquireFile(const std::filesystem::path& lock_file);

 private:
  void Release();
  int fd_ = -1;
};

}  // namespace kv
