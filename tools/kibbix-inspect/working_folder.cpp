#include "working_folder.h"

#include <random>
#include <string>

namespace kv::inspect {

namespace fs = std::filesystem;

fs::path MakeWorkingFolder(const fs::path& data, std::string_view tool) {
  std::random_device seed;
  const fs::path root =
      fs::temp_directory_path() / ("kv-" + std::string(tool) + "-" + std::to_string(seed()));
  const fs::path gmdat = root / "gmdat";
  fs::create_directories(gmdat);
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (name == "sdf")
      fs::copy(entry.path(), gmdat / name, fs::copy_options::recursive);
    else
      fs::create_directory_symlink(fs::absolute(entry.path()), gmdat / name);
  }
  fs::create_directories(gmdat / "sdf" / "Map");
  return root;
}

}  // namespace kv::inspect
