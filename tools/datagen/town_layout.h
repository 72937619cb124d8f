#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/world_tables/map_grid.h"

namespace kv::datagen {

// A town as authored under data/towns: a map of 50 x 50 characters, a
// legend naming what each character is, and the texts of single cells.
struct TownLayout {
  struct Legend {
    std::string kind;  // "grass", "path", "roofred", ...
    std::string text;  // given to every cell of the kind, may be empty
  };
  struct CellText {
    int x = 0, y = 0;
    std::string text;
  };
  std::string title;
  int music = 0;
  std::map<char, Legend> legend;
  std::vector<std::string> rows;  // 50 rows of 50 characters, row 1 first
  std::vector<CellText> texts;
  struct CellNpc {
    int x = 0, y = 0;
    int id = 0;  // the character's files: npc\<id>.dat, esc\npc\<id>.dat
  };
  std::vector<CellNpc> npcs;
};

// Throws std::runtime_error naming the line at fault.
TownLayout ParseTownLayout(std::string_view text);

// The town's cells: each character becomes its tile, joined to its
// neighbours where the kind needs it (paths fray into grass, water has
// banks, roofs have ridges and eaves, walls have windows). Throws
// std::runtime_error for an unknown kind.
TownCells BuildTown(const TownLayout& layout);

// The text with every "{tile:<kind>}" of an indoor kind ("doorshut",
// "leverleft" ...) replaced by that piece's town tile number, so that cell
// texts and scripts that flip tiles keep in step with the pieces.
std::string WithTileNumbers(std::string text);

}  // namespace kv::datagen
