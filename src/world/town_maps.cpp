/*
 * Puts a town into game.world, writes it back as a career's saved copy, and takes the breeder out
 * of it again. Both ways of loading read the whole map file first, then replace grid, music and
 * title, then fill the sprite layer used for drawing. Loading a town's own map also runs its load
 * script and renames the breeder's place, while loading a saved copy does neither. Saving settles
 * the path from the career slot, makes the folder and then writes the encoded town.
 */
#include "world/town_maps.h"

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "model/files/map_files.h"
#include "model/files/npc_file.h"
#include "model/files/saved_files.h"
#include "model/world_tables/trader_stock.h"
#include "ui/game.h"
#include "util/atomic_file.h"
#include "util/game_error.h"

namespace kv {

namespace {

constexpr std::string_view kSavedTownFolderPath = "gmdat\\sdf\\map";

// The saved town copies belong to the careers, slots 1..4.
std::string SavedCopyOfSlotInPlay(const Game& game) {
  const int slot = game.model.CurrentSlot;
  if (slot < 1 || slot > kCareerSlotCount) {
    throw GameError(Failure::OutOfRange, "no saved town copy for slot " + std::to_string(slot) +
                                             ": careers are slots 1 to 4");
  }
  return SavedTownCopyPath(slot);
}

// The callers hand over a map that has already been read in full, so a read that throws has
// changed nothing in game.world.
void PutTownInPlay(Game& game, TownMapFile map) {
  game.world.TownGrid = std::move(map.cells);
  game.world.TownMusic = map.music;
  game.world.TownTitle = std::move(map.title);
}

// Runs the town script of that kind ("lod", "ext") when its file exists.
void RunTownScriptIfPresent(Game& game, std::string_view kind, std::string_view town, int x,
                            int y) {
  const std::string script = "twn\\" + std::string(kind) + "\\" + std::string(town);
  if (game.data.Exists("gmdat\\esc\\" + script + ".dat")) {
    game.seams.run_script_command(game, "SCRIPT " + script, x, y);
  }
}

void MakeSavedTownFolder(const DataFolder& data) {
  if (data.Exists(kSavedTownFolderPath)) return;
  std::error_code error;
  if (!data.Exists(kSavedFolderPath))
    std::filesystem::create_directories(data.root() / "sdf", error);
  std::filesystem::create_directories(data.Resolve(kSavedFolderPath) / "Map", error);
}

}  // namespace

void LoadTownMap(Game& game, std::string_view town) {
  const ViduzirRecord& breeder = BreederInPlay(game.model);
  PutTownInPlay(game, ReadTownMapFile(game.data, TownMapPath(town)));
  PlaceTownNpcs(game);
  // Grid and sprites must be in place by now, since the script runs against the new town.
  RunTownScriptIfPresent(game, "lod", town, breeder.TownX, breeder.TownY);
  BreederInPlay(game.model).MapName = std::string(town);
}

void LoadSavedTownMap(Game& game) {
  const std::string path = SavedCopyOfSlotInPlay(game);
  PutTownInPlay(game, ReadTownMapFile(game.data, path));
  PlaceTownNpcs(game);
}

std::vector<std::uint8_t> EncodeTownInPlay(const Game& game) {
  return EncodeTownMap(game.world.TownGrid, game.world.TownMusic, game.world.TownTitle);
}

void SaveTownMap(Game& game) {
  // Worked out first, so that a slot outside 1 to 4 throws before a folder or file is touched.
  const std::string path = SavedCopyOfSlotInPlay(game);
  MakeSavedTownFolder(game.data);
  WriteFileAtomically(game.data.ResolveForWrite(path), EncodeTownInPlay(game));
}

void PlaceTownNpcs(Game& game) {
  // A character standing on several cells is read once.
  std::map<int, std::int16_t> sprites;
  for (int x = 1; x <= kTownSize; ++x) {
    for (int y = 1; y <= kTownSize; ++y) {
      const int id = game.world.TownGrid.At(x, y).Npc;
      if (id <= 0) continue;
      auto found = sprites.find(id);
      if (found == sprites.end()) {
        found = sprites.emplace(id, ReadNpcFile(game.data, id).Sprite).first;
      }
      // Cells without a character keep their old sprite number; DrawCell looks at Npc before it
      // reads this layer.
      game.world.NpcSpriteLayer[x][y] = found->second;
    }
  }
}

void LeaveTown(Game& game) {
  {
    const ViduzirRecord& breeder = BreederInPlay(game.model);
    // The exit script has to run while MapName still names the town being left, because its file
    // is found by that name.
    RunTownScriptIfPresent(game, "ext", breeder.MapName, breeder.TownX, breeder.TownY);
  }
  ViduzirRecord& breeder = BreederInPlay(game.model);
  breeder.MapName = "World";
  breeder.StepOffsetX = 0;
  breeder.StepOffsetY = 0;
  if (!breeder.PendingFloat.empty()) FloatItem(breeder.FloatingItems, breeder.PendingFloat);
  breeder.PendingFloat.clear();
  breeder.TraderStock.clear();
  game.seams.run_script_command(game, "SCRIPT twn\\ent\\World", breeder.TownX, breeder.TownY);
}

}  // namespace kv
