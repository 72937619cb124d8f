#pragma once

#include <filesystem>
#include <string>

#include "util/data_path.h"
#include "util/temp_folder.h"

namespace kv::testing {

// A data folder of a test's own over the built one: every built folder
// linked but "str", whose files are linked one by one (in real folders) so
// that a test can write its own text tables, documents and glossary pages
// beside them, and an empty gmdat\sdf for the saved files the screens
// change.
class OwnDataFolder {
 public:
  OwnDataFolder() {
    namespace fs = std::filesystem;
    const fs::path built(KV_DATA_DIR);
    fs::create_directories(Gmdat() / "sdf" / "Map");
    for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
      const fs::path name = entry.path().filename();
      if (!entry.is_directory() || name == "sdf") continue;
      if (name == "str")
        LinkFileByFile(entry.path(), Gmdat() / name);
      else
        fs::create_directory_symlink(entry.path(), Gmdat() / name);
    }
  }

  std::filesystem::path Gmdat() const { return temp_.path() / "gmdat"; }
  DataFolder Data() const { return DataFolder(Gmdat()); }

  // Puts a text table of the test's own in place of the built one
  // ("str/tasks.dat").
  void Write(const std::string& game_relative, const std::string& text) const {
    std::filesystem::remove(Gmdat() / game_relative);
    temp_.Write("gmdat/" + game_relative, text);
  }

 private:
  static void LinkFileByFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      if (entry.is_directory())
        LinkFileByFile(entry.path(), to / entry.path().filename());
      else
        fs::create_symlink(entry.path(), to / entry.path().filename());
    }
  }

  TempFolder temp_;
};

}  // namespace kv::testing
