/*
 * Checks script files and map cell texts against the verb table without running them, and collects
 * what it finds as errors and notes. Each line is split into verb and arguments, looked up, and
 * tested for where the verb may act, how its arguments are shaped and whether the files it names
 * exist. While script files are read, their SCRIPT lines are also recorded as edges between files,
 * which CheckChains follows afterwards to find loops, so it must run after the files. One Checker
 * holds the state for a whole pass and gives up its findings at the end.
 */
#include "script/content_check.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "model/files/map_files.h"
#include "script/care_trade_argument_checks.h"
#include "script/command_line.h"
#include "script/file_runner.h"
#include "script/match_content_check.h"
#include "script/script_verbs.h"
#include "script/verb_argument_checks.h"
#include "ui/menus.h"
#include "ui/ui_state.h"
#include "util/atomic_file.h"
#include "util/game_error.h"
#include "util/text_edit.h"
#include "util/text_file.h"

namespace kv {

namespace {

namespace fs = std::filesystem;
using Level = ContentFinding::Level;

// Serves one pass: its sets and maps are never cleared, so a second pass needs a new object. A
// GameError from reading a file or map becomes a finding, so one bad file does not stop the check
// of the others.
class Checker {
 public:
  explicit Checker(const DataFolder& data) : data_(data) {}

  void CheckScriptFile(const std::string& path) {
    std::vector<std::string> lines;
    try {
      lines = ReadTextLines(data_.Resolve(path));
    } catch (const GameError& error) {
      Add(Level::Error, path, error.what());
      return;
    }
    const std::string lower = LowerCase(path);
    const bool talk = lower.rfind("gmdat\\esc\\npc\\", 0) == 0;
    const bool item = lower.find("itm\\") != std::string::npos;
    // Enters the file even when it has no SCRIPT line, so CheckChains meets each readable file as
    // a starting point.
    scripts_[lower];
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string where = path + " line " + std::to_string(i + 1);
      const CommandLine split = SplitCommandLine(lines[i]);
      if (split.verb.empty()) continue;
      // Lines left below this one: for the fourth line of ten, i is 3 and 6 remain. Skip counts
      // are measured against it.
      const int remaining = static_cast<int>(lines.size() - i - 1);
      const ScriptVerb* verb = FindScriptVerb(split.verb);
      if (verb != nullptr && verb->file != nullptr) {
        if (verb->gate == VerbGate::TalkOnly && !talk)
          Add(Level::Error, where, split.verb + " acts only in a talk file");
        if (verb->gate == VerbGate::ItemOnly && !item)
          Add(Level::Error, where, split.verb + " acts only in an item's script");
      } else if (verb == nullptr || verb->command == nullptr) {
        Add(Level::Note, where, "unknown verb " + split.verb + " does nothing");
      }
      // Unknown verbs go through here too, since CheckArguments takes a null row.
      CheckArguments(split, verb, where, remaining);
      // A missing target still gets an edge, with an empty name that Visit passes over.
      if (ArgumentsOf(verb) == VerbArguments::ScriptPath)
        scripts_[lower].push_back({ScriptTarget(split, where), where});
    }
  }

  void CheckMap(const std::string& path) {
    const bool world = LowerCase(path) == LowerCase(std::string(kWorldMapPath));
    try {
      // The world map has its own reader and is checked with no town, which turns off the
      // character and TALK cell tests in CheckCells and CheckCellText.
      if (world) {
        const WorldCells cells = ReadWorldMapFile(data_);
        CheckCells(path, cells.Cells(), nullptr, WorldCells::kWidth);
      } else {
        const TownMapFile town = ReadTownMapFile(data_, path);
        CheckCells(path, town.cells.Cells(), &town.cells, TownCells::kWidth);
      }
    } catch (const GameError& error) {
      Add(Level::Error, path, error.what());
    }
  }

  // The set of finished files is shared by the walks, so a file reached from several others is
  // followed once.
  void CheckChains() {
    std::set<std::string> done;
    for (const auto& [file, targets] : scripts_) {
      std::vector<std::string> chain;
      Visit(file, chain, done);
    }
  }

  std::vector<ContentFinding> Findings() && { return std::move(findings_); }

 private:
  struct Edge {
    std::string target;  // lower-cased game path, "" when it does not exist
    std::string where;
  };

  void Add(Level level, std::string where, std::string what) {
    findings_.push_back({level, std::move(where), std::move(what)});
  }

  std::string ScriptTarget(const CommandLine& split, const std::string& where) {
    const std::string file = ScriptFilePath(split.arguments);
    if (!data_.Exists(file)) {
      Add(Level::Error, where, "SCRIPT " + split.arguments + ": no file " + file);
      return {};
    }
    return LowerCase(file);
  }

  // A count equal to remaining is accepted, as it skips exactly to the end of the file: with 6
  // lines left, 6 passes and 7 is an error. A negative remaining, used for cell texts, leaves only
  // the test that the count can be read as a number.
  void CheckSkip(std::string_view text, const std::string& verb, const std::string& where,
                 int remaining) {
    int count = 0;
    try {
      count = WholeNumber(text);
    } catch (const GameError& error) {
      Add(Level::Error, where, verb + ": " + error.what());
      return;
    }
    if (remaining >= 0 && count > remaining) {
      Add(Level::Error, where,
          verb + " skips " + std::to_string(count) + " lines, past the end of its file");
    }
  }

  void CheckChoose(const CommandLine& split, const std::string& where, int remaining) {
    const std::size_t colon = split.arguments.find(':');
    if (colon == std::string::npos) {
      Add(Level::Error, where, "CHOOSE without \":\" between its options and counts");
      return;
    }
    const std::string options = split.arguments.substr(0, colon);
    // Options are one more than their semicolons: "Yes;No;Later" has two and so counts 3.
    const auto count = std::count(options.begin(), options.end(), ';') + 1;
    if (count > MenuList::kEntries) {
      Add(Level::Error, where,
          "CHOOSE with " + std::to_string(count) + " options, more than " +
              std::to_string(MenuList::kEntries));
    }
    std::string counts = split.arguments.substr(colon + 1);
    while (!counts.empty()) CheckSkip(PopToken(counts, ";"), "CHOOSE", where, remaining);
  }

  static VerbArguments ArgumentsOf(const ScriptVerb* verb) {
    return verb == nullptr ? VerbArguments::None : verb->shape.arguments;
  }

  // remaining: the lines after this one in its file; -1 for a cell text.
  void CheckArguments(const CommandLine& split, const ScriptVerb* verb, const std::string& where,
                      int remaining) {
    if (ArgumentsOf(verb) == VerbArguments::Choose) {
      CheckChoose(split, where, remaining);
      return;
    }
    CheckVerbFiles(split, verb, where);
    for (std::string& fault : CheckCareTradeArguments(data_, split, ArgumentsOf(verb)))
      Add(Level::Error, where, std::move(fault));
    for (std::string& missing : MissingMatchData(data_, split, ArgumentsOf(verb)))
      Add(Level::Error, where, std::move(missing));
    if (verb == nullptr) return;
    const VerbShape& shape = verb->shape;
    if (!shape.needs.empty() && split.arguments.find(shape.needs) == std::string::npos) {
      Add(Level::Error, where,
          split.verb + " without \"" + std::string(shape.needs) + "\" in \"" + split.arguments +
              "\"");
      return;
    }
    std::string rest = split.arguments;
    // Fields are numbered from 1, so a 0 in skips never matches. With a comma as separator and
    // skips 2 and 3, "KEY,4,7" drops KEY and tests 4 and 7. Without a separator the whole text is
    // field 1.
    const int last_skip = std::max(shape.skips[0], shape.skips[1]);
    for (int field = 1; field <= last_skip; ++field) {
      const std::string text =
          shape.fields.empty() ? (field == 1 ? rest : std::string()) : PopToken(rest, shape.fields);
      if (field == shape.skips[0] || field == shape.skips[1])
        CheckSkip(text, split.verb, where, remaining);
    }
  }

  void CheckVerbFiles(const CommandLine& split, const ScriptVerb* verb, const std::string& where) {
    if (verb == nullptr) return;
    const VerbArgumentCheck check = CheckVerbArguments(data_, split, verb->shape.arguments);
    for (const std::string& error : check.errors) Add(Level::Error, where, error);
    if (check.character > 0) CheckCharacter(check.character, where);
  }

  template <typename Cells>
  void CheckCells(const std::string& path, const Cells& cells, const TownCells* town, int width) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const MapCell& cell = cells[i];
      // Cells lie row by row and coordinates start at 1: at a width of 20, index 45 gives x = 6
      // and y = 3.
      const int x = static_cast<int>(i % static_cast<std::size_t>(width)) + 1;
      const int y = static_cast<int>(i / static_cast<std::size_t>(width)) + 1;
      const std::string where =
          path + " cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (town != nullptr && cell.Npc > 0) CheckCharacter(cell.Npc, where);
      CheckCellText(cell.Text, where, town);
    }
  }

  void CheckCharacter(int id, const std::string& where) {
    // Reported once, for the first place that uses the character, since its files are the same
    // wherever it stands.
    if (!characters_.insert(id).second) return;
    for (const std::string& file :
         {NpcFilePath(id), "gmdat\\esc\\npc\\" + std::to_string(id) + ".dat"})
      if (!data_.Exists(file))
        Add(Level::Error, where, "character " + std::to_string(id) + " has no " + file);
  }

  void CheckCellText(const std::string& text, const std::string& where, const TownCells* town) {
    CommandLine split = SplitCommandLine(text);
    if (split.verb.empty()) return;
    // Stepped on, the rest of a "TRIGGER" text runs; interacting runs the
    // whole text, whose verb TRIGGER is unknown on purpose.
    if (split.verb == "TRIGGER") split = SplitCommandLine(split.arguments);
    if (split.verb.empty()) return;
    const ScriptVerb* verb = FindScriptVerb(split.verb);
    if (verb == nullptr || verb->command == nullptr) {
      if (verb != nullptr && verb->file != nullptr)
        Add(Level::Error, where, split.verb + " acts only in script files, not in a cell text");
      else
        Add(Level::Note, where, "unknown verb " + split.verb + " does nothing");
      return;
    }
    // Called for its missing-file error; the target is dropped because a cell is not a file and
    // cannot be part of a chain.
    if (ArgumentsOf(verb) == VerbArguments::ScriptPath) ScriptTarget(split, where);
    CheckArguments(split, verb, where, -1);
    if (ArgumentsOf(verb) == VerbArguments::TalkCell && town != nullptr) {
      const int x = WholeNumber(split.arguments);
      const int y = WholeNumberAfter(split.arguments, FieldSeparator::FirstComma);
      if (!TownCells::Holds(x, y) || town->At(x, y).Npc < 1)
        Add(Level::Error, where, "TALK " + split.arguments + " names a cell without a character");
    }
  }

  // Depth-first walk along SCRIPT edges. chain holds the files on the way to this one, so meeting
  // one of them again is a loop, while done holds files fully explored. A file enters done only
  // after its targets have been followed, and from then on it is not walked again.
  void Visit(const std::string& file, std::vector<std::string>& chain,
             std::set<std::string>& done) {
    if (done.count(file) != 0) return;
    if (std::find(chain.begin(), chain.end(), file) != chain.end()) {
      std::string text;
      // The loop's text starts where the file first stands in the chain: with chain a, b, c and b
      // met again it reads "b -> c -> b".
      for (auto at = std::find(chain.begin(), chain.end(), file); at != chain.end(); ++at)
        text += *at + " -> ";
      Add(Level::Error, file, "SCRIPT chain leads back to its own file: " + text + file);
      return;
    }
    chain.push_back(file);
    const auto found = scripts_.find(file);
    if (found != scripts_.end())
      for (const Edge& edge : found->second)
        if (!edge.target.empty()) Visit(edge.target, chain, done);
    chain.pop_back();
    done.insert(file);
  }

  const DataFolder& data_;
  std::map<std::string, std::vector<Edge>> scripts_;
  std::set<int> characters_;
  std::vector<ContentFinding> findings_;
};

}  // namespace

std::vector<ContentFinding> CheckScriptContent(const DataFolder& data) {
  Checker checker(data);
  for (const std::string& path : GamePathsUnder(data, "esc")) checker.CheckScriptFile(path);
  for (const std::string& path : GamePathsUnder(data, "map")) checker.CheckMap(path);
  checker.CheckChains();
  return std::move(checker).Findings();
}

}  // namespace kv
