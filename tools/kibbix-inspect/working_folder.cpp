#include "working_folder.h"

#include <random>
#include <string>
#include <system_error>

namespace kv::inspect {

namespace fs = std::filesystem;

namespace {

// The saved files of a shared data folder (a build's, under parallel
// tests) can be removed while they are copied: what vanished is simply not
// there, as if it had gone a moment earlier. Any other failure is an error.
void CopySavedFiles(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy(from, to, fs::copy_options::recursive, error);
  if (error && error != std::errc::no_such_file_or_directory)
    throw fs::filesystem_error("cannot copy the saved files", from, to, error);
}

}  // namespace

fs::path MakeWorkingFolder(const fs::path& data, std::string_view tool) {
  std::random_device seed;
  const fs::path root =
      fs::temp_directory_path() / ("kv-" + std::string(tool) + "-" + std::to_string(seed()));
  const fs::path gmdat = root / "gmdat";
  fs::create_directories(gmdat);
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (name == "sdf")
      CopySavedFiles(entry.path(), gmdat / name);
    else
      fs::create_directory_symlink(fs::absolute(entry.path()), gmdat / name);
  }
  fs::create_directories(gmdat / "sdf" / "Map");
  return root;
}

}  // namespace kv::inspect
