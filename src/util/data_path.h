#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace kv {

// Finds the game's files for the paths it spells the Windows way,
// "gmdat\pxl\scr\Title.dat". The folder given is the data folder gmdat
// itself; the first component of every game path must be "gmdat" (any case)
// and stands for it. Every component matches regardless of letter case, as
// the game spells the same folder "sdf\map" and "sdf\Map". Paths that would
// leave the data folder ("..", absolute paths, drive letters) throw
// GameError(BadFileName).
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path gmdat_folder);

  const std::filesystem::path& root() const { return root_; }

  // The existing file or folder; a missing one throws GameError(FileNotFound)
  // naming the game path as given.
  std::filesystem::path Resolve(std::string_view game_path) const;

  // For a file that may not exist yet: its folders must exist (else
  // FileNotFound); the file keeps the letter case of an existing file that
  // matches, else the case given.
  std::filesystem::path ResolveForWrite(std::string_view game_path) const;

  // Whether the file or folder exists; a path that Resolve would refuse is
  // reported as missing.
  bool Exists(std::string_view game_path) const;

 private:
  std::filesystem::path root_;
};

// The game paths ("gmdat\\...") of the files under a folder of the data
// folder, sorted; none when the folder is missing.
std::vector<std::string> GamePathsUnder(const DataFolder& data, std::string_view folder);

}  // namespace kv
