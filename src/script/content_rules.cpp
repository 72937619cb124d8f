/*
 * Tests the game's content for mistakes that show when lines, files and maps are seen together,
 * such as a held item without its files, a removal script that gives its item back, or a cell no
 * walker can reach. It works in two stages: Gather reads scripts, maps and special encounters into
 * lists, then CheckAll runs the rules over them. Several script rules start from a set of files,
 * add what those files run through SCRIPT lines, and look at the lines inside. Findings made here
 * go in as errors, and files that fail to read while gathering are passed over.
 */
#include "script/content_rules.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "model/encounter_texts/special_encounter_file.h"
#include "model/files/map_files.h"
#include "model/files/media_paths.h"
#include "model/world_tables/tile_tables.h"
#include "model/world_tables/zone_tables.h"
#include "model/world_tables/zones.h"
#include "platform/picture_file.h"
#include "script/cash_refusal_rule.h"
#include "script/command_line.h"
#include "script/file_runner.h"
#include "script/match_arena.h"
#include "script/script_verbs.h"
#include "script/travel_verbs.h"
#include "util/game_error.h"
#include "util/leading_number.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

namespace fs = std::filesystem;
using Level = ContentFinding::Level;

// A town tile sheet holds eight tiles in a row, each 41 pixels high with
// the line between rows.
constexpr int kTilesPerSheetRow = 8;
constexpr int kTileRowHeight = 41;

// The four steps a walker takes.
constexpr std::pair<int, int> kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// How far round a town's gate its houses and the ground before it lie.
constexpr int kTownReach = 2;

// The scripts the game runs by name, none of them from a cell of its own.
const std::vector<std::string> kRequiredScripts = {
    "gmdat\\esc\\msc\\controls.dat", "gmdat\\esc\\msc\\jasperfail.dat",
    "gmdat\\esc\\msc\\boardship.dat", "gmdat\\esc\\udt\\update.dat"};

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix compares unequal
  // instead of being read past its end.
  return text.substr(0, prefix.size()) == prefix;
}

// The item a line names that the breeder comes to hold, upper-cased; "" for
// none. Items floated or stashed count only with set_aside_too.
std::string ItemGivenBy(const CommandLine& split, bool set_aside_too) {
  // Which part of the arguments names the item comes from the verb's rules. For "rope,lamp"
  // FirstField gives ROPE and AfterComma gives LAMP. Without a comma FirstField takes the whole
  // text, because substr accepts npos as a length, and AfterComma gives nothing.
  const VerbRules& rules = RulesOfVerb(split.verb);
  if (rules.sets_item_aside && !set_aside_too) return {};
  const std::string& args = split.arguments;
  std::string item;
  if (rules.gives_item == ItemGiven::Whole) item = args;
  if (rules.gives_item == ItemGiven::FirstField) item = args.substr(0, args.find(','));
  if (rules.gives_item == ItemGiven::AfterComma && args.find(',') != std::string::npos)
    item = args.substr(args.find(',') + 1);
  return UpperCase(TrimSpaces(item));
}

// The first placeholder ("&NAME&", capitals and digits) in the text; ""
// for none.
std::string PlaceholderIn(const std::string& text) {
  // A pair that is no placeholder costs one "&", not two, so its second one can open the next try.
  // In "R&D &NAME&" the text "D " is refused for its space, and the search goes on from the second
  // "&" to find "&NAME&".
  for (std::size_t open = text.find('&'); open != std::string::npos;
       open = text.find('&', open + 1)) {
    const std::size_t close = text.find('&', open + 1);
    if (close == std::string::npos) break;
    const std::string name = text.substr(open + 1, close - open - 1);
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
          return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        }))
      return text.substr(open, close - open + 1);
  }
  return {};
}

// Where a finding about a map's cell stands.
std::string CellPlace(std::string_view map, int x, int y) {
  std::string place(map);
  place += " cell (";
  place += std::to_string(x);
  place += ", ";
  place += std::to_string(y);
  place += ")";
  return place;
}

// One command line of the content and where it stands.
struct Line {
  CommandLine split;
  std::string where;
  std::string file;  // lower-cased game path of its script file; "" otherwise
  // Also set for lines of talk files, so SETPOS in them is held to the town's size.
  bool in_town_cell = false;
};

struct CellText {
  std::string map;  // game path
  int x = 0, y = 0;
  std::string text;
};

// Collects first and judges later: the Gather methods fill the members, and the checks read them.
// It is meant for a single pass, since nothing is cleared.
class RuleChecker {
 public:
  RuleChecker(const DataFolder& data, const ContentRuleOptions& options)
      : data_(data), options_(options) {}

  void Gather() {
    for (const std::string& path : GamePathsUnder(data_, "esc")) GatherFile(path);
    for (const std::string& path : GamePathsUnder(data_, "map")) GatherMap(path);
    for (int zone = 1; zone <= kZoneCount; ++zone) GatherSpx(zone);
  }

  // CheckLines must run before CheckTownMaps, since it fills entered_, the list of TOWN targets
  // that the search for maps without a START cell goes through. The other checks use only what
  // Gather collected and files on disk.
  void CheckAll() {
    CheckHeldItems();
    CheckTasks();
    CheckLines();
    CheckTownMaps();
    CheckSelfVerbs();
    CheckScriptsRunBy("gmdat\\esc\\twn\\ent\\", &VerbRules::edits_cell,
                      "edits a cell, which is lost: the entry script runs before the town "
                      "is loaded");
    CheckScriptsRunBy("gmdat\\esc\\twn\\lod\\", &VerbRules::needs_named_map,
                      "in a load script: it travels while a map loads, or asks for the map "
                      "before it is named");
    CheckUpdate();
    CheckRemovalScripts();
    CheckStorms();
    CheckDocuments();
    CheckTownReach();
    CheckRoadEnds();
  }

  std::vector<ContentFinding> Findings() && { return std::move(findings_); }

 private:
  void Add(std::string where, std::string what) {
    findings_.push_back({Level::Error, std::move(where), std::move(what)});
  }

  void GatherFile(const std::string& path) {
    std::vector<std::string> lines;
    try {
      lines = ReadTextLines(data_.Resolve(path));
    } catch (const GameError&) {
      return;  // the script check reports it
    }
    const std::string lower = LowerCase(path);
    const bool talk = StartsWith(lower, "gmdat\\esc\\npc\\");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      CommandLine split = SplitCommandLine(lines[i]);
      if (split.verb.empty()) continue;
      // The target is read here, before the split is moved into lines_ below.
      if (split.verb == "SCRIPT") calls_[lower].insert(LowerCase(ScriptFilePath(split.arguments)));
      lines_.push_back({std::move(split), path + " line " + std::to_string(i + 1), lower, talk});
    }
    files_.insert(lower);
  }

  void GatherMap(const std::string& path) {
    const bool world = LowerCase(path) == LowerCase(std::string(kWorldMapPath));
    try {
      if (world) {
        const WorldCells cells = ReadWorldMapFile(data_);
        GatherCells(path, cells.Cells(), WorldCells::kWidth, false);
      } else {
        TownMapFile town = ReadTownMapFile(data_, path);
        GatherCells(path, town.cells.Cells(), TownCells::kWidth, true);
        // Comes after GatherCells, which reads the cells this line moves away.
        towns_.emplace(path, std::move(town));
      }
    } catch (const GameError&) {
      // the script check reports it
    }
  }

  template <typename Cells>
  void GatherCells(const std::string& path, const Cells& cells, int width, bool town) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].Text.empty()) continue;
      const int x = static_cast<int>(i % static_cast<std::size_t>(width)) + 1;
      const int y = static_cast<int>(i / static_cast<std::size_t>(width)) + 1;
      const std::string where =
          path + " cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      CommandLine split = SplitCommandLine(cells[i].Text);
      // Takes the command behind TRIGGER, as that is what runs when the cell is stepped on.
      if (split.verb == "TRIGGER") split = SplitCommandLine(split.arguments);
      if (split.verb.empty()) continue;
      if (split.verb == "SCRIPT") cell_roots_.insert(LowerCase(ScriptFilePath(split.arguments)));
      if (split.verb == "TOWN" && !town)
        world_towns_.push_back({UpperCase(split.arguments), where});
      // The empty file name marks a line that stands in no script file.
      lines_.push_back({std::move(split), where, "", town});
    }
  }

  // A zone without an encounter file is skipped. number counts encounters without a command too,
  // so that it matches the encounter's place in the file.
  void GatherSpx(int zone) {
    const std::string path = SpecialEncounterPath(zone);
    if (!data_.Exists(path)) return;
    std::string text;
    try {
      for (const std::string& line : ReadTextLines(data_.Resolve(path))) text += line + "\n";
    } catch (const GameError&) {
      return;
    }
    int number = 0;
    for (const SpecialEncounter& encounter : ReadSpecialEncounters(text)) {
      ++number;
      CommandLine split = SplitCommandLine(encounter.command);
      if (split.verb.empty()) continue;
      if (split.verb == "SCRIPT") {
        const std::string target = LowerCase(ScriptFilePath(split.arguments));
        // Kept twice: spx_roots_ for all zones together, and spx_calls_ by zone so CheckStorms can
        // tell which zone a STORM belongs to.
        spx_roots_.insert(target);
        spx_calls_[zone].insert(target);
      }
      if (split.verb == "STORM") storm_zones_.insert(zone);
      lines_.push_back(
          {std::move(split), path + " encounter " + std::to_string(number), "", false});
    }
  }

  // The files the roots run, themselves included, through SCRIPT lines.
  std::set<std::string> Reach(const std::set<std::string>& roots) const {
    // A file is expanded when it first enters seen, so scripts that run each other in a loop still
    // come to an end. Targets that were never read stay in the result but lead no further.
    std::set<std::string> seen;
    std::vector<std::string> queue(roots.begin(), roots.end());
    while (!queue.empty()) {
      const std::string file = queue.back();
      queue.pop_back();
      if (!seen.insert(file).second) continue;
      if (const auto found = calls_.find(file); found != calls_.end())
        queue.insert(queue.end(), found->second.begin(), found->second.end());
    }
    return seen;
  }

  std::set<std::string> FilesUnder(std::string_view folder) const {
    std::set<std::string> out;
    for (const std::string& file : files_)
      if (StartsWith(file, folder)) out.insert(file);
    return out;
  }

  std::set<std::string> ItemsFromStart() const {
    std::set<std::string> items;
    // Works on a copy, because PopToken takes tokens off the text. " rope | |Lamp" gives ROPE and
    // LAMP, as blank tokens are dropped.
    std::string list = options_.items_from_start;
    while (!list.empty()) {
      const std::string token = UpperCase(TrimSpaces(PopToken(list, "|")));
      if (!token.empty()) items.insert(token);
    }
    return items;
  }

  // Every item a career can come to hold, with the first place that gives it.
  std::map<std::string, std::string> HeldItems() const {
    // emplace keeps the entry already there, so the order below decides the source named in a
    // finding: a new career first, then script lines, then the item lists.
    std::map<std::string, std::string> held;
    for (const std::string& item : ItemsFromStart()) held.emplace(item, "a new career");
    for (const Line& line : lines_) {
      const std::string item = ItemGivenBy(line.split, true);
      if (!item.empty()) held.emplace(item, line.where);
      // Stands for ten items, WORLDMAP1 to WORLDMAP10, whatever the line's arguments say.
      if (line.split.verb == "CARTOGRAPHY")
        for (int level = 1; level <= 10; ++level)
          held.emplace("WORLDMAP" + std::to_string(level), line.where);
    }
    std::vector<std::string> lists = GamePathsUnder(data_, "str\\trd");
    lists.push_back("gmdat\\str\\floatable.dat");
    for (const std::string& path : lists) {
      if (!data_.Exists(path)) continue;
      for (std::string text : ReadTextLines(data_.Resolve(path)))
        while (!text.empty()) {
          const std::string token = UpperCase(TrimSpaces(PopToken(text, "|")));
          if (!token.empty()) held.emplace(token, path);
        }
    }
    return held;
  }

  // The upper-cased lines of an item text table; empty when it is missing.
  std::vector<std::string> ItemTable(const std::string& path, bool& missing) const {
    // Tells a missing table from an empty one, so that CheckHeldItems reports the missing table
    // once and does not blame each item for it.
    missing = !data_.Exists(path);
    if (missing) return {};
    std::vector<std::string> lines = ReadTextLines(data_.Resolve(path));
    for (std::string& line : lines) line = UpperCase(line);
    return lines;
  }

  void CheckHeldItems() {
    const std::map<std::string, std::string> held = HeldItems();
    if (held.empty()) return;
    struct Table {
      std::string path;
      std::vector<std::string> lines;
      bool missing = false;
    };
    std::vector<Table> tables = {{"gmdat\\str\\Inventory.dat", {}, false},
                                 {"gmdat\\str\\Multi.dat", {}, false}};
    for (Table& table : tables) {
      table.lines = ItemTable(table.path, table.missing);
      if (table.missing) Add(table.path, "missing, and the items' names are read from it");
    }
    for (const auto& [item, source] : held) {
      const std::string where = "item " + item + " (held from " + source + ")";
      for (const std::string& file :
           {"gmdat\\esc\\itm\\" + item + ".dat", "gmdat\\pxl\\itm\\Default\\" + item + ".dat"})
        if (!data_.Exists(file)) Add(where, "has no " + file);
      for (const Table& table : tables) {
        if (table.missing) continue;
        // The brackets make the match whole: "[ROPE]" is not found in a line for "[ROPELADDER]".
        // Both sides are upper-cased, so case plays no part.
        const std::string key = "[" + item + "]";
        if (std::none_of(table.lines.begin(), table.lines.end(),
                         [&](const std::string& l) { return l.find(key) != std::string::npos; }))
          Add(where, "has no line in " + table.path);
      }
    }
  }

  void CheckTasks() {
    const std::string path = "gmdat\\str\\tasks.dat";
    if (!data_.Exists(path)) return;
    // Flags are collected from the whole content first, since a task may be opened in one file and
    // closed in another. Names are compared upper-cased.
    std::set<std::string> flagged, unflagged;
    for (const Line& line : lines_) {
      if (line.split.verb == "FLAG") flagged.insert(UpperCase(TrimSpaces(line.split.arguments)));
      if (line.split.verb == "UNFLAG")
        unflagged.insert(UpperCase(TrimSpaces(line.split.arguments)));
    }
    const std::vector<std::string> lines = ReadTextLines(data_.Resolve(path));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::size_t open = lines[i].find('['), close = lines[i].find(']');
      // A line without a "[" followed by a "]" has no key and is skipped; in "[Lost Dog] Find it"
      // the key is LOST DOG.
      if (open == std::string::npos || close == std::string::npos || close < open) continue;
      const std::string key = UpperCase(lines[i].substr(open + 1, close - open - 1));
      const std::string where = path + " line " + std::to_string(i + 1);
      if (!flagged.contains(key)) Add(where, "task " + key + " is never opened by a FLAG");
      if (!unflagged.contains(key)) Add(where, "task " + key + " is never closed by an UNFLAG");
    }
  }

  void CheckPosition(const Line& line, int x, int y, int size) {
    if (x < 1 || y < 1 || x > size || y > size)
      Add(line.where, line.split.verb + " " + line.split.arguments + ": (" + std::to_string(x) +
                          ", " + std::to_string(y) + ") lies outside 1.." + std::to_string(size));
  }

  // The rules each line keeps on its own.
  void CheckLines() {
    for (const Line& line : lines_) {
      const std::string& verb = line.split.verb;
      const std::string& args = line.split.arguments;
      // The try stands inside the loop, so a malformed number ends the checks of its own line and
      // the next line still gets its turn.
      try {
        if (verb == "KIBBIX") {
          const int zone = WholeNumber(args);
          if (zone < 1 || zone > kZoneCount)
            Add(line.where, "KIBBIX " + args + ": zone outside 1.." + std::to_string(kZoneCount));
        }
        if (verb == "REPLACEALL" && args.find(',') != std::string::npos &&
            UpperCase(TrimSpaces(args.substr(0, args.find(',')))) ==
                UpperCase(TrimSpaces(args.substr(args.find(',') + 1))))
          Add(line.where, "REPLACEALL of an item with itself never ends");
        // "ALCOHOL:" is 8 characters long, so substr(8) begins at the level: "Alcohol:3" gives 3
        // and passes, "Alcohol:0" is reported. The text is trimmed in both places to keep that
        // offset right.
        if (verb == "FLAG" && StartsWith(UpperCase(TrimSpaces(args)), "ALCOHOL:") &&
            LeadingNumber(TrimSpaces(args).substr(8)) < 1)
          Add(line.where, "FLAG " + args + ": an alcohol level below 1 never sobers up");
        if (verb == "SETWORLDPOS")
          CheckPosition(line, WholeNumber(args), WholeNumberAfter(args, FieldSeparator::FirstComma),
                        kWorldSize);
        // Town cells and talk files are held to the town's size; world cells, encounters and other
        // scripts to the world's.
        if (verb == "SETPOS")
          CheckPosition(line, WholeNumber(args), WholeNumberAfter(args, FieldSeparator::FirstComma),
                        line.in_town_cell ? kTownSize : kWorldSize);
        if (verb == "STEPS")
          CheckPosition(line, WholeNumberAfter(args, FieldSeparator::FirstComma),
                        WholeNumberAfter(args, FieldSeparator::LastComma), kTownSize);
        if (const std::optional<int> arena = ArenaNamedBy(line.split);
            arena && !data_.Exists(ArenaBackdropPath(*arena)))
          Add(line.where, verb + " " + args + ": arena " + std::to_string(*arena) +
                              " has no backdrop " + ArenaBackdropPath(*arena));
        if (verb == "TOWN" && UpperCase(TrimSpaces(args)) != "WORLD")
          entered_.push_back({UpperCase(TrimSpaces(args)), line.where});
      } catch (const GameError&) {
        // a malformed number is the script check's finding
      }
    }
    for (const auto& town : world_towns_) entered_.push_back(town);
  }

  int TownTileCount() const {
    if (!data_.Exists(media::kTownTileSheet)) return 0;
    const Surface sheet = LoadPicture(data_.Resolve(media::kTownTileSheet).string());
    // The last row has no line under it, so one pixel is added before dividing: ten rows are 10 *
    // 41 - 1 = 409 high, and 410 / 41 * 8 gives 80 tiles. A missing sheet gives 0, which turns off
    // the upper limit in CheckTownMaps.
    return (sheet.height() + 1) / kTileRowHeight * kTilesPerSheetRow;
  }

  void CheckTownMaps() {
    const int tiles = TownTileCount();
    std::map<std::string, bool> has_start;  // upper-cased town name
    for (const auto& [path, town] : towns_) {
      // Cuts the bare name out: "gmdat\map\Town.dat" becomes TOWN, the upper-cased form in which
      // entered_ holds its names.
      std::string name = path.substr(path.rfind('\\') + 1);
      name = UpperCase(name.substr(0, name.rfind('.')));
      bool start = false;
      int unknown = 0;
      for (int y = 1; y <= kTownSize; ++y)
        for (int x = 1; x <= kTownSize; ++x) {
          const MapCell& cell = town.cells.At(x, y);
          const std::string where =
              path + " cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
          // ++unknown is evaluated only for a tile off the sheet, so each map reports its first
          // three such tiles and then falls silent.
          if ((cell.Tile < 1 || (tiles > 0 && cell.Tile > tiles)) && ++unknown <= 3)
            Add(where, "tile " + std::to_string(cell.Tile) + " is not on the town tile sheet");
          const std::string text = UpperCase(cell.Text);
          const bool is_start = StartsWith(text, "START");
          start = start || is_start;
          if ((is_start || StartsWith(text, "TRIGGER")) && IsTownTileBlocked(cell.Tile))
            Add(where, "\"" + cell.Text + "\" on tile " + std::to_string(cell.Tile) +
                           ", which nobody can step on");
        }
      has_start[name] = start;
    }
    // Limits this to one finding per town, at the first line that enters it. Names without a map
    // that was read are passed over.
    std::set<std::string> told;
    for (const auto& [town, where] : entered_) {
      const auto found = has_start.find(town);
      if (found == has_start.end() || found->second || !told.insert(town).second) continue;
      Add(where, "TOWN " + town + " enters a map without a START cell");
    }
  }

  // Takes the scripts that start from somewhere other than a cell and follows their SCRIPT lines.
  // A script is refused an own-cell verb as soon as one such path reaches it, even if cell texts
  // run it too.
  void CheckSelfVerbs() {
    std::set<std::string> roots = spx_roots_;
    for (const std::string_view folder :
         {"gmdat\\esc\\itm\\", "gmdat\\esc\\ptm\\", "gmdat\\esc\\twn\\", "gmdat\\esc\\udt\\"})
      for (const std::string& file : FilesUnder(folder)) roots.insert(file);
    roots.insert(kRequiredScripts.begin(), kRequiredScripts.end());
    const std::set<std::string> not_from_cells = Reach(roots);
    for (const Line& line : lines_) {
      if (!RulesOfVerb(line.split.verb).edits_own_cell) continue;
      // Encounter lines have no file name, like cell lines, so the "\spx\" in their place text is
      // what tells the two apart.
      const bool spx = line.file.empty() && line.where.find("\\spx\\") != std::string::npos;
      if (spx || not_from_cells.contains(line.file))
        Add(line.where, line.split.verb +
                            " runs here without a cell of its own: only cell texts and the "
                            "scripts they run may use it");
    }
  }

  void CheckScriptsRunBy(std::string_view folder, bool VerbRules::*refused,
                         const std::string& what) {
    // Reach brings in scripts that the folder's files run from elsewhere, as they act under the
    // same conditions.
    const std::set<std::string> files = Reach(FilesUnder(folder));
    for (const Line& line : lines_)
      if (files.contains(line.file) && RulesOfVerb(line.split.verb).*refused)
        Add(line.where, line.split.verb + " " + what);
  }

  void CheckUpdate() {
    const std::string update = "gmdat\\esc\\udt\\update.dat";
    const std::set<std::string> files = Reach({update});
    // lines_ keeps the order of lines within a file, so the first line of update.dat whose verb
    // does not begin with "//" is the one tested. Scripts it runs are held only to the map rules
    // below.
    bool first = true;
    for (const Line& line : lines_) {
      if (!files.contains(line.file)) continue;
      const std::string& verb = line.split.verb;
      if (line.file == update && first && !StartsWith(verb, "//")) {
        first = false;
        if (!RulesOfVerb(verb).guards_blank_record)
          Add(line.where,
              "udt\\Update runs for empty slots too: its first line must test something a "
              "blank record lacks");
      }
      const VerbRules& rules = RulesOfVerb(verb);
      if (rules.edits_cell || rules.travels || rules.reads_world_cell)
        Add(line.where, verb + " in udt\\Update, which runs before any map is read");
    }
  }

  void CheckRemovalScripts() {
    for (const std::string& file : FilesUnder("gmdat\\esc\\itm\\rmv\\")) {
      std::string item = file.substr(file.rfind('\\') + 1);
      item = UpperCase(item.substr(0, item.rfind('.')));
      // Covers scripts the removal script runs, so giving the item back through a SCRIPT line is
      // found too. Lines that float or stash it are not counted, as false is passed to ItemGivenBy
      // below.
      const std::set<std::string> files = Reach({file});
      for (const Line& line : lines_) {
        if (!files.contains(line.file)) continue;
        if (ItemGivenBy(line.split, false) == item)
          Add(line.where, "the removal script of " + item +
                              " gives it back, so removing it "
                              "never ends");
      }
    }
  }

  void CheckStorms() {
    std::set<int> zones = storm_zones_;
    for (const auto& [zone, targets] : spx_calls_)
      for (const std::string& file : Reach(targets))
        for (const Line& line : lines_)
          if (line.file == file && line.split.verb == "STORM") zones.insert(zone);
    if (zones.empty() || !data_.Exists(kWorldMapPath)) return;
    const WorldCells world = ReadWorldMapFile(data_);
    // Water counts over the world, summed from the top left, to ask any
    // square in one step.
    const int n = kWorldSize;
    // Holds one extra row and column of zeros, so the formulas can look at x - 1 and y - 1 without
    // a test at the edge. at(x, y) is the number of water cells in the rectangle from (1, 1) to
    // (x, y).
    std::vector<int> sums(static_cast<std::size_t>((n + 1) * (n + 1)), 0);
    auto at = [&](int x, int y) -> int& { return sums[static_cast<std::size_t>(y * (n + 1) + x)]; };
    // The left and upper rectangles overlap, and the overlap is taken off once. Rows go from the
    // top, since each sum needs the ones above and to the left.
    for (int y = 1; y <= n; ++y)
      for (int x = 1; x <= n; ++x)
        at(x, y) =
            !IsLandTile(world.At(x, y).Tile) + at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
    auto water_near = [&](int x, int y) {
      // The square is cut off at the world's edge. For columns 3 to 5 and rows 2 to 4 the count is
      // at(5, 4) - at(2, 4) - at(5, 1) + at(2, 1).
      const int x0 = std::max(1, x - kStormReach), x1 = std::min(n, x + kStormReach);
      const int y0 = std::max(1, y - kStormReach), y1 = std::min(n, y + kStormReach);
      return at(x1, y1) - at(x0 - 1, y1) - at(x1, y0 - 1) + at(x0 - 1, y0 - 1) > 0;
    };
    for (const int zone : zones) {
      // dry++ is reached only by a cell of the zone without water near it, so fx and fy keep the
      // first such cell and dry ends as the number of them.
      int dry = 0, fx = 0, fy = 0;
      for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
          if (ZoneAtCell(world, x, y) == zone && !water_near(x, y) && dry++ == 0) fx = x, fy = y;
      if (dry > 0)
        Add(SpecialEncounterPath(zone),
            "STORM in zone " + std::to_string(zone) + ", where " + std::to_string(dry) +
                " cells, the first (" + std::to_string(fx) + ", " + std::to_string(fy) +
                "), lie farther than " + std::to_string(kStormReach) + " cells from water");
    }
  }

  // The cells of each town map a walker enters by: its START cells and
  // the places STEPS lines set the breeder down.
  std::map<std::string, std::vector<std::pair<int, int>>> TownEntries() const {
    std::map<std::string, std::vector<std::pair<int, int>>> entries;  // upper-cased name
    for (const Line& line : lines_) {
      if (line.split.verb != "STEPS") continue;
      const std::string& args = line.split.arguments;
      try {
        // For "Town,4,7" the name ends at the first comma, x follows the first comma and y the
        // last.
        entries[UpperCase(TrimSpaces(args.substr(0, args.find(','))))].push_back(
            {WholeNumberAfter(args, FieldSeparator::FirstComma),
             WholeNumberAfter(args, FieldSeparator::LastComma)});
      } catch (const GameError&) {
        // a malformed number is the script check's finding
      }
    }
    for (const auto& [path, town] : towns_)
      for (int y = 1; y <= kTownSize; ++y)
        for (int x = 1; x <= kTownSize; ++x)
          if (StartsWith(UpperCase(town.cells.At(x, y).Text), "START"))
            entries[TownName(path)].push_back({x, y});
    return entries;
  }

  static std::string TownName(const std::string& path) {
    std::string name = path.substr(path.rfind('\\') + 1);
    return UpperCase(name.substr(0, name.rfind('.')));
  }

  // A walker goes over a walkable tile, and through a door it opens.
  static bool Passable(const MapCell& cell) {
    // A door counts by its text, even when its tile blocks, so rooms behind it are still reached.
    return !IsTownTileBlocked(cell.Tile) || SplitCommandLine(cell.Text).verb == "DOOR";
  }

  // A cell's text runs when a walker steps onto it or, on a tile nobody
  // can step on, faces it from a neighbour: either way the walker must get
  // there from where the map is entered.
  void CheckTownReach() {
    const auto entries = TownEntries();
    for (const auto& [path, town] : towns_) {
      const auto found = entries.find(TownName(path));
      // A town with no known entry is left out, as there is no place to start from.
      if (found == entries.end()) continue;
      const TownCells& cells = town.cells;
      // Flood fill: the queue holds reached cells whose neighbours are still to be looked at.
      // Cells are marked when they are queued, not when they are taken, so none is queued twice.
      std::vector<bool> reached(static_cast<std::size_t>(kTownSize * kTownSize), false);
      // Maps (1, 1) to index 0. It returns the bit's proxy object, because vector<bool> has no
      // plain references to write through.
      auto seen = [&](int x, int y) -> std::vector<bool>::reference {
        return reached[static_cast<std::size_t>((y - 1) * kTownSize + x - 1)];
      };
      std::vector<std::pair<int, int>> queue;
      // Entries outside the map are dropped; those inside count as reached whatever their tile.
      for (const auto& [x, y] : found->second)
        if (TownCells::Holds(x, y) && !seen(x, y)) seen(x, y) = true, queue.push_back({x, y});
      while (!queue.empty()) {
        const auto [x, y] = queue.back();
        queue.pop_back();
        for (const auto& [dx, dy] : kSteps) {
          const int nx = x + dx, ny = y + dy;
          if (!TownCells::Holds(nx, ny) || seen(nx, ny) || !Passable(cells.At(nx, ny))) continue;
          seen(nx, ny) = true;
          queue.push_back({nx, ny});
        }
      }
      for (int y = 1; y <= kTownSize; ++y)
        for (int x = 1; x <= kTownSize; ++x) {
          const std::string& text = cells.At(x, y).Text;
          if (TrimSpaces(text).empty() || StartsWith(UpperCase(text), "START")) continue;
          // An open tile must itself be reached. A blocked one needs a reached neighbour instead,
          // from which the walker can face it.
          const bool blocked = IsTownTileBlocked(cells.At(x, y).Tile);
          bool near = !blocked && seen(x, y);
          for (const auto& [dx, dy] : kSteps)
            near = near || (blocked && TownCells::Holds(x + dx, y + dy) && seen(x + dx, y + dy));
          if (!near)
            Add(CellPlace(path, x, y),
                "\"" + text + "\" cannot be reached from where the map is entered");
        }
    }
  }

  // A road that runs up to a town ends on a cell that goes in (its gate,
  // or a house that carries the gate's text), and not beside one where a
  // step goes nowhere.
  void CheckRoadEnds() {
    if (!data_.Exists(kWorldMapPath)) return;
    const WorldCells world = ReadWorldMapFile(data_);
    // Both this test and the next ask Holds first, as neighbours of an edge cell may lie outside
    // the world.
    auto road = [&](int x, int y) {
      return WorldCells::Holds(x, y) && IsWorldRoadTile(world.At(x, y).Tile);
    };
    auto goes_in = [&](int x, int y) {
      return WorldCells::Holds(x, y) &&
             StartsWith(UpperCase(TrimSpaces(world.At(x, y).Text)), "TOWN");
    };
    std::vector<std::pair<int, int>> gates;
    for (int y = 1; y <= kWorldSize; ++y)
      for (int x = 1; x <= kWorldSize; ++x)
        if (goes_in(x, y)) gates.push_back({x, y});
    std::set<std::pair<int, int>> told;
    for (const auto& [gx, gy] : gates)
      for (int y = gy - kTownReach; y <= gy + kTownReach; ++y)
        for (int x = gx - kTownReach; x <= gx + kTownReach; ++x) {
          if (!road(x, y)) continue;
          // Counts road neighbours and neighbours that go in, each bool adding 0 or 1. A road cell
          // with at most one road neighbour is an end, and it is accepted if a neighbour goes in.
          int ways = 0, ins = 0;
          for (const auto& [dx, dy] : kSteps) {
            ways += road(x + dx, y + dy);
            ins += goes_in(x + dx, y + dy);
          }
          // insert comes last so that it runs only for a cell about to be reported; an end near
          // two gates is then told once, with the first gate found.
          if (ways > 1 || ins > 0 || !told.insert({x, y}).second) continue;
          Add(CellPlace(kWorldMapPath, x, y),
              "a road ends here, beside \"" + world.At(gx, gy).Text + "\" at (" +
                  std::to_string(gx) + ", " + std::to_string(gy) + ") but not at its gate");
        }
  }

  // The document reader shows its text as written, so a placeholder in a
  // document would reach the player as it stands.
  void CheckDocuments() {
    for (const std::string& path : GamePathsUnder(data_, "str\\doc")) {
      std::vector<std::string> lines;
      try {
        lines = ReadTextLines(data_.Resolve(path));
      } catch (const GameError&) {
        continue;
      }
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (const std::string token = PlaceholderIn(lines[i]); !token.empty())
          Add(path + " line " + std::to_string(i + 1),
              "the placeholder " + token + " is shown as written: documents fill in none");
    }
  }

  // Both this member and options_ are references, so the folder and options passed in must outlive
  // the checker.
  const DataFolder& data_;
  const ContentRuleOptions& options_;
  std::vector<Line> lines_;
  std::set<std::string> files_;
  // From a script file to the files its SCRIPT lines name, lower-cased on both sides so that Reach
  // can look one up as the other.
  std::map<std::string, std::set<std::string>> calls_;
  std::set<std::string> cell_roots_;
  std::set<std::string> spx_roots_;
  std::map<int, std::set<std::string>> spx_calls_;
  std::set<int> storm_zones_;
  std::map<std::string, TownMapFile> towns_;
  std::vector<std::pair<std::string, std::string>> world_towns_;
  // Upper-cased town name and the place of the line that enters it. Filled by CheckLines, not by
  // Gather.
  std::vector<std::pair<std::string, std::string>> entered_;
  std::vector<ContentFinding> findings_;
};

}  // namespace

std::vector<ContentFinding> CheckContentRules(const DataFolder& data,
                                              const ContentRuleOptions& options) {
  RuleChecker checker(data, options);
  checker.Gather();
  checker.CheckAll();
  std::vector<ContentFinding> findings = std::move(checker).Findings();
  for (ContentFinding& finding : CheckCashRefusalsSayWhy(data))
    findings.push_back(std::move(finding));
  return findings;
}

}  // namespace kv
