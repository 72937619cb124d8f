#pragma once

#include <string>
#include <vector>

#include "util/data_path.h"

namespace kv::inspect {

// The world cell a breeder leaving Jasper stands on.
inline constexpr int kJasperWorldX = 251, kJasperWorldY = 251;

// One place of the content that names a script file, as the game runs it.
struct ContentPlace {
  enum class Kind { TownCell, Character, WorldCell, Item, Encounter, Required, Unnamed };
  Kind kind = Kind::TownCell;
  std::string label;  // where it stands, for the report
  std::string map;    // the town it runs in; "World" for the world map
  std::string line;   // the command line run
  int x = 0, y = 0;   // the trigger cell
  int zone = 0;       // an encounter's zone
};

// Every place: cells whose text runs a script or talks, characters, item
// and removal scripts, special-encounter lines, the scripts the game runs by
// name (entry, load and exit scripts of each town among them), and last the
// script files nothing names, run on their own.
std::vector<ContentPlace> GatherContentPlaces(const DataFolder& data);

// Every cell text of the town maps and the world map as a place (the text
// as its line), whatever verb it starts with: where the content uses the
// verbs a cell runs on interaction.
std::vector<ContentPlace> GatherCellTexts(const DataFolder& data);

// The script files of the data folder (game paths) and their lines.
struct ScriptFileLines {
  std::string path;
  std::vector<std::string> lines;
};
std::vector<ScriptFileLines> ReadScriptFiles(const DataFolder& data);

}  // namespace kv::inspect

namespace kv::inspect {

// Prints, for each row of the command runner's and the file runner's verb
// tables (a row may name several spellings), the first place of the
// content that uses it, or that none does yet, and how many rows are used;
// returns the number of rows not used (one more when the tables no longer
// have the rows they are known to have).
int PrintVerbUse(const std::vector<ScriptFileLines>& files,
                 const std::vector<ContentPlace>& places);

}  // namespace kv::inspect
