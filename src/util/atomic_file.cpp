/*
 * Replaces and reads whole files, turning failed system calls into errors that carry the system's
 * reason. A save passes through create, permissions, write, sync, close and rename in that order,
 * with a TemporaryFile owning the half-made copy until the rename succeeds. A throw before that
 * point unwinds through its destructor, which removes the copy. WriteFileIfChanged joins the two
 * sides: it reads the old bytes and saves only on a difference.
 */
#include "util/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "util/concat.h"
#include "util/file_access_error.h"
#include "util/game_error.h"

namespace kv {

namespace fs = std::filesystem;

GameError FileAccessError(const fs::path& path, const std::string& what, int error_number) {
  return GameError(Failure::FileAccess,
                   "cannot " + what + " \"" + path.string() + "\": " + std::strerror(error_number));
}

namespace {

// Closes the descriptor and removes the temporary file unless the save went
// through.
class TemporaryFile {
 public:
  // The template must end in six X characters; mkstemp overwrites them in name_ with the name it
  // chose, so name_ is the real file from here on.
  explicit TemporaryFile(std::string name_template) : name_(std::move(name_template)) {
    fd_ = ::mkstemp(name_.data());
  }
  ~TemporaryFile() {
    Close();
    if (!kept_ && fd_opened()) ::unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  // Forgets the descriptor even when close fails, so the destructor cannot close it a second time.
  // A repeated call returns 0.
  int Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    closed_ = true;
    return result;
  }
  void Keep() { kept_ = true; }

 private:
  // Still true after Close, through closed_, so a failed rename also removes the file. When
  // mkstemp failed both tests are false and nothing is unlinked.
  bool fd_opened() const { return fd_ >= 0 || closed_; }

  std::string name_;
  int fd_ = -1;
  bool closed_ = false;
  bool kept_ = false;
};

}  // namespace

bool WriteAllBytes(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Each pass starts after the bytes already accepted: if 100 are wanted and 60 go out, the next
    // call offers the last 40.
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes) {
  WriteFileAtomically(path, bytes, nullptr);
}

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         const AtomicWriteFault& fail_at) {
  // A simulated failure sets errno as a real one would, so both share the same throw. Each later
  // step asks this before its system call, which is then skipped; at Create the file already
  // exists and the destructor removes it.
  auto fails = [&](AtomicWriteStep step) {
    if (fail_at && fail_at(step)) {
      errno = EIO;
      return true;
    }
    return false;
  };
  // A bare "a.dat" has no parent, so the current folder is used. The temporary file must share the
  // target's folder because rename cannot cross file systems.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

  TemporaryFile temp((folder / Concat({".", path.filename().string(), ".XXXXXX"})).string());
  if (temp.fd() < 0 || fails(AtomicWriteStep::Create)) {
    throw FileAccessError(path, "create a temporary file for", errno);
  }

  // Keep the old file's permissions; a new file is readable by everyone, as
  // the files the game ships with are.
  struct stat old_state {};
  // The mask drops the file type bits and keeps the permissions: 0100664 becomes 0664. mkstemp
  // makes the file private to its owner, so the mode has to be set explicitly.
  const mode_t mode = ::stat(path.c_str(), &old_state) == 0 ? (old_state.st_mode & 07777) : 0644;
  if (::fchmod(temp.fd(), mode) != 0) throw FileAccessError(path, "set permissions for", errno);

  if (fails(AtomicWriteStep::Write) || !WriteAllBytes(temp.fd(), bytes)) {
    throw FileAccessError(path, "write", errno);
  }
  // The contents must reach the disk before the rename; otherwise a crash could leave the final
  // name on a file whose data was never stored.
  if (fails(AtomicWriteStep::Sync) || ::fsync(temp.fd()) != 0) {
    throw FileAccessError(path, "flush", errno);
  }
  // Closing can report a late write error, so it comes while the old file is still in place.
  if (temp.Close() != 0) throw FileAccessError(path, "close", errno);
  if (fails(AtomicWriteStep::Rename) || ::rename(temp.name().c_str(), path.c_str()) != 0) {
    throw FileAccessError(path, "replace", errno);
  }
  // The temporary name is gone once renamed, so the destructor has nothing left to remove.
  temp.Keep();

  // The rename itself reaches the disk only with the folder.
  FlushFolder(folder, path);
}

void FlushFolder(const fs::path& folder, const fs::path& changed_file) {
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return;
  const int result = ::fsync(folder_fd);
  // Saved at once, since close may overwrite errno.
  const int error_number = errno;
  ::close(folder_fd);
  // Some file systems cannot sync a folder at all; the file is in place.
  if (result != 0 && error_number != EINVAL && error_number != EROFS) {
    throw FileAccessError(changed_file, "flush the folder of", error_number);
  }
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) {
    throw GameError(Failure::FileNotFound, "file not found: \"" + path.string() + "\"");
  }
  // Refused by hand because opening a folder as a stream can succeed and fail only on reading.
  if (fs::is_directory(path, error)) throw FileAccessError(path, "read", EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileAccessError(path, "open", errno);
  std::vector<std::uint8_t> bytes;
  char buffer[65536];
  // The last block usually comes up short, which fails the read but leaves a count. A file of
  // 70000 bytes gives 65536, then 4464, then 0, which ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  }
  if (in.bad()) throw FileAccessError(path, "read", errno);
  return bytes;
}

bool WriteFileIfChanged(const fs::path& path, std::string_view text) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) {
    // A missing file, or one that is not a regular file, skips the comparison and goes straight to
    // the save.
    const std::vector<std::uint8_t> old = ReadWholeFile(path);
    if (std::string_view(reinterpret_cast<const char*>(old.data()), old.size()) == text)
      return false;
  }
  WriteFileAtomically(path,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return true;
}

}  // namespace kv
