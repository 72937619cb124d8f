/*
 * Walks a data folder and lists the places where its content runs a script or command, each with
 * the map, cell and line needed to run it. GatherContentPlaces hands the work to one Gatherer,
 * whose passes append places in a fixed order and meanwhile collect the script files that
 * something names. The pass for unnamed files has to come last, because it reads that collection
 * to find what is left over. GatherCellTexts is a separate walk over the same maps that keeps cell
 * texts of whatever verb and leaves the Gatherer out.
 */
#include "content_run_places.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "model/encounter_texts/special_encounter_file.h"
#include "model/files/map_files.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "script/command_line.h"
#include "script/file_runner.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv::inspect {

namespace {

namespace fs = std::filesystem;
using PlaceKind = ContentPlace::Kind;

constexpr std::string_view kScriptFolder = "gmdat\\esc\\";
// Jasper's cell where a new career stands.
constexpr int kJasperX = 26, kJasperY = 22;

// "gmdat\esc\msc\Gate.dat" -> "msc\Gate", the path a SCRIPT line names.
std::string ScriptName(const std::string& path) {
  // Cuts by length alone, without checking the prefix or the extension, so the path must be one
  // under kScriptFolder with a three-letter extension.
  std::string name = path.substr(kScriptFolder.size());
  return name.substr(0, name.size() - 4);
}

// Serves script paths as well as map paths: "gmdat\esc\twn\lod\Gate.dat" also gives "Gate". A name
// without a backslash or a dot comes back whole.
std::string TownName(const std::string& map_path) {
  std::string name = map_path.substr(map_path.rfind('\\') + 1);
  return name.substr(0, name.rfind('.'));
}

class Gatherer {
 public:
  explicit Gatherer(const DataFolder& data) : data_(data) {}

  // Meant for one call per Gatherer, since the result is moved out of places_ at the end.
  std::vector<ContentPlace> Gather() {
    // Every script line is read for names, so a file that only another script calls, or that calls
    // itself, counts as named.
    for (const ScriptFileLines& file : ReadScriptFiles(data_))
      for (const std::string& raw : file.lines) Named(SplitCommandLine(raw));
    for (const std::string& path : GamePathsUnder(data_, "map")) {
      // The world map lies in the same folder as the town maps but has its own reader, so it has
      // to be told apart by path.
      if (LowerCase(path) == LowerCase(std::string(kWorldMapPath)))
        WorldCellPlaces();
      else
        TownPlaces(path);
    }
    LoadedCharacterPlaces();
    ItemPlaces();
    EncounterPlaces();
    RequiredPlaces();
    UnnamedPlaces();
    return std::move(places_);
  }

 private:
  void Named(const CommandLine& split) {
    // Paths are kept in lower case because the content may spell one file in different cases;
    // lookups in named_ must lower theirs too.
    if (split.verb == "SCRIPT") named_.insert(LowerCase(ScriptFilePath(split.arguments)));
  }

  void Add(ContentPlace place) {
    // The line has to be read before the move below, which may leave it empty.
    Named(SplitCommandLine(place.line));
    places_.push_back(std::move(place));
  }

  static std::string CellLabel(const std::string& map, int x, int y) {
    return map + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  }

  // One cell can yield two places, one for the character standing on it and one for its text.
  void TownPlaces(const std::string& path) {
    const TownMapFile town = ReadTownMapFile(data_, path);
    const std::string name = TownName(path);
    for (int y = 1; y <= kTownSize; ++y)
      for (int x = 1; x <= kTownSize; ++x) {
        const MapCell& cell = town.cells.At(x, y);
        if (cell.Npc > 0) {
          Add({PlaceKind::Character,
               "character " + std::to_string(cell.Npc) + " at " + CellLabel(name, x, y), name,
               "TALK " + std::to_string(x) + "," + std::to_string(y), x, y, 0});
          // A TALK line is no SCRIPT line, so Add does not note the character's file; it is
          // entered by hand here.
          named_.insert(LowerCase("gmdat\\esc\\npc\\" + std::to_string(cell.Npc) + ".dat"));
        }
        CommandLine split = SplitCommandLine(cell.Text);
        // A TRIGGER text wraps another command: "TRIGGER SCRIPT msc\Gate" becomes the verb SCRIPT
        // with "msc\Gate". Only one layer is taken off.
        if (split.verb == "TRIGGER") split = SplitCommandLine(split.arguments);
        if (split.verb != "SCRIPT" && split.verb != "TALK") continue;
        // The line is rebuilt from the split parts, so it no longer holds the TRIGGER word and Add
        // can see the SCRIPT behind it.
        Add({PlaceKind::TownCell, "cell " + CellLabel(name, x, y), name,
             split.verb + " " + split.arguments, x, y, 0});
      }
  }

  // Unlike the town pass, this keeps a cell whatever its verb is, and stores the zone of the cell
  // with it.
  void WorldCellPlaces() {
    const WorldCells world = ReadWorldMapFile(data_);
    for (int y = 1; y <= kWorldSize; ++y)
      for (int x = 1; x <= kWorldSize; ++x) {
        const std::string& text = world.At(x, y).Text;
        if (text.empty()) continue;
        CommandLine split = SplitCommandLine(text);
        if (split.verb == "TRIGGER") split = SplitCommandLine(split.arguments);
        // Catches what the test for empty text lets through, such as a TRIGGER with nothing behind
        // it.
        if (split.verb.empty()) continue;
        Add({PlaceKind::WorldCell,
             "world cell (" + std::to_string(x) + ", " + std::to_string(y) + ")", "World",
             split.verb + " " + split.arguments, x, y, ZoneAtCell(world, x, y)});
      }
  }

  // Characters a town's load script stands on its cells.
  void LoadedCharacterPlaces() {
    for (const ScriptFileLines& file : ReadScriptFiles(data_)) {
      // Starts-with test: rfind from position 0 can only match at the front of the path.
      if (LowerCase(file.path).rfind("gmdat\\esc\\twn\\lod\\", 0) != 0) continue;
      const std::string town = TownName(file.path);
      for (const std::string& raw : file.lines) {
        const CommandLine split = SplitCommandLine(raw);
        if (split.verb != "UPDATENPC") continue;
        // Arguments such as "3,4:17" put character 17 on cell (3, 4).
        const int x = WholeNumber(split.arguments);
        const int y = WholeNumberAfter(split.arguments, FieldSeparator::FirstComma);
        const int id = WholeNumberAfter(split.arguments, FieldSeparator::FirstColon);
        // A line without a valid character number or with a cell off the town map gives no place
        // and names no file.
        if (id < 1 || !TownCells::Holds(x, y)) continue;
        Add({PlaceKind::Character,
             "character " + std::to_string(id) + " at " + CellLabel(town, x, y), town,
             "TALK " + std::to_string(x) + "," + std::to_string(y), x, y, 0});
        named_.insert(LowerCase("gmdat\\esc\\npc\\" + std::to_string(id) + ".dat"));
      }
    }
  }

  void ItemPlaces() {
    for (const std::string& path : GamePathsUnder(data_, "esc\\itm")) {
      // Removal scripts are known by their folder: a file under "esc\itm\rmv\" is labelled
      // "removal of", any other "item".
      const bool removal = LowerCase(path).find("\\rmv\\") != std::string::npos;
      Add({PlaceKind::Item, (removal ? "removal of " : "item ") + TownName(path), "Jasper",
           "SCRIPT " + ScriptName(path), kJasperX, kJasperY, 0});
    }
  }

  void EncounterPlaces() {
    for (int zone = 1; zone <= kZoneCount; ++zone) {
      const std::string path = SpecialEncounterPath(zone);
      if (!data_.Exists(path)) continue;
      std::string text;
      // The encounter parser takes the whole file as one text, so the lines are joined again.
      for (const std::string& line : ReadTextLines(data_.Resolve(path))) text += line + "\n";
      int number = 0;
      for (const SpecialEncounter& encounter : ReadSpecialEncounters(text)) {
        // Counted before the skip below, so labels give the position in the file: if the second
        // encounter has no command, the third is still number 3.
        ++number;
        if (TrimSpaces(encounter.command).empty()) continue;
        Add({PlaceKind::Encounter, path + " encounter " + std::to_string(number), "World",
             encounter.command, kJasperWorldX, kJasperWorldY, zone});
      }
    }
  }

  void RequiredPlaces() {
    for (const char* name : {"msc\\Controls", "msc\\JasperFail"})
      Add({PlaceKind::Required, name, "Jasper", "SCRIPT " + std::string(name), kJasperX, kJasperY,
           0});
    // Cell 0, 0 stands for the breeder's own cell rather than a fixed one.
    for (const char* name : {"msc\\BoardShip", "twn\\ent\\World", "udt\\Update"})
      Add({PlaceKind::Required, name, "World", "SCRIPT " + std::string(name), 0, 0, 0});
    for (const std::string& path : GamePathsUnder(data_, "esc\\Ptm"))
      Add({PlaceKind::Required, ScriptName(path), "World", "SCRIPT " + ScriptName(path),
           kJasperWorldX, kJasperWorldY, 0});
    // A town's entry script runs on the world cell before the town loads;
    // its load and exit scripts run in the town at the breeder's cell.
    for (const std::string& path : GamePathsUnder(data_, "esc\\twn")) {
      const std::string name = ScriptName(path);
      const std::string town = TownName(path);
      // The world's own entry script is left out because the fixed names above already add it.
      if (LowerCase(name).rfind("twn\\ent\\", 0) == 0 && LowerCase(town) != "world")
        Add({PlaceKind::Required, name, "World", "SCRIPT " + name, kJasperWorldX, kJasperWorldY,
             0});
      if (LowerCase(name).rfind("twn\\lod\\", 0) == 0 ||
          LowerCase(name).rfind("twn\\ext\\", 0) == 0)
        Add({PlaceKind::Required, name, town, "SCRIPT " + name, 0, 0, 0});
    }
  }

  // Relies on named_ being complete, so any new pass that names scripts must run before it.
  void UnnamedPlaces() {
    for (const ScriptFileLines& file : ReadScriptFiles(data_)) {
      if (named_.contains(LowerCase(file.path))) continue;
      if (LowerCase(file.path).rfind("gmdat\\esc\\npc\\", 0) == 0) continue;  // needs a character
      // Pushed without Add, so named_ holds only what the content itself names.
      places_.push_back({PlaceKind::Unnamed, "unnamed " + ScriptName(file.path), "Jasper",
                         "SCRIPT " + ScriptName(file.path), kJasperX, kJasperY, 0});
    }
  }

  // Held by reference, so the folder must outlive the Gatherer.
  const DataFolder& data_;
  std::vector<ContentPlace> places_;
  // Game paths of script files that some line or character names, in lower case.
  std::set<std::string> named_;
};

}  // namespace

// Reads the whole script folder from disk again at each call; nothing is cached.
std::vector<ScriptFileLines> ReadScriptFiles(const DataFolder& data) {
  std::vector<ScriptFileLines> files;
  for (const std::string& path : GamePathsUnder(data, "esc"))
    files.push_back({path, ReadTextLines(data.Resolve(path))});
  return files;
}

std::vector<ContentPlace> GatherContentPlaces(const DataFolder& data) {
  return Gatherer(data).Gather();
}

std::vector<ContentPlace> GatherCellTexts(const DataFolder& data) {
  std::vector<ContentPlace> texts;
  // Shared by both kinds of map: unwraps TRIGGER as the Gatherer does, drops texts without a verb
  // and leaves the zone at 0.
  auto add = [&](ContentPlace::Kind kind, const std::string& map, const std::string& label,
                 const std::string& text, int x, int y) {
    CommandLine split = SplitCommandLine(text);
    if (split.verb == "TRIGGER") split = SplitCommandLine(split.arguments);
    if (split.verb.empty()) return;
    texts.push_back({kind, label, map, split.verb + " " + split.arguments, x, y, 0});
  };
  for (const std::string& path : GamePathsUnder(data, "map")) {
    if (LowerCase(path) == LowerCase(std::string(kWorldMapPath))) {
      const WorldCells world = ReadWorldMapFile(data);
      for (int y = 1; y <= kWorldSize; ++y)
        for (int x = 1; x <= kWorldSize; ++x)
          if (!world.At(x, y).Text.empty())
            add(ContentPlace::Kind::WorldCell, "World",
                "world cell (" + std::to_string(x) + ", " + std::to_string(y) + ")",
                world.At(x, y).Text, x, y);
      // Keeps the world map from being read as a town below.
      continue;
    }
    const TownMapFile town = ReadTownMapFile(data, path);
    const std::string name = TownName(path);
    for (int y = 1; y <= kTownSize; ++y)
      for (int x = 1; x <= kTownSize; ++x)
        if (!town.cells.At(x, y).Text.empty())
          add(ContentPlace::Kind::TownCell, name,
              "cell " + name + " (" + std::to_string(x) + ", " + std::to_string(y) + ")",
              town.cells.At(x, y).Text, x, y);
  }
  return texts;
}

}  // namespace kv::inspect
