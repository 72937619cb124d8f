/*
 * Keeps a folder locked through one open descriptor, which a move hands over and Release closes.
 * Acquire releases first, so a failed attempt leaves no lock held, not even the earlier one.
 */
#include "util/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace kv {

FolderLock::~FolderLock() {
  Release();
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), folder_(std::move(other.folder_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    folder_ = std::move(other.folder_);
  }
  return *this;
}

void FolderLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing drops the flock
    fd_ = -1;
  }
  folder_.clear();
}

FolderLock::Outcome FolderLock::Acquire(const std::filesystem::path& folder) {
  Release();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Outcome::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Read errno before close, which may overwrite it.
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Outcome::HeldByOther : Outcome::Unavailable;
  }
  fd_ = fd;
  folder_ = folder;
  return Outcome::Held;
}

bool FolderLock::Holds(const std::filesystem::path& folder) const {
  std::error_code error;
  // With an error_code, a folder that cannot be looked up gives false instead of an exception.
  return held() && std::filesystem::equivalent(folder_, folder, error);
}

}  // namespace kv
