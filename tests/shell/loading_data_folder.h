#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/files/map_files.h"
#include "model/world_tables/rarity_table.h"
#include "platform/picture_file.h"
#include "util/atomic_file.h"
#include "util/temp_folder.h"
#include "util/text_file.h"

namespace kv::testing {

// A data folder holding every file the loading sequence reads: the built
// data set, linked file by file, and, for any file the build does not make
// yet, a small stand-in (an 8 x 8 picture, an empty world, an empty town,
// a tile key file of "12:3" and "40:7"). Files the tests change are written
// over the link, never through it into the built data set.
class LoadingDataFolder {
 public:
  LoadingDataFolder() {
    namespace fs = std::filesystem;
    fs::create_directories(Gmdat() / "sdf" / "Map");
    const fs::path built(KV_DATA_DIR);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
      const fs::path relative = fs::relative(entry.path(), built);
      if (*relative.begin() == "sdf" || relative.filename().string().starts_with('.')) continue;
      if (entry.is_directory())
        fs::create_directories(Gmdat() / relative);
      else
        fs::create_symlink(entry.path(), Gmdat() / relative);
    }
    for (const char* sheet :
         {"tls/Default/NPC.dat", "tls/Default/Player.dat", "tls/Default/WorldPlayer.dat",
          "tls/Default/Vavudod.dat", "tls/Default/World.dat", "tls/Default/Local_A.dat",
          "tls/Default/Local_B.dat", "bdr/Default/Viduzir.dat", "ptt/Default/NPC.dat",
          "ptt/Default/Player.dat", "scr/Title.dat"})
      StandInPicture(std::string("pxl/") + sheet);
    if (Missing("pxl/tls/Default/Key.dat")) {
      Write("pxl/tls/Default/Key.dat", "12:3\r\n40:7\r\n");
      stand_ins_.push_back("pxl/tls/Default/Key.dat");
    }
    if (Missing("map/world.dat")) {
      WorldCells world;
      for (MapCell& cell : world.Cells()) cell.Tile = 1;
      WriteBytes("map/world.dat", EncodeWorldMap(world));
    }
    for (const std::string& town : ListedTowns(ReadTextLines(Gmdat() / "str" / "maps.dat")))
      if (Missing("map/" + town + ".dat"))
        WriteBytes("map/" + town + ".dat", EncodeTownMap(TownCells{}, 0, town));
  }

  std::filesystem::path Gmdat() const { return temp.path() / "gmdat"; }

  // The files of the loading sequence this folder had to make up.
  const std::vector<std::string>& StandIns() const { return stand_ins_; }

  bool Missing(const std::string& relative) const {
    return !std::filesystem::exists(Gmdat() / relative);
  }

  // Replaces the file (or its link) with this text.
  void Write(const std::string& relative, const std::string& text) {
    Remove(relative);
    temp.Write("gmdat/" + relative, text);
  }
  void Remove(const std::string& relative) { std::filesystem::remove(Gmdat() / relative); }

  TempFolder temp;

 private:
  void StandInPicture(const std::string& relative) {
    if (!Missing(relative)) return;
    std::filesystem::create_directories((Gmdat() / relative).parent_path());
    SavePng(Surface(8, 8, 0x808080), (Gmdat() / relative).string());
    stand_ins_.push_back(relative);
  }
  void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories((Gmdat() / relative).parent_path());
    WriteFileAtomically(Gmdat() / relative, bytes);
    stand_ins_.push_back(relative);
  }

  std::vector<std::string> stand_ins_;
};

}  // namespace kv::testing
