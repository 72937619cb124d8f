#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv::datagen {

// The data folder being built. Files are named the way the game spells them
// ("pxl\scr\Title.dat" or "pxl/scr/Title.dat", relative to gmdat). A file is
// written only when its bytes differ from what is on disk, so a rebuild
// leaves unchanged files (and their times) alone. The player's saved state
// under sdf is never written: only the folders sdf and sdf\Map are made when
// missing. Safe to use from several threads at once.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path gmdat);

  const std::filesystem::path& root() const { return root_; }

  // Creates gmdat, gmdat/sdf and gmdat/sdf/Map when missing.
  void PrepareFolders();

  // Throws std::runtime_error for a path that leaves the folder or names
  // something under sdf.
  void Write(std::string_view game_path, std::span<const std::uint8_t> bytes);
  void WriteText(std::string_view game_path, std::string_view text);

  struct Counts {
    int written = 0;
    int unchanged = 0;
  };
  Counts counts() const;
  // Every game path written or found unchanged, in the order they came.
  std::vector<std::string> produced() const;

 private:
  std::filesystem::path root_;
  mutable std::mutex mutex_;
  Counts counts_;
  std::vector<std::string> produced_;
};

// "pxl\scr\Title.dat" -> "pxl/scr/Title.dat"; throws for "..", absolute
// paths and anything under sdf.
std::string NormaliseGamePath(std::string_view game_path);

}  // namespace kv::datagen
