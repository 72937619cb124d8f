/*
 * Turns input bytes into lines and keeps one data folder on disk for the readers that open files.
 * The first call of Get creates the folder, Write and Remove work on paths below it, and its
 * removal is left to the destruction of the static object.
 */
#include "check_support.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "util/text_file.h"

namespace kv::testing {

std::vector<std::string> AsLines(std::span<const std::uint8_t> bytes) {
  return SplitTextLines(AsText(bytes));
}

namespace {

// In memory where the system has such a folder: the kennel's atomic writes
// flush to the disk, thousands of times a replay.
std::filesystem::path ScratchParent() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

std::filesystem::path MakeScratchRoot() {
  // The process id keeps test programs that run side by side out of each other's files.
  const std::filesystem::path root =
      ScratchParent() / ("kv-reader-checks-" + std::to_string(::getpid())) / "gmdat";
  std::filesystem::create_directories(root);
  return root;
}

}  // namespace

// root_ is declared before data_, so it is already set when data_ is built from it.
ScratchData::ScratchData() : root_(MakeScratchRoot()), data_(root_) {}

ScratchData::~ScratchData() {
  std::error_code ignored;
  std::filesystem::remove_all(root_.parent_path(), ignored);
}

ScratchData& ScratchData::Get() {
  static ScratchData scratch;
  return scratch;
}

void ScratchData::Write(const std::string& relative, std::span<const std::uint8_t> bytes) const {
  const std::filesystem::path path = root_ / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void ScratchData::Remove(const std::string& relative) const {
  std::error_code ignored;
  std::filesystem::remove(root_ / relative, ignored);
}

}  // namespace kv::testing
