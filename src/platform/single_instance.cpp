#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace kv {

namespace {

enum class LockResult { Held, TakenByOther, NoFile };

LockResult TryLock(const std::filesystem::path& file, int& fd_out) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return LockResult::NoFile;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? LockResult::TakenByOther : LockResult::NoFile;
  }
  fd_out = fd;
  return LockResult::Held;
}

}  // namespace

SingleInstanceLock::~SingleInstanceLock() {
  Release();
}

SingleInstanceLock::SingleInstanceLock(SingleInstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

SingleInstanceLock& SingleInstanceLock::operator=(SingleInstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void SingleInstanceLock::Release() {
  if (fd_ >= 0) {
    ::close(fd_);  // closing drops the flock
    fd_ = -1;
  }
}

bool SingleInstanceLock::AcquireFile(const std::filesystem::path& lock_file) {
  Release();
  return TryLock(lock_file, fd_) == LockResult::Held;
}

bool SingleInstanceLock::Acquire(const std::filesystem::path& data_folder) {
  Release();
  switch (TryLock(data_folder / "sdf" / ".running.lock", fd_)) {
    case LockResult::Held:
      return true;
    case LockResult::TakenByOther:
      return false;
    case LockResult::NoFile:
      break;
  }
  // A read-only installation: one lock per data folder in the runtime folder.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  const auto canonical = std::filesystem::weakly_canonical(data_folder, ec);
  const std::string name =
      "kibbix-viduzir-" + std::to_string(std::hash<std::string>{}(canonical.string())) + ".lock";
  const std::filesystem::path dir = runtime && *runtime ? std::filesystem::path(runtime)
                                                        : std::filesystem::temp_directory_path(ec);
  switch (TryLock(dir / name, fd_)) {
    case LockResult::Held:
      return true;
    case LockResult::TakenByOther:
      return false;
    case LockResult::NoFile:
      break;
  }
  return true;
}

}  // namespace kv
