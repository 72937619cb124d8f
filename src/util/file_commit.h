#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace kv {

// Called before each file-system call of a commit with the number of the
// call (from 0); a test stops the program there to see what a crash leaves.
using FileCommitHook = std::function<void(int step)>;

// Changes several files together, so that a crash at any moment leaves
// either all of the changes or none of them once FinishFileCommit has run
// at the next start:
//   1. each new content goes to a temporary file beside its file, flushed;
//   2. a small commit record listing the renames and removals is written
//      atomically: from here on the commit counts as made;
//   3. the renames and removals are done, and their folders flushed;
//   4. the record is removed.
// Every file must lie in the record's folder or below it; the record names
// them relative to that folder. The temporary files are named "." + the
// file's name + "." + six characters, as WriteFileAtomically names its own,
// so the sweep that removes an abandoned save removes an unrecorded commit's
// files too.
class FileCommit {
 public:
  explicit FileCommit(std::filesystem::path record);

  void Replace(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);
  // A file that is missing when the commit is made is no failure.
  void Remove(const std::filesystem::path& file);

  // Makes the commit. A failure before the record is written leaves every
  // file as it was and no temporary file; a failure after it leaves the
  // record for the next start to finish. Both throw GameError(FileAccess)
  // naming the file.
  void Run(const FileCommitHook& before_step = nullptr);

 private:
  struct Replacement {
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
  };

  std::filesystem::path record_;
  std::vector<Replacement> replacements_;
  std::vector<std::filesystem::path> removals_;
};

// Start-up, before any of the files is read: a complete commit record is
// carried out to its end and removed; a record that is not complete (or not
// ours) is removed and changes nothing. Returns whether a commit was
// finished. A file the record names outside its folder is never touched.
bool FinishFileCommit(const std::filesystem::path& record);

}  // namespace kv
