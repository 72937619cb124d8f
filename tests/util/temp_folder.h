/*
 * Gives a test a directory of its own for the lifetime of one object: the constructor creates it
 * under a random name, Write fills it, and the destructor deletes the tree. Copying is disabled
 * because two owners would delete the same path.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace kv::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("kv-test-" + std::to_string(seed()) + "-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // Restores the owner's access in case a test took it away, which could block the removal. The
    // error_code overloads keep filesystem errors from throwing out of the destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file below the folder, making its folders.
  std::filesystem::path Write(const std::string& relative, const std::string& content) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps line breaks as given, and the temporary stream closes at the end of this
    // statement, before the path is returned.
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace kv::testing
