/*
 * Turns the authored layouts into map files and writes the town's two tile sheets. A layout passes
 * through ParseTownLayout, BuildTown and EncodeTownMap. The sheets read no source, and a key file
 * pairs their tile numbers.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include "data_parts.h"
#include "model/files/map_files.h"
#include "picture_output.h"
#include "town_layout.h"
#include "town_tiles.h"

namespace kv::datagen {

// Every layout under data/towns becomes the town map named by its file:
// data/towns/Jasper.txt is map\Jasper.dat.
void MakeTownMaps(const SourceFolder& sources, OutputFolder& out) {
  std::vector<std::filesystem::path> layouts;
  for (const auto& entry : std::filesystem::directory_iterator(sources.root() / "towns"))
    if (entry.path().extension() == ".txt") layouts.push_back(entry.path());
  // A directory iterator gives its entries in no set order; sorting makes the order of writing,
  // and which faulty layout is reported first, the same on each run.
  std::sort(layouts.begin(), layouts.end());
  for (const auto& path : layouts) {
    const std::string town = path.stem().string();
    try {
      const TownLayout layout =
          ParseTownLayout(sources.ReadText(std::filesystem::path("towns") / path.filename()));
      out.Write(
          "map\\" + town + ".dat",
          EncodeTownMap(BuildTown(layout), static_cast<std::int16_t>(layout.music), layout.title));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(town + ": " + error.what());
    }
  }
}

void MakeTownTiles(const SourceFolder&, OutputFolder& out) {
  WritePicture(out, "pxl\\tls\\Default\\Local_A.dat", DrawTownATiles());
  WritePicture(out, "pxl\\tls\\Default\\Local_B.dat", DrawTownBTiles());
  std::string key;
  for (const auto& [a, b] : TownTileKey())
    key += std::to_string(a) + ":" + std::to_string(b) + "\n";
  out.WriteText("pxl\\tls\\Default\\Key.dat", key);
}

}  // namespace kv::datagen
